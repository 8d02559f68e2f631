// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/TimeOfDayChecks.h"

#include <cstdint>

#include "builtin/Real.h"
#include "settings/AppSettings.h"
#include "settings/TextNumber.h"
#include "seams/UserPrompt.h"

namespace quorva {

namespace {

constexpr std::string_view kErrorCaption = QUORVA_TEXT("Messages", " error !");
constexpr std::string_view kWarningCaption = QUORVA_TEXT("Messages", "* WARNING * ");

// An integer field as read, and its text rewritten from the number.
struct IntField {
    std::int16_t value = 0;
    std::string text;
};

IntField ReadIntField(std::string_view fieldText, std::size_t limit, int width) {
    const std::int16_t value = ParseInt16(ReadFieldText(fieldText, limit));
    return {value, FormatInt(value, width)};
}

void Complain(UserPrompt& prompt, std::string_view text, std::string_view caption) {
    prompt.Ask(Owner::TimeOfDayDialog, text, caption, Buttons::Ok);
}

// Divisible by 4, no century rule; truncation toward zero lets every negative year pass.
bool IsLeapYear(std::int16_t year) {
    const Wide y = year;
    return y - 4 * TruncTowardZero(y / 4) <= 0.01L;
}

// The member behind a control id, of a mutable or a const entry.
template <typename Entry>
auto FieldOf(Entry& entry, int controlId) -> decltype(&entry.month) {
    switch (controlId) {
        case kMonthId: return &entry.month;
        case kDayId: return &entry.day;
        case kYearId: return &entry.year;
        case kStartHourId: return &entry.startHour;
        case kStopHourId: return &entry.stopHour;
        case kIncrementId: return &entry.increment;
        default: return nullptr;
    }
}

}  // namespace

std::string* EntryField(TimeOfDayEntry& entry, int controlId) { return FieldOf(entry, controlId); }
const std::string* EntryField(const TimeOfDayEntry& entry, int controlId) { return FieldOf(entry, controlId); }

TimeOfDayEntry TimeOfDayEntryFromSettings(const AppSettings& settings) {
    const TimeOfDaySettings& timeOfDay = settings.timeOfDay;
    TimeOfDayEntry entry;
    entry.month = timeOfDay.monthText;
    entry.day = timeOfDay.dayText;
    entry.year = timeOfDay.yearText;
    entry.startHour = timeOfDay.startHourText;
    entry.stopHour = timeOfDay.stopHourText;
    entry.increment = timeOfDay.incrementText;
    return entry;
}

CheckVerdict CheckTimeOfDayEntry(const TimeOfDayEntry& entry, AppSettings& settings, UserPrompt& prompt) {
    TimeOfDaySettings& timeOfDay = settings.timeOfDay;
    RunState& runState = settings.runState;

    // The date waits for every check; a changed text marks the rise and set times stale at once.
    const IntField month = ReadIntField(entry.month, kMonthLimit, 2);
    if (month.text != timeOfDay.monthText) runState.riseSetStale = true;
    const IntField day = ReadIntField(entry.day, kDayLimit, 2);
    if (day.text != timeOfDay.dayText) runState.riseSetStale = true;
    const IntField year = ReadIntField(entry.year, kYearLimit, 4);
    if (year.text != timeOfDay.yearText) runState.riseSetStale = true;

    // Hours and step are taken over before the checks, and stay even when they fail.
    const IntField startHour = ReadIntField(entry.startHour, kStartHourLimit, 2);
    timeOfDay.startHour = startHour.value;
    timeOfDay.startHourText = startHour.text;
    const IntField stopHour = ReadIntField(entry.stopHour, kStopHourLimit, 2);
    timeOfDay.stopHour = stopHour.value;
    timeOfDay.stopHourText = stopHour.text;
    // Width 2 also for longer steps, which simply come out longer.
    const IntField increment = ReadIntField(entry.increment, kIncrementLimit, 2);
    // A zero step would be a division by zero in every run: it is refused and never stored.
    if (increment.value != 0) {
        timeOfDay.incrementMinutes = increment.value;
        timeOfDay.incrementText = increment.text;
    }

    // Integer product, real division; a zero step asks for no values (it is refused below).
    long timeValues = 0;
    if (increment.value != 0) {
        const long minutes = (static_cast<long>(stopHour.value) - startHour.value + 1) * 60;
        timeValues = static_cast<long>(TruncTowardZero(static_cast<Wide>(minutes) / increment.value));
    }

    // Every check runs; the warnings never fail.
    bool passed = true;
    if (timeValues > kMaxTimeValues) {
        Complain(prompt,
                 QUORVA_TEXT("Messages",
                             "Oops! More than 101 time values requested.\nCan not handle but 101. Please "
                             "choose a\nlarger increment or smaller range of hours"),
                 kErrorCaption);
        passed = false;
    }
    if (increment.value < 0) {
        Complain(prompt, QUORVA_TEXT("Messages", "Negative Increment not allowed!"), kErrorCaption);
        passed = false;
    } else if (increment.value == 0) {
        Complain(prompt, QUORVA_TEXT("Messages", "Zero Increment not allowed!"), kErrorCaption);
        passed = false;
    }

    if (startHour.value < 0)
        Complain(prompt, QUORVA_TEXT("Messages", "Negative start hour may yield errors in results."), kWarningCaption);
    if (stopHour.value > 24)
        Complain(prompt, QUORVA_TEXT("Messages", "Stop hour > 24 may yield misleading results."), kWarningCaption);
    if (stopHour.value < startHour.value) {
        Complain(prompt, QUORVA_TEXT("Messages", "Stop Hour Earlier than Start Hour!"),
                 QUORVA_TEXT("Messages", " INPUT DATA ERROR !"));
        passed = false;
    }

    if (day.value <= 0) {
        Complain(prompt, QUORVA_TEXT("Messages", "Day of month should be positive!"),
                 QUORVA_TEXT("Messages", "ERROR!"));
        passed = false;
    } else if (month.value >= 1 && month.value <= 12 &&
               day.value > settings.calendar.monthLengths[static_cast<std::size_t>(month.value)] &&
               !(month.value == 2 && day.value == 29 && IsLeapYear(year.value))) {
        Complain(prompt, QUORVA_TEXT("Messages", "Not that many days in selected month!"),
                 QUORVA_TEXT("Messages", "Error !"));
        passed = false;
    }

    // A month outside 1 to 12 has no length and no name.
    if (month.value < 0) {
        Complain(prompt, QUORVA_TEXT("Messages", "Negative Month ID is Invalid!"), QUORVA_TEXT("Messages", " ???? "));
        passed = false;
    } else if (month.value == 0) {
        Complain(prompt, QUORVA_TEXT("Messages", "Month ID 0 is Invalid!"), QUORVA_TEXT("Messages", " ???? "));
        passed = false;
    } else if (month.value > 12) {
        Complain(prompt, QUORVA_TEXT("Messages", "Month ID > 12. Not Valid!"), QUORVA_TEXT("Messages", "ERROR !"));
        passed = false;
    }

    CheckVerdict verdict;
    verdict.accepted = passed;
    if (passed) {
        timeOfDay.month = month.value;
        timeOfDay.day = day.value;
        timeOfDay.year = year.value;
        timeOfDay.monthText = month.text;
        timeOfDay.dayText = day.text;
        timeOfDay.yearText = year.text;
        runState.moonViewComputed = false;
        runState.riseSetStale = true;
    }
    return verdict;
}

}  // namespace quorva
