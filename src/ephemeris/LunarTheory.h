// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Moon's full analytic theory, and the compact table of it that the engine reads where a
// fraction of an arcsecond matters (eclipses, the quarters, perigee and apogee).
//
// Theory: ELP 2000-82B (Chapront-Touzé and Chapront 1983, 1988) with every term, as libnova
// evaluates it on the inertial mean ecliptic and equinox of J2000 (Laskar's precession), turned
// to the mean equator of J2000 by the obliquity 84381.406″ and to the GCRS by the IAU 2000 frame
// bias. Against JPL's DE405 from 1960 to 2060: 0.17″ median and 0.8″ at most in direction,
// 0.1 km in distance; the theory's own accuracy holds to a few tenths of an arcsecond over
// 1800–2200.
//
// The table (tools/MakeEphemerisTables writes it, src/ephemeris/data/LunarChebyshev.bin) holds that
// series as Chebyshev polynomials, as JPL's ephemerides hold theirs: for each 16-day segment of
// TT and each GCRS axis, 22 coefficients fitted at the Chebyshev nodes, each rounded to 1 cm.
// It spans 1799-01-01 to 2202-01-09 (TT). Against the series itself, at random instants over its
// span (tests/ephemeris/ChebyshevTablesTest): within 0.0001″ in direction and 0.2 m in distance. A call
// costs about 0.3 µs, a call of the series about 1.7 ms.

#include "clock/CivilTime.h"
#include "ephemeris/ChebyshevTable.h"
#include "ephemeris/Vector.h"

namespace quorva::ephemeris {

// The geocentric geometric Moon at a TT instant: position in au and velocity in au/day, GCRS.
struct MoonState {
    Vector position{};
    Vector velocity{};
};

// From the table; outside its span from the series, the velocity then by a central difference.
MoonState PreciseMoonGcrs(const JulianDate& tt);

// The series itself, position only (au, GCRS): for the table's generator and its check.
// Serialised behind a lock, since the library keeps its arguments in static storage.
Vector SeriesMoonGcrs(const JulianDate& tt);

// The table's layout, shared by its generator and its reader: from 1799-01-01 (TT), 9200 segments
// of 16 days (to 2202-01-09), 22 coefficients in 1 cm units, 3 components (the GCRS axes).
inline constexpr ChebyshevLayout kLunarTableLayout{{'Q', 'L', 'U', 'N', 'C', 'H', 'B', '1'}, 2378131.5, 16, 1e-5, 9200, 22, 3};

// The theory as the outputs name it, and where it and the series are used.
inline constexpr const char* kLunarTableConvention =
    "ELP 2000-82B with every term (libnova), read from Chebyshev polynomials of 16-day segments within "
    "0.0001\u2033 of the series";
inline constexpr const char* kPreciseMoonConvention =
    "the eclipses, the quarters, perigee and apogee: ELP 2000-82B with every term (libnova), read from "
    "Chebyshev polynomials of 16-day segments within 0.0001\u2033 of the series; rise, set, transit and the "
    "other values: ERFA's moon98 (Meeus's truncation of ELP-2000/82, 2\u20138\u2033)";

}  // namespace quorva::ephemeris
