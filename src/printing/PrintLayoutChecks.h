// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// OK handling of the print scale (PSCALE) and print origin (PRTPOS) dialogs over their texts.

#include <string>

#include "settings/ObserverChecks.h"

namespace quorva {

struct AppSettings;
class UserPrompt;

// Control ids of both dialogs: the x field, then the y field.
constexpr int kPrintXFieldId = 101, kPrintYFieldId = 102;
constexpr std::size_t kPrintFieldLimit = 7;

// The two fields' texts as they stand in the dialog.
struct PrintPairEntry {
    std::string x, y;
};

// The texts the dialogs show when they open.
PrintPairEntry PrintScaleEntryFromSettings(const AppSettings& settings);
PrintPairEntry PrintOriginEntryFromSettings(const AppSettings& settings);

// accepted: the dialog closes (also when the clipping warning was cancelled, with nothing
// stored); otherwise it stays open. Boxes are owned by the dialog.
CheckVerdict CheckPrintScaleEntry(const PrintPairEntry& entry, AppSettings& settings, UserPrompt& prompt);
CheckVerdict CheckPrintOriginEntry(const PrintPairEntry& entry, AppSettings& settings, UserPrompt& prompt);

}  // namespace quorva
