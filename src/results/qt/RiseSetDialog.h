// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rise and set report: times and azimuths of the four events, read-only, and OK.

#include <QDialog>
#include <map>

class QLineEdit;
class QPushButton;

namespace quorva {

struct AppSettings;
struct RiseSetFields;
struct RiseSetResult;
class UserPrompt;
class SkyModel;

class RiseSetDialog : public QDialog {
    Q_OBJECT

public:
    explicit RiseSetDialog(const RiseSetFields& fields, QWidget* parent = nullptr);

    // The output field of a control id of results/RiseSetReport.h; nullptr for another id.
    QLineEdit* Field(int id) const;
    QPushButton* OkButton() const { return ok_; }

private:
    std::map<int, QLineEdit*> fields_;
    QPushButton* ok_ = nullptr;
};

// Brings the report up to date and shows its boxes, then runs the dialog modally unless
// there is nothing to show. The search is the model's when one is given.
void ShowRiseSetReport(QWidget* parent, AppSettings& settings, RiseSetResult& result, UserPrompt& prompt,
                       const SkyModel* model = nullptr);

}  // namespace quorva
