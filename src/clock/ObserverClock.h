// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clock an observer keeps: a zone in hours east as the settings hold it (or the marker that
// asks for the zone of the longitude), or a zone named by the place or by --tz, daylight saving
// included.

#include <memory>
#include <optional>
#include <string>

#include "clock/CivilTime.h"
#include "clock/ZoneRule.h"

namespace quorva {

// The zone of a longitude (degrees, east positive): whole hours east, truncated toward zero
// and one more east of Greenwich (0 at 0° and at 180°).
float DerivedTimeZone(float longitude);

// The zone in hours is the marker that asks for the zone of the longitude (-25).
bool IsDerivedZoneMarker(float zoneHours);

// The zone a computation uses, hours east: DerivedTimeZone in place of the marker (or any value
// below it), as a Run stores it; any other zone as given.
float ComputationTimeZone(float zoneHours, float longitude);

struct ObserverClock {
    std::unique_ptr<ZoneRule> rule;  // never null
    std::string label;               // the zone's name ("Europe/Paris"), else "UTC-07:00"
    bool named = false;              // rule is the named zone's, with its changes of offset
};

// The observer's clock: the zone named when the tz database knows the name, else one offset all
// year, ComputationTimeZone of the hours.
ObserverClock ObserverClockOf(float zoneHours, float longitude, const std::optional<std::string>& zoneName);

// The clock of a date in a zone by name that changes its offset in the date's year.
struct DaylightZoneClock {
    int offsetSeconds = 0;  // east, in force at local noon of the date
    bool daylight = false;  // above the lowest offset of the year's
};
// Empty when the name is empty or unknown or the zone keeps one offset all the date's year.
std::optional<DaylightZoneClock> DaylightZoneClockOf(const std::string& zoneName, const CivilDate& date);

// The words for the local times of a date where the hours keep a zone by name, for headings:
// "local standard time" where DaylightZoneClockOf is empty, else "local time in America/Chicago,
// UTC-05:00 (daylight saving time)", or "(standard time)" on a date outside daylight saving.
std::string LocalClockWords(const std::string& zoneName, const CivilDate& date);

// The words where the hours are one offset all year.
inline constexpr const char* kLocalStandardTimeWords = "local standard time";

}  // namespace quorva
