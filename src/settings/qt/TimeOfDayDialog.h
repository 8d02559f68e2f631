// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Time of Day Data" dialog: date, hours and step as texts, checked on OK.

#include "settings/qt/EntryDialog.h"
#include "settings/qt/QtPrompt.h"

namespace quorva {

// Its fields go by the control ids of settings/TimeOfDayChecks.h.
class TimeOfDayDialog : public EntryDialog {
    Q_OBJECT

public:
    // The fields start with the settings' texts; settings and prompt outlive the dialog.
    TimeOfDayDialog(AppSettings& settings, UserPrompt& prompt, QWidget* parent = nullptr);

private:
    void OnOk() override;

    PromptOwner promptOwner_;
};

}  // namespace quorva
