// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Earth's motion about the Sun and the solar system's barycentre, as ERFA's eraEpv00 gives
// it (a simplified VSOP2000, Moisson and Bretagnon 2001: within 11.2 km of DE405 from 1900 to
// 2100), read from a Chebyshev table of it (ChebyshevTable.h) for the searches that need the Sun
// at many instants. The table (src/ephemeris/data/EarthChebyshev.bin, written by
// tools/MakeEphemerisTables from eraEpv00) holds, for each 16-day segment of TT from 1799-01-01
// to 2202-01-09 and each axis (BCRS), 16 coefficients of the Earth's heliocentric place and 16 of
// the Sun's barycentric place, in km, each rounded to 10 cm. Against eraEpv00 at random instants
// over the span (tests/ephemeris/ChebyshevTablesTest; 20,000 of them): within 0.4 m (under a
// millionth of an arcsecond of the Sun) and 0.1 mm/s. A call costs about 0.3 µs, one of eraEpv00 about 40 µs.

#include "clock/CivilTime.h"
#include "ephemeris/ChebyshevTable.h"
#include "ephemeris/Vector.h"

namespace quorva::ephemeris {

struct EarthMotion {
    Vector heliocentric{};          // au
    Vector heliocentricVelocity{};  // au/day
    Vector barycentricVelocity{};   // au/day
};

// At a TT instant, from the table; outside its span from eraEpv00 itself.
EarthMotion EarthMotionAt(const JulianDate& tt);

// The table's layout, shared by its generator and its reader: the Moon's span and segments,
// 16 coefficients in 10 cm units, 6 components (the Earth from the Sun, then the Sun from the
// barycentre, on the BCRS axes).
inline constexpr ChebyshevLayout kEarthTableLayout{{'Q', 'E', 'A', 'R', 'C', 'H', 'B', '1'}, 2378131.5, 16, 1e-4, 9200, 16, 6};

}  // namespace quorva::ephemeris
