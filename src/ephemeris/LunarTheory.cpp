// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/LunarTheory.h"

#include <cmath>
#include <mutex>

#include <erfa.h>
#include <erfam.h>
#include <libnova/lunar.h>

namespace quorva::ephemeris {

Vector SeriesMoonGcrs(const JulianDate& tt) {
    ln_rect_posn ecliptic{};
    {
        // The library keeps the series' arguments in static storage: one caller at a time.
        static std::mutex libraryState;
        const std::lock_guard<std::mutex> lock(libraryState);
        // Precision 0 takes every term: libnova's truncation drops far more than it says.
        ln_get_lunar_geo_posn(tt.Sum(), &ecliptic, 0);
    }
    constexpr double kObliquityJ2000 = 84381.406 * ERFA_DAS2R;
    const double c = std::cos(kObliquityJ2000), s = std::sin(kObliquityJ2000);
    const double kmPerAu = ERFA_DAU / 1000;
    double meanJ2000[3] = {ecliptic.X / kmPerAu, (c * ecliptic.Y - s * ecliptic.Z) / kmPerAu,
                           (s * ecliptic.Y + c * ecliptic.Z) / kmPerAu};
    // The mean equator and equinox of J2000 from the GCRS is the frame bias: its transpose back.
    double bias[3][3], precession[3][3], both[3][3];
    eraBp00(tt.day, tt.fraction, bias, precession, both);
    double gcrs[3];
    eraTrxp(bias, meanJ2000, gcrs);
    return {gcrs[0], gcrs[1], gcrs[2]};
}

}  // namespace quorva::ephemeris
