// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Moon as photographers plan it: distance, apparent size, age, optical libration, and the
// instants of perigee and apogee.

#include <vector>

#include "ephemeris/SkyPositions.h"
#include "ephemeris/SkyTime.h"
#include "ephemeris/SkyTrack.h"

namespace quorva::ephemeris {

// The mean synodic month, days (Meeus, Astronomical Algorithms, ch. 49).
constexpr double kSynodicMonthDays = 29.530588861;

// What the supermoon flag means, as the outputs state it.
inline constexpr const char* kSupermoonConvention =
    "supermoon: a full Moon whose geocentric distance at the instant of full Moon is within 10 % of the way "
    "from the perigee to the apogee of the same orbit (the perigee and apogee nearest that full Moon)";

struct Libration {
    // The selenographic place of the point at the disc's centre, degrees: longitude positive
    // east (more of the eastern limb, Mare Crisium's, in view), latitude positive north.
    double longitude = 0;
    double latitude = 0;
};

// Optical libration (Meeus, Astronomical Algorithms, 2nd ed., ch. 53, eq. 53.1) from the Moon's
// geocentric apparent ecliptic longitude and latitude of date (degrees), the nutation in
// longitude (degrees) and the TT instant; the Moon's mean node and argument of latitude are the
// IERS 2003 fundamental arguments. Physical libration (under 0.04°) is left out. Exact to the
// formula; its inputs set the accuracy (the engine's Moon: about 0.001°), over 1800 to 2200.
Libration OpticalLibration(double apparentLongitude, double apparentLatitude, double nutationInLongitude,
                           const JulianDate& tt);

struct MoonPlanning {
    double geocentricKm = 0;      // the Earth's centre to the Moon's centre
    double topocentricKm = 0;     // the observer to the Moon's centre
    double apparentDiameter = 0;  // seen from the observer, degrees
    Libration libration;          // optical, geocentric
};

// The values at one UTC instant from a node for that instant (computed or interpolated). The
// Moon's distance is the engine's (ERFA's Moon98 series, a few km of the lunar theory ELP
// over 1900 to 2100), at the time its light left.
MoonPlanning PlanMoon(const SkyNode& node, const JulianDate& utc, const Site& site);

// Days since the latest new Moon (geocentric elongation 0°) at or before the UTC instant,
// [0, about 29.9); found to the second.
double MoonAgeDays(const JulianDate& utc);

enum class ApsisKind { Perigee, Apogee };
const char* ApsisName(ApsisKind kind);  // "perigee", "apogee"

struct ApsisEvent {
    ApsisKind kind = ApsisKind::Perigee;
    JulianDate utc;
    double distanceKm = 0;  // geocentric, centre to centre
};

// The least and greatest geocentric distances of the Moon in [start, end) (UTC), in time order:
// bracketed on the track, then the instant where the full lunar theory's radial velocity is
// zero (LunarTheory.h) and its geometric distance then, centre to centre. Against JPL's
// ephemeris DE405 (tests/ephemeris/NextEventTest; the 27 of 2022) within 0.6 s and 23 m, the
// theory's own error; the distance is so flat there that a minute moves it by under a metre. The track
// must cover the span with half a day to spare.
std::vector<ApsisEvent> FindApsides(const SkyTrack& track, const JulianDate& start, const JulianDate& end);

// Whether the full Moon at this instant is a supermoon by kSupermoonConvention: its distance
// then against the perigee and the apogee nearest it (searched within 16 days either side).
bool IsSupermoon(const JulianDate& fullMoonUtc);
// The same from apsides already found over those 16 days either side, and the Moon's geocentric
// distance (km) at the full Moon.
constexpr double kSupermoonReachDays = 16;  // over half an anomalistic month: a perigee and an apogee either side
bool IsSupermoon(const JulianDate& fullMoonUtc, double distanceKm, const std::vector<ApsisEvent>& apsides);

// The Moon of one local day for planning.
struct MoonDay {
    MoonPlanning noon;                // at local noon
    double ageDays = 0;               // at local noon
    std::vector<ApsisEvent> apsides;  // on the day, in time order
    bool supermoon = false;           // a full Moon on the day, and a supermoon
};

}  // namespace quorva::ephemeris
