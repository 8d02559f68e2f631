// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon's Chebyshev table against the full series it was fitted to (libnova, called here
// directly): places and velocities at instants drawn over the whole span, at the joins of its
// segments, and the series' own answer past its ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include <erfam.h>

#include "ephemeris/LunarTheory.h"

namespace quorva::ephemeris {
namespace {

namespace table = lunar_table;

constexpr double kKmPerAu = ERFA_DAU / 1000;

struct Error {
    double arcseconds = 0, km = 0;
};
Error ErrorOf(const Vector& a, const Vector& b) {
    const double angle = std::atan2(Norm(Cross(a, b)), Dot(a, b));
    return {angle / ERFA_DAS2R, std::fabs(Norm(a) - Norm(b)) * kKmPerAu};
}

TEST(LunarTableTest, FollowsTheFullSeriesOverItsSpan) {
    // 400 instants drawn over 1799–2202, and both sides of five joins between segments.
    std::mt19937_64 random(25);
    const double span = table::kSegments * table::kSegmentDays;
    std::uniform_real_distribution<double> days(0, span);
    std::vector<JulianDate> instants;
    for (int i = 0; i < 400; ++i) instants.push_back({table::kFirstTtJd, days(random)});
    for (const double join : {1.0, 1000.0, 4567.0, 7000.0, table::kSegments - 1.0})
        for (const double side : {-1e-7, 1e-7})
            instants.push_back({table::kFirstTtJd, join * table::kSegmentDays + side});

    double worstAngle = 0, worstKm = 0, worstSpeed = 0;
    for (const JulianDate& tt : instants) {
        const MoonState fast = PreciseMoonGcrs(tt);
        const Error e = ErrorOf(fast.position, SeriesMoonGcrs(tt));
        worstAngle = std::max(worstAngle, e.arcseconds);
        worstKm = std::max(worstKm, e.km);
        // The derivative against the series' central difference over ±1 minute (its own error
        // there is a few mm/s).
        const double h = 1.0 / 1440;
        const Vector slope = Scale(Sub(SeriesMoonGcrs(tt.Plus(h)), SeriesMoonGcrs(tt.Plus(-h))), 1 / (2 * h));
        worstSpeed = std::max(worstSpeed, Norm(Sub(fast.velocity, slope)) * kKmPerAu / 86400);
    }
    // The bounds LunarTheory.h states: 0.0001″ in direction, 0.2 m in distance (measured here:
    // 0.00004″, 0.07 m); the velocity within 1 mm/s of the Moon's 1 km/s.
    EXPECT_LT(worstAngle, 0.0001);
    EXPECT_LT(worstKm, 0.0002);
    EXPECT_LT(worstSpeed, 1e-6);
}

TEST(LunarTableTest, PastItsEndsTheSeriesAnswers) {
    for (const JulianDate& tt : {JulianDate{table::kFirstTtJd, -0.5},
                                 JulianDate{table::kFirstTtJd, table::kSegments * table::kSegmentDays + 0.5}}) {
        const MoonState moon = PreciseMoonGcrs(tt);
        const Vector series = SeriesMoonGcrs(tt);
        for (std::size_t c = 0; c < 3; ++c) EXPECT_EQ(moon.position[c], series[c]);
        EXPECT_NEAR(Norm(moon.velocity) * kKmPerAu / 86400, 1.0, 0.1);  // km/s
    }
}

}  // namespace
}  // namespace quorva::ephemeris
