// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A place chosen by name as the observer dialog's texts.

#include <string>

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

// The entry the observer dialog would hold for the place, its coordinates rounded to the
// minute and standardOffsetMinutes (the zone's standard offset on the settings' date) as zone.
ObserverEntry PlaceObserverEntry(const Place& place, int standardOffsetMinutes);

}  // namespace quorva
