// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a file in one piece, and the overwrite question before it: shared by every file
// the program saves (results, PDF pages, chart and Moon pictures).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "seams/UserPrompt.h"

namespace quorva {

// Writes content to path; the message on failure, with any existing file left as it was.
// A regular file is written atomically (a temporary beside it, synced, renamed, the folder
// synced) and keeps its permissions; one its user may not write is refused; a symbolic link
// is followed, a dangling one creating the file it names; a FIFO, a device or the pipe behind
// /dev/stdout is written directly, a FIFO without a reader refused. Only a file that was there
// when the call began is replaced: one that appears meanwhile is kept and reported.
std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view content);

// Makes the folder a file goes in (and its parents); why it cannot be made, or nullopt.
std::optional<std::string> MakeFolderOf(const std::filesystem::path& file);

// Shared by saving the results and the moon picture.
struct SaveState {
    std::string currentFileName;
    Answer overwriteAnswer = Answer::Cancel;
    // Set by ConfirmOverwrite: the file was there and the user agreed to replace it.
    bool replaceAgreed = false;
};

// True when currentFileName may be written: no such file (as written, or on the PATH), or Yes.
bool ConfirmOverwrite(Owner owner, SaveState& state, UserPrompt& prompt);

// Writes currentFileName after ConfirmOverwrite allowed it. A file is replaced only when the
// user agreed to it; one that appeared since an unasked check brings the question now.
// The message when it failed or the user kept the file.
std::optional<std::string> WriteConfirmedFile(Owner owner, SaveState& state, std::string_view content,
                                              UserPrompt& prompt);

}  // namespace quorva
