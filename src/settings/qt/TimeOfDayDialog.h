#pragma once
// The "Time of Day Data" dialog: date, hours and step as texts, checked on OK.

#include <QDialog>
#include <map>

class QLineEdit;
class QPushButton;

namespace quorva {

struct AppSettings;
class UserPrompt;

class TimeOfDayDialog : public QDialog {
    Q_OBJECT

public:
    // The fields start with the settings' texts; settings and prompt outlive the dialog.
    TimeOfDayDialog(AppSettings& settings, UserPrompt& prompt, QWidget* parent = nullptr);

    // The edit field of a control id of settings/TimeOfDayChecks.h; nullptr for another id.
    QLineEdit* Field(int controlId) const;
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    // Runs the checks; the fields take the rewrites, and the dialog closes when all passed.
    void OnOk();

    AppSettings& settings_;
    UserPrompt& prompt_;
    std::map<int, QLineEdit*> fields_;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace quorva
