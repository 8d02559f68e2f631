#pragma once
// UserPrompt answered with real message boxes and the file-save dialog.

#include "settings/UserPrompt.h"

class QWidget;

namespace quorva {

// The widget that owns the boxes of owner (held weakly); nullptr unregisters.
void RegisterPromptOwner(Owner owner, QWidget* widget);
// The registered widget if still alive, else the active modal widget, else the main window's.
QWidget* PromptParent(Owner owner);

class QtPrompt : public UserPrompt {
public:
    Answer Ask(Owner owner, std::string_view text, std::string_view caption, Buttons buttons,
               Icon icon) override;
    // "File Save As" over every file ("*.*") from the current directory; the overwrite
    // question is left to the caller.
    std::optional<std::string> ChooseSaveFile(Owner owner, const SaveFileRequest& request) override;
};

}  // namespace quorva
