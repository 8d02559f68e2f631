// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Observer Position" dialog: latitude, longitude and time zone as texts, checked on OK;
// and the observer's horizon profile, a file named or chosen with Browse…, read on OK and kept
// in settings.desktop (its caller writes that down).

#include <QString>
#include <functional>

#include "settings/qt/EntryDialog.h"
#include "settings/qt/QtPrompt.h"

namespace quorva {

// Its fields go by the control ids of settings/ObserverChecks.h.
class ObserverDialog : public EntryDialog {
    Q_OBJECT

public:
    // The fields start with the settings' texts; settings and prompt outlive the dialog.
    ObserverDialog(AppSettings& settings, UserPrompt& prompt, QWidget* parent = nullptr);

    // Asks for a file to open, starting at a path; empty when cancelled.
    using FileChooser = std::function<QString(QWidget* parent, const QString& start)>;
    void SetFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }
    QLineEdit* HorizonField() const { return horizon_; }
    QPushButton* BrowseButton() const { return browse_; }

private:
    void OnOk() override;
    void Browse();

    PromptOwner promptOwner_;
    QLineEdit* horizon_;
    QPushButton* browse_;
    FileChooser chooser_;
};

}  // namespace quorva
