// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// OK handling of the time of day dialog over its field texts.

#include <array>
#include <cstddef>
#include <string>

#include "settings/ObserverChecks.h"

namespace quorva {

// Control ids of the time of day dialog.
constexpr int kMonthId = 101;
constexpr int kDayId = 102;
constexpr int kStartHourId = 103;
constexpr int kStopHourId = 104;
constexpr int kIncrementId = 105;
constexpr int kYearId = 106;

// The time of day dialog's fields in tab order.
constexpr std::array<int, 6> kTimeOfDayFieldIds{kMonthId, kDayId, kYearId, kStartHourId, kStopHourId, kIncrementId};

constexpr std::size_t kMonthLimit = 4, kDayLimit = 4, kYearLimit = 4;
constexpr std::size_t kStartHourLimit = 2, kStopHourLimit = 2, kIncrementLimit = 4;

// Most rows a run may be asked for.
constexpr int kMaxTimeValues = 101;

// The fields' texts as they stand in the dialog (ReadFieldText is applied by the check).
struct TimeOfDayEntry {
    std::string month, day, year, startHour, stopHour, increment;
};

// The member of entry that holds the field of a control id; nullptr for another id.
std::string* EntryField(TimeOfDayEntry& entry, int controlId);
const std::string* EntryField(const TimeOfDayEntry& entry, int controlId);

TimeOfDayEntry TimeOfDayEntryFromSettings(const AppSettings& settings);

// Hours and step are stored at once; the date only when every check passes.
CheckVerdict CheckTimeOfDayEntry(const TimeOfDayEntry& entry, AppSettings& settings, UserPrompt& prompt);

}  // namespace quorva
