// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A place chosen by name, and a zone as people write it, as the observer dialog's texts.

#include <optional>
#include <string>
#include <string_view>

#include "places/Places.h"
#include "settings/ObserverChecks.h"

namespace quorva {

// Degrees and minutes of a coordinate rounded to the nearest whole minute (ties to even).
struct MinuteFields {
    std::string degrees, minutes;  // "40", "43"
    bool rounded = false;          // the value was not a whole number of minutes
};
MinuteFields RoundedToMinutes(double magnitude);

// The shortest decimal of a zone offset in minutes, in hours: 5.5, 5.75, -3.5, 10.
std::string ZoneHoursText(int offsetMinutes);

// A zone in hours east of Greenwich and the text the dialog's field takes for it.
struct ZoneHours {
    double hours = 0;
    std::string text;  // "5.5" for "+05:30"; a decimal as given
};

// "-7", "5.5", "+05:30", "-03:30", "UTC", "Z", "UTC+05:30"; nullopt when none of them.
std::optional<ZoneHours> ParseZoneHours(std::string_view text);

// -12 to 14 but outside the observer dialog's -11 to 12: real zones of the Pacific, which the
// precise engine takes.
bool IsWideZone(double hours);

// The entry the observer dialog would hold for the place, its coordinates rounded to the
// minute and standardOffsetMinutes (the zone's standard offset on the settings' date) as zone.
ObserverEntry PlaceObserverEntry(const Place& place, int standardOffsetMinutes);

}  // namespace quorva
