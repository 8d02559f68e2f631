// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Print Scaling Data" (PSCALE) and "Print Origin Data" (PRTPOS) dialogs: two fields
// each, checked as texts on OK.

#include "settings/qt/EntryDialog.h"
#include "settings/qt/QtPrompt.h"

namespace quorva {

class PrintLayoutDialog : public EntryDialog {
    Q_OBJECT

public:
    enum class Kind { Scale, Origin };
    // The fields start with the layout's texts; settings and prompt outlive the dialog.
    PrintLayoutDialog(Kind kind, AppSettings& settings, UserPrompt& prompt, QWidget* parent = nullptr);

private:
    void OnOk() override;
    Kind kind_;
    PromptOwner promptOwner_;
};

}  // namespace quorva
