// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Save position as default": the observer written to the settings file read at start.

#include <filesystem>
#include <optional>
#include <string>

#include "seams/UserPrompt.h"
#include "settings/DesktopSettings.h"

namespace quorva {

struct ObserverPosition;

// The caption of the box that tells where the position was saved.
inline constexpr const char* kSavedPositionCaption = QUORVA_TEXT("Messages", "Save position as default").english;

// Writes the observer (and the named place's zone) to file after the overwrite question,
// making its folder when needed; a failure is one box, and so is the news that it was saved
// and where. True when written.
// A Starttoday key already in the file is kept.
bool SavePositionAsDefault(const ObserverPosition& observer, const std::filesystem::path& file, UserPrompt& prompt);

// "Start on today": sets the file's Starttoday key to on, every other line kept, making the file
// and its folder when needed; a failure is one box. True when written.
bool SaveStartOnToday(bool on, const std::filesystem::path& file, UserPrompt& prompt);

// Sets the keys in the desktop's settings file (WithDesktopKeys, its other lines kept) in one
// step, making its folder when needed, without a question; the failure's text, or nullopt.
std::optional<std::string> SaveDesktopKeys(const DesktopKeys& keys, const std::filesystem::path& file);
// SaveDesktopKeys of the settings' keys.
std::optional<std::string> SaveDesktopSettings(const DesktopSettings& settings, const std::filesystem::path& file);

}  // namespace quorva
