// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The light of a day as photographers plan by it: golden and blue hours as intervals, the
// instants the Sun or the Moon crosses chosen altitudes, the length of daylight and the
// equation of time.
//
// In: a day sampled by DaySampling (UTC span of the local day), the observer's longitude.
// Out: UTC instants; altitudes are the body's centre, topocentric and geometric (no refraction),
// in degrees, as the twilights are. Accuracy: the crossings' (well within a second from 1800 to
// 2200); the equation of time to 0.1 s, being read at the Sun's transit, on UT1.
// References: Meeus, Astronomical Algorithms, ch. 28 (the equation of time as apparent minus mean
// solar time); golden hour −4° to +6° and blue hour −6° to −4° as most planning tools define them.

#include <optional>
#include <vector>

#include <memory>

#include "ephemeris/AltitudeCrossings.h"
#include "ephemeris/Horizon.h"

namespace quorva::ephemeris {

// A band of the Sun's geometric altitude, degrees, low < high.
struct AltitudeBand {
    double low = 0, high = 0;
};
constexpr AltitudeBand kGoldenHour{-4, 6};
constexpr AltitudeBand kBlueHour{-6, -4};

// What the light of each day is computed for.
struct LightRequest {
    AltitudeBand golden = kGoldenHour, blue = kBlueHour;
    std::vector<double> sunAltitudes, moonAltitudes;  // degrees, each crossed rising and setting
    std::shared_ptr<const Horizon> horizon;           // the visible rise and set over it, when not level
};

// Which way the Sun passes through a window: rising through it (morning), setting (evening),
// culminating inside it (midday, as in a polar winter) or touching its lowest inside it
// (midnight, as in a polar summer); all day when it never leaves the band that day.
enum class WindowPart { Morning, Evening, Midday, Midnight, AllDay };
const char* WindowPartName(WindowPart part);  // "morning", "evening", "midday", "midnight", "all day"

// A stretch of the day with the Sun inside a band. No start: it began before the day's start
// (the previous day); no end: it goes on past the day's end.
struct LightWindow {
    std::optional<JulianDate> start, end;
    WindowPart part = WindowPart::AllDay;
};

// Rise and set over the observer's own horizon: the upper limb, refracted, on its altitude; and
// the light windows as seen from there: golden hour while the Sun in its band also stands above
// that horizon (its direct light reaches the observer), blue hour while the Sun in its band is
// also below it.
struct VisibleRiseSet {
    Crossings sun, moon;
    std::vector<LightWindow> golden, blue;
};

struct AltitudeEvents {
    Body body = Body::Sun;
    double altitude = 0;  // degrees, geometric
    Crossings crossings;
};

struct DayLight {
    std::vector<LightWindow> golden, blue;  // in time order; none when the Sun never enters the band
    std::vector<AltitudeEvents> altitudes;  // the request's Sun altitudes, then the Moon's
    double daylightSeconds = 0;             // the Sun's centre above −0°50′ within the day
    std::optional<double> daylightChangeSeconds;  // from the day before, when it is known
    std::optional<double> equationOfTimeSeconds;  // apparent minus mean solar time at the transit
    std::optional<VisibleRiseSet> visible;        // with a horizon that is not level
};

// The windows of a band on a sampled day, from the crossings of its two edges.
std::vector<LightWindow> FindLightWindows(const DaySampling& day, const AltitudeBand& band);
// The same while the Sun also stands above (above true) or below the observer's horizon, whose
// crossings (the visible rises and sets) are given with the side the day starts on.
std::vector<LightWindow> FindLightWindows(const DaySampling& day, const AltitudeBand& band, const Crossings& horizon,
                                          bool startsAbove, bool above);

// Seconds of the day the Sun's centre stands at or above a geometric altitude.
double SecondsAbove(const DaySampling& day, double altitude);

// Apparent minus mean solar time (seconds) at an instant of the Sun's upper transit, at a
// longitude (degrees east): 12 h less the local mean time (UT1 plus the longitude) then.
double EquationOfTimeSeconds(const JulianDate& transitUtc, double longitude);

// Everything above but the change of daylight, which needs the day before.
DayLight ComputeDayLight(const DaySampling& day, const LightRequest& request, double longitude,
                         const std::vector<SkyEvent>& sunTransits);

}  // namespace quorva::ephemeris
