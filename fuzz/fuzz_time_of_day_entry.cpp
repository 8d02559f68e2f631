// SPDX-License-Identifier: GPL-3.0-or-later
// The time of day dialog's OK over arbitrary field texts, laid out as fuzz/FuzzInput.h says:
// month, day, year, start hour, stop hour and step. The dialog asks nothing but OK boxes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzInput.h"
#include "settings/AppSettings.h"
#include "settings/TimeOfDayChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::BitPrompt prompt(data[0]);
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const quorva::TimeOfDayEntry entry =
        fuzz::EntryFromFields<quorva::TimeOfDayEntry>(rest, quorva::kTimeOfDayFieldIds);

    quorva::AppSettings settings;
    quorva::CheckTimeOfDayEntry(entry, settings, prompt);
    // The dialog reopened over what was stored, then OK on it.
    quorva::CheckTimeOfDayEntry(quorva::TimeOfDayEntryFromSettings(settings), settings, prompt);
    return 0;
}
