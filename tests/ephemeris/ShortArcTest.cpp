// SPDX-License-Identifier: GPL-3.0-or-later
// The eclipse search's short arc against the full theory it stands in for: the Sun carried from
// one evaluation and the Moon in the middle instant's frame stay within a fraction of an
// arcsecond of their places computed afresh, over the ±0.75 day the search uses.

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

#include "ephemeris/SkyPositions.h"

namespace quorva::ephemeris {
namespace {

double ArcsecondsBetween(const Vector& a, const Vector& b) { return Angle(a, b) * 206264.806; }

TEST(ShortArcTest, SunAndMoonStayOnTheFullTheory) {
    double worstSun = 0, worstMoon = 0, worstSidereal = 0;
    for (const JulianDate middle : {MidnightUtc(1900, 3, 1).Plus(0.3), MidnightUtc(2000, 1, 6),
                                    MidnightUtc(2024, 4, 8).Plus(0.76), MidnightUtc(2099, 12, 20).Plus(0.5)}) {
        const ShortArc arc(middle);
        for (double days = -0.75; days <= 0.75; days += 0.125) {
            SCOPED_TRACE(testing::Message() << middle.Sum() << " + " << days);
            const JulianDate utc = middle.Plus(days);
            const double sun = ArcsecondsBetween(arc.Sun(days), ComputeSunOfDate(utc));
            const SkyNode full = ComputePreciseMoonNode(utc), moon = arc.MoonNode(days);
            const double moonArc = ArcsecondsBetween(moon.moon, full.moon);
            EXPECT_LT(sun, 0.2);
            // The frame of the middle instant: precession and nutation over the span turn the Sun
            // and the Moon alike, by a fraction of an arcsecond.
            EXPECT_LT(moonArc, 0.3);
            worstSun = std::fmax(worstSun, sun);
            worstMoon = std::fmax(worstMoon, moonArc);
            worstSidereal = std::fmax(worstSidereal, std::fabs(moon.siderealOffset - full.siderealOffset) * 206264.806);
        }
    }
    EXPECT_LT(worstSidereal, 0.3);
    std::cout << "short arc: Sun within " << worstSun << "\", Moon within " << worstMoon << "\", sidereal offset "
              << worstSidereal << "\"\n";
}

}  // namespace
}  // namespace quorva::ephemeris
