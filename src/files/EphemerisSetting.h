// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's JPL ephemeris file: chosen once, remembered in the settings file (Ephemeris= in
// its [Quorva] section, beside the saved position) and put in use at every start.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "seams/UserPrompt.h"

namespace quorva {

inline constexpr const char* kEphemerisCaption = QUORVA_TEXT("Messages", "Ephemeris file").english;

// The file the settings file names; nothing when it names none or cannot be read.
std::optional<std::string> RememberedEphemeris(const std::filesystem::path& settingsFile);

// The settings file's text with Ephemeris=path in its [Quorva] section (the line replaced or
// added, the section added at the end when missing), or without the line for an empty path.
std::string WithEphemerisLine(const std::string& content, const std::string& path);

// At start: the remembered file in use for the precise sky. One box (owned by the main window)
// when it can no longer be opened; the setting is kept for a later start and the built-in
// theories serve.
void UseRememberedEphemeris(const std::filesystem::path& settingsFile, UserPrompt& prompt);

// The Control Data command. With a file in use, a question first: another file (Yes), none from
// now on (No), or nothing changed (Cancel). Then choose gives the path (nothing: cancelled); a
// file refused, or a settings file that cannot be written, is one box and changes nothing.
// Otherwise the file is in use and remembered, and one box says so. True when something changed.
bool ChangeEphemeris(const std::function<std::optional<std::string>()>& choose, const std::filesystem::path& settingsFile,
                     UserPrompt& prompt);

}  // namespace quorva
