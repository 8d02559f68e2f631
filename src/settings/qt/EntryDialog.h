// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of the dialogs whose fields are checked as texts on OK: the fields by control id, the
// OK and Cancel buttons, and the writing back of a check's verdict.

#include <QDialog>
#include <map>
#include <string>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quorva {

struct AppSettings;
struct CheckVerdict;
class UserPrompt;

class EntryDialog : public QDialog {
    Q_OBJECT

public:
    // The edit field of a control id of the dialog; nullptr for another id.
    QLineEdit* Field(int controlId) const;
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

protected:
    // Settings and prompt outlive the dialog.
    EntryDialog(AppSettings& settings, UserPrompt& prompt, QWidget* parent);

    // Creates OK (the default, runs OnOk) and Cancel, next in tab order after lastField;
    // the row holds them centred.
    QHBoxLayout* AddButtonRow(QWidget* lastField);
    // The text of a field added to fields_.
    std::string TextOf(int controlId) const;
    // The fields take the rewrites, and the dialog closes when accepted.
    void ApplyVerdict(const CheckVerdict& verdict);

    // A label that shows its text as given.
    static QLabel* PlainLabel(const QString& text, QWidget* parent);
    // Wide enough for characters digits of the dialog's font inside the style's frame.
    static void FitToCharacters(QLineEdit* edit, int characters);

    AppSettings& settings_;
    UserPrompt& prompt_;
    std::map<int, QLineEdit*> fields_;

private:
    // Runs the checks over the fields' texts.
    virtual void OnOk() = 0;

    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace quorva
