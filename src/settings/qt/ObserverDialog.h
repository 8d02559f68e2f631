// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Observer Position" dialog: latitude, longitude and time zone as texts, checked on OK.

#include "settings/qt/EntryDialog.h"
#include "settings/qt/QtPrompt.h"

namespace quorva {

// Its fields go by the control ids of settings/ObserverChecks.h.
class ObserverDialog : public EntryDialog {
    Q_OBJECT

public:
    // The fields start with the settings' texts; settings and prompt outlive the dialog.
    ObserverDialog(AppSettings& settings, UserPrompt& prompt, QWidget* parent = nullptr);

private:
    void OnOk() override;

    PromptOwner promptOwner_;
};

}  // namespace quorva
