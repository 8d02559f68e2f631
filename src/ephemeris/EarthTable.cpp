// SPDX-License-Identifier: GPL-3.0-or-later
// The Earth's Chebyshev table (EarthTable.h) and its reader.

#include "ephemeris/EarthTable.h"

#include <cstddef>

#include <erfa.h>
#include <erfam.h>

#include "ephemeris/ChebyshevTable.h"

QUORVA_ASSEMBLE_TABLE(quorva_earth_table);

namespace quorva::ephemeris {

namespace {

constexpr const ChebyshevLayout& kLayout = kEarthTableLayout;
constexpr std::size_t kComponents = 6;
// EarthMotionAt sizes its two buffers by this count and reads components 0 to 5 by position, so a
// layout with another count must not compile.
static_assert(kEarthTableLayout.components == kComponents);
constexpr double kKmPerAu = ERFA_DAU / 1000;

}  // namespace

EarthMotion EarthMotionAt(const JulianDate& tt) {
    // Checked once, at the first call, and kept; a table that fails the check sends every later
    // call to eraEpv00 too.
    static const bool sound = ChebyshevTableIsSound(quorva_earth_table, quorva_earth_table_end, kLayout);
    EarthMotion motion;
    double km[kComponents], kmPerDay[kComponents];
    if (sound && EvaluateChebyshev(quorva_earth_table, kLayout, tt, km, kmPerDay)) {
        for (std::size_t c = 0; c < 3; ++c) {
            motion.heliocentric[c] = km[c] / kKmPerAu;
            motion.heliocentricVelocity[c] = kmPerDay[c] / kKmPerAu;
            // Earth from Sun (components 0 to 2) plus Sun from barycentre (3 to 5) gives the
            // Earth's velocity from the barycentre.
            motion.barycentricVelocity[c] = (kmPerDay[c] + kmPerDay[c + 3]) / kKmPerAu;
        }
        return motion;
    }
    double heliocentric[2][3], barycentric[2][3];
    // Row 0 of each result is the place, row 1 the velocity, already in au and au/day, hence no
    // scaling here.
    eraEpv00(tt.day, tt.fraction, heliocentric, barycentric);
    for (std::size_t c = 0; c < 3; ++c) {
        motion.heliocentric[c] = heliocentric[0][c];
        motion.heliocentricVelocity[c] = heliocentric[1][c];
        motion.barycentricVelocity[c] = barycentric[1][c];
    }
    return motion;
}

}  // namespace quorva::ephemeris
