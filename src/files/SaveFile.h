#pragma once
// Writing a file in one piece, and the overwrite question before it: shared by every file
// the program saves (results, PDF pages, chart and Moon pictures).

#include <optional>
#include <string>
#include <string_view>

#include "settings/UserPrompt.h"

namespace quorva {

// Writes atomically (a temporary beside the target, then renamed); the message on failure,
// with any existing file left as it was.
std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view content);

// Shared by saving the results and the moon picture.
struct SaveState {
    std::string currentFileName;
    Answer overwriteAnswer = Answer::Cancel;
};

// True when currentFileName may be written: no such file (as written, or on the PATH), or Yes.
bool ConfirmOverwrite(Owner owner, SaveState& state, UserPrompt& prompt);

}  // namespace quorva
