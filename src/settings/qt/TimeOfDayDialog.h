// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Time of Day Data" dialog: date, hours and step as texts, checked on OK.

#include "settings/qt/EntryDialog.h"
#include "settings/qt/QtPrompt.h"

#include <string>

namespace quorva {

// Its fields go by the control ids of settings/TimeOfDayChecks.h.
class TimeOfDayDialog : public EntryDialog {
    Q_OBJECT

public:
    // The fields start with the settings' texts; settings and prompt outlive the dialog. dayZone
    // names the zone whose offset of the date the hours keep (a place's zone with the precise sky);
    // empty where they are standard time.
    TimeOfDayDialog(AppSettings& settings, UserPrompt& prompt, QWidget* parent = nullptr, std::string dayZone = {});

    QPushButton* TodayButton() const { return today_; }
    // The note under the fields, its two lines joined by a blank.
    QString NoteText() const;

private:
    void OnOk() override;
    // Month, day and year become today's on the observer's clock.
    void FillToday();
    // The note names the clock of the fields' date.
    void UpdateNote();

    PromptOwner promptOwner_;
    std::string dayZone_;
    QPushButton* today_ = nullptr;
    QLabel* noteLines_[2] = {nullptr, nullptr};
};

}  // namespace quorva
