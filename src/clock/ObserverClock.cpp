// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/ObserverClock.h"

#include <algorithm>
#include <cmath>

#include "clock/IanaZone.h"

namespace quorva {

namespace {

// The zone the settings store to ask for the zone of the longitude.
constexpr float kDerivedTimeZoneMarker = -25.0f;

}  // namespace

float DerivedTimeZone(float longitude) {
    // In the built-in model's widest real type, truncated toward zero.
    long double zone = std::trunc(static_cast<long double>(longitude) / 15);
    if (longitude > 0 && longitude != 180) zone += 1;
    return static_cast<float>(zone);
}

bool IsDerivedZoneMarker(float zoneHours) { return zoneHours == kDerivedTimeZoneMarker; }

float ComputationTimeZone(float zoneHours, float longitude) {
    return zoneHours <= kDerivedTimeZoneMarker ? DerivedTimeZone(longitude) : zoneHours;
}

ObserverClock ObserverClockOf(float zoneHours, float longitude, const std::optional<std::string>& zoneName) {
    ObserverClock clock;
    if (zoneName) {
        clock.rule = FindIanaZone(*zoneName);
        // A name the database knows is plain ASCII (letters, digits, "/", "_", "+", "-").
        clock.label = *zoneName;
        clock.named = clock.rule != nullptr;
        if (clock.named) return clock;
    }
    const float hours = ComputationTimeZone(zoneHours, longitude);
    clock.rule = std::make_unique<FixedZone>(hours);
    clock.label = "UTC" + UtcOffsetText(static_cast<int>(std::lround(hours * 3600.0)));
    return clock;
}

std::optional<DaylightZoneClock> DaylightZoneClockOf(const std::string& zoneName, const CivilDate& date) {
    const std::unique_ptr<ZoneRule> zone = zoneName.empty() ? nullptr : FindIanaZone(zoneName);
    if (!zone) return std::nullopt;
    const auto noonOffset = [&](const CivilDate& day) { return zone->OffsetSeconds(zone->LocalToUtc(day, 12 * 60)); };
    // The middle of each month finds a change of offset in either hemisphere.
    int lowest = noonOffset(date), highest = lowest;
    for (int month = 1; month <= 12; ++month) {
        const int offset = noonOffset({date.year, month, 15});
        lowest = std::min(lowest, offset);
        highest = std::max(highest, offset);
    }
    if (lowest == highest) return std::nullopt;
    const int offset = noonOffset(date);
    return DaylightZoneClock{offset, offset > lowest};
}

std::string LocalClockWords(const std::string& zoneName, const CivilDate& date) {
    const std::optional<DaylightZoneClock> clock = DaylightZoneClockOf(zoneName, date);
    if (!clock) return kLocalStandardTimeWords;
    return "local time in " + zoneName + ", UTC" + UtcOffsetText(clock->offsetSeconds) +
           (clock->daylight ? " (daylight saving time)" : " (standard time)");
}

}  // namespace quorva
