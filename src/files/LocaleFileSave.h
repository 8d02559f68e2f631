// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Save position as default": the observer written to the settings file read at start.

#include <filesystem>

#include "seams/UserPrompt.h"

namespace quorva {

struct ObserverPosition;

// The caption of the box that tells where the position was saved.
inline constexpr const char* kSavedPositionCaption = QUORVA_TEXT("Messages", "Save position as default").english;

// Writes the observer (and the named place's zone) to file after the overwrite question,
// making its folder when needed; a failure is one box, and so is the news that it was saved
// and where. True when written.
bool SavePositionAsDefault(const ObserverPosition& observer, const std::filesystem::path& file, UserPrompt& prompt);

}  // namespace quorva
