// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ChooseFile.h"

#include <filesystem>

namespace quorva {

std::optional<std::string> ChooseFileToWrite(Owner owner, const SaveFileRequest& request, SaveState& state,
                                             UserPrompt& prompt, std::string_view defaultExtension) {
    for (;;) {
        state.currentFileName.clear();
        const std::optional<std::string> chosen = prompt.ChooseSaveFile(owner, request);
        if (!chosen || chosen->empty()) return std::nullopt;
        state.currentFileName = *chosen;
        if (!defaultExtension.empty() && !std::filesystem::path(*chosen).has_extension())
            state.currentFileName += defaultExtension;
        if (ConfirmOverwrite(owner, state, prompt)) return state.currentFileName;
        if (state.overwriteAnswer == Answer::Cancel) return std::nullopt;
    }
}

}  // namespace quorva
