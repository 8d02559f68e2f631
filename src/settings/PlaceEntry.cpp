// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/PlaceEntry.h"

#include <cmath>
#include <cstdlib>

#include "engine/Real.h"
#include "settings/TextNumber.h"

namespace quorva {

MinuteFields RoundedToMinutes(double magnitude) {
    const double exact = std::fabs(magnitude) * 60;
    const double total = static_cast<double>(RoundHalfEven(static_cast<Wide>(exact)));
    // 151.2 is 9072 minutes, though 151.2 * 60 in binary is a hair more.
    constexpr double kWholeMinute = 1e-6;
    return {FormatFixed(std::floor(total / 60), 0, 0), FormatFixed(std::fmod(total, 60), 0, 0),
            std::fabs(total - exact) > kWholeMinute};
}

std::string ZoneHoursText(int offsetMinutes) {
    const int magnitude = std::abs(offsetMinutes);
    const int decimals = magnitude % 60 == 0 ? 0 : (magnitude % 30 == 0 ? 1 : 2);
    return FormatFixed(offsetMinutes / 60.0, 0, decimals);
}

ObserverEntry PlaceObserverEntry(const Place& place, int standardOffsetMinutes) {
    const MinuteFields latitude = RoundedToMinutes(place.latitude), longitude = RoundedToMinutes(place.longitude);
    ObserverEntry entry;
    entry.latitudeDegrees = latitude.degrees;
    entry.latitudeMinutes = latitude.minutes;
    entry.latitudeHemisphere = place.latitude < 0 ? "S" : "N";
    entry.longitudeDegrees = longitude.degrees;
    entry.longitudeMinutes = longitude.minutes;
    entry.longitudeHemisphere = place.longitude < 0 ? "W" : "E";
    entry.timeZone = ZoneHoursText(standardOffsetMinutes);
    return entry;
}

}  // namespace quorva
