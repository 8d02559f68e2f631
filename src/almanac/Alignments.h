// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dates a photographer frames by: the Sun or the Moon rising or setting near a chosen azimuth,
// and the full Moon rising close to sunset, found among the almanac's days.

#include <optional>
#include <vector>

#include "ephemeris/Almanac.h"

namespace quorva {

// A rise or set within `within` degrees of `azimuth` (degrees from north through east), of the
// Sun, the Moon or both.
struct AzimuthWindow {
    double azimuth = 0;
    double within = 0;
    bool sun = true, moon = true;
};

struct Alignment {
    ephemeris::EventKind kind = ephemeris::EventKind::Sunrise;  // the rise or set that matched
    ephemeris::SkyEvent event;
    std::optional<ephemeris::SkyEvent> sunset;  // the moon-with-sunset search: the sunset it is near
};

// The day's sunrises, sunsets, moonrises and moonsets within the window, in time order.
std::vector<Alignment> FindAzimuthAlignments(const std::vector<ephemeris::AlmanacDay>& days,
                                             const AzimuthWindow& window);

// Moonrises within minutes of a sunset of the same local day, the full Moon's instant within a
// day of the moonrise; in time order.
inline constexpr const char* kMoonWithSunsetConvention =
    "a moonrise within the given minutes of a sunset of the same local day, the instant of full Moon (geocentric "
    "elongation 180\xC2\xB0) within 24 hours of the moonrise";
std::vector<Alignment> FindMoonWithSunset(const std::vector<ephemeris::AlmanacDay>& days, double minutes);

}  // namespace quorva
