// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// OK handling of the observer position dialog over its field texts.

#include <array>
#include <optional>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "clock/ObserverClock.h"

namespace quorva {

struct AppSettings;
struct ObserverPosition;
class UserPrompt;

// Control ids of the observer position dialog.
constexpr int kLongitudeDegreesId = 102;
constexpr int kLongitudeMinutesId = 103;
constexpr int kLatitudeDegreesId = 105;
constexpr int kLatitudeMinutesId = 106;
constexpr int kLongitudeHemisphereId = 108;
constexpr int kLatitudeHemisphereId = 109;
constexpr int kTimeZoneId = 112;

// The observer dialog's fields in tab order.
constexpr std::array<int, 7> kObserverFieldIds{kLatitudeDegreesId,  kLatitudeMinutesId,  kLatitudeHemisphereId,
                                               kLongitudeDegreesId, kLongitudeMinutesId, kLongitudeHemisphereId,
                                               kTimeZoneId};

// Characters of each field that count.
constexpr std::size_t kLatitudeDegreesLimit = 4, kLatitudeMinutesLimit = 3, kLatitudeHemisphereLimit = 1;
constexpr std::size_t kLongitudeDegreesLimit = 5, kLongitudeMinutesLimit = 3, kLongitudeHemisphereLimit = 1;
constexpr std::size_t kTimeZoneLimit = 5;

// The ranges the dialog accepts; NaN is refused.
bool IsAcceptedLongitudeDegrees(float degrees);  // 0 to 180
bool IsAcceptedLatitudeDegrees(float degrees);   // 0 to 90
bool IsAcceptedMinutes(float minutes);           // 0 to 60
bool IsAcceptedTimeZone(float zone);             // -11 to 12, or the marker -25
// Degrees and minutes that add up past limit (90 for a latitude, 180 for a longitude), as 90° 60'
// does, each of them in range or not.
bool AddsUpPast(float degrees, float minutes, float limit);
// A zone the check takes for a longitude without asking: the derived one, but -11 at 180° W,
// where the derived -12 lies outside the range the check accepts.
float AcceptedEstimateTimeZone(float longitude);
// The clock the settings' observer keeps: the zone zoneName names (--tz, a place's) when the tz
// database knows it, else the settings' zone in hours.
ObserverClock ObserverClockOf(const ObserverPosition& observer,
                              const std::optional<std::string>& zoneName = std::nullopt);
// Puts into the observer's zone (hours) the named zone's offset at local noon of the settings'
// date, daylight saving included: the one offset a table or a rise-and-set report of the date
// keeps. The offset in seconds east; empty, nothing changed, when the database does not know it.
std::optional<int> KeepZoneOfTheDay(AppSettings& settings, const std::string& zoneName);
// The settings' date as the time-of-day fields hold it.
CivilDate DateOfSettings(const AppSettings& settings);
// Today's date on the observer's clock: the place's zone by name, else the zone in hours.
CivilDate TodayOnTheObserversClock(const ObserverPosition& observer);
// The settings' date and its texts become today's on the observer's clock; the hours stay.
void SetDateToToday(AppSettings& settings);
// Hemisphere letters as the dialog reads them: the first character, either case.
bool IsAcceptedLongitudeLetter(std::string_view text);  // E or W
bool IsAcceptedLatitudeLetter(std::string_view text);   // N or S

// A field to set in the dialog after the checks.
struct FieldText {
    int controlId = 0;
    std::string text;
};

struct CheckVerdict {
    bool accepted = false;             // all checks passed: close the dialog
    std::vector<FieldText> rewrites;   // fields to set, in order, whether or not accepted
};

// The fields' texts as they stand in the dialog (ReadFieldText is applied by the check).
struct ObserverEntry {
    std::string latitudeDegrees, latitudeMinutes, latitudeHemisphere;
    std::string longitudeDegrees, longitudeMinutes, longitudeHemisphere;
    std::string timeZone;
};

// The member of entry that holds the field of a control id; nullptr for another id.
std::string* EntryField(ObserverEntry& entry, int controlId);
const std::string* EntryField(const ObserverEntry& entry, int controlId);

// The texts the dialog shows when it opens.
ObserverEntry ObserverEntryFromSettings(const AppSettings& settings);

// Reads, reformats and checks; stores into settings only when every check passes.
CheckVerdict CheckObserverEntry(const ObserverEntry& entry, AppSettings& settings, UserPrompt& prompt);

}  // namespace quorva
