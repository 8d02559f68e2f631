// SPDX-License-Identifier: GPL-3.0-or-later
// The Chebyshev tables against the series they were fitted to, called here directly: the Moon's
// against libnova's full ELP 2000-82B, the Earth's against ERFA's eraEpv00; places and velocities
// at instants drawn over the whole span, at the joins of segments, and the series' own answer
// past the ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include <erfa.h>
#include <erfam.h>

#include "ephemeris/EarthTable.h"
#include "ephemeris/LunarTheory.h"

namespace quorva::ephemeris {
namespace {

constexpr const ChebyshevLayout& kLunar = kLunarTableLayout;
constexpr const ChebyshevLayout& kEarth = kEarthTableLayout;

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
    const double span = kLunar.segments * kLunar.segmentDays;
    std::uniform_real_distribution<double> days(0, span);
    std::vector<JulianDate> instants;
    for (int i = 0; i < 400; ++i) instants.push_back({kLunar.firstTtJd, days(random)});
    for (const double join : {1.0, 1000.0, 4567.0, 7000.0, kLunar.segments - 1.0})
        for (const double side : {-1e-7, 1e-7})
            instants.push_back({kLunar.firstTtJd, join * kLunar.segmentDays + side});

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
    for (const JulianDate& tt : {JulianDate{kLunar.firstTtJd, -0.5},
                                 JulianDate{kLunar.firstTtJd, kLunar.segments * kLunar.segmentDays + 0.5}}) {
        const MoonState moon = PreciseMoonGcrs(tt);
        const Vector series = SeriesMoonGcrs(tt);
        for (std::size_t c = 0; c < 3; ++c) EXPECT_EQ(moon.position[c], series[c]);
        EXPECT_NEAR(Norm(moon.velocity) * kKmPerAu / 86400, 1.0, 0.1);  // km/s
    }
}

TEST(EarthTableTest, FollowsEraEpv00OverItsSpanAndIsEraEpv00PastIt) {
    // 400 instants drawn over 1799–2202, against the routine the table was fitted to.
    std::mt19937_64 random(26);
    const double span = kEarth.segments * kEarth.segmentDays;
    std::uniform_real_distribution<double> days(0, span);
    double worstKm = 0, worstHelioSpeed = 0, worstBaryspeed = 0;
    for (int i = 0; i < 400; ++i) {
        const JulianDate tt{kEarth.firstTtJd, days(random)};
        const EarthMotion fast = EarthMotionAt(tt);
        double h[2][3], b[2][3];
        eraEpv00(tt.day, tt.fraction, h, b);
        worstKm = std::max(worstKm, Norm(Sub(fast.heliocentric, {h[0][0], h[0][1], h[0][2]})) * kKmPerAu);
        worstHelioSpeed = std::max(
            worstHelioSpeed, Norm(Sub(fast.heliocentricVelocity, {h[1][0], h[1][1], h[1][2]})) * kKmPerAu / 86400);
        worstBaryspeed = std::max(
            worstBaryspeed, Norm(Sub(fast.barycentricVelocity, {b[1][0], b[1][1], b[1][2]})) * kKmPerAu / 86400);
    }
    // The bounds EarthTable.h states: 0.4 m (measured over 20,000 instants), 0.1 mm/s of the
    // Earth's 30 km/s.
    EXPECT_LT(worstKm, 0.0004);
    EXPECT_LT(worstHelioSpeed, 1e-7);
    EXPECT_LT(worstBaryspeed, 1e-7);

    const JulianDate past{kEarth.firstTtJd, span + 0.5};
    const EarthMotion beyond = EarthMotionAt(past);
    double h[2][3], b[2][3];
    eraEpv00(past.day, past.fraction, h, b);
    for (std::size_t c = 0; c < 3; ++c) {
        EXPECT_EQ(beyond.heliocentric[c], h[0][c]);
        EXPECT_EQ(beyond.barycentricVelocity[c], b[1][c]);
    }
}

}  // namespace
}  // namespace quorva::ephemeris
