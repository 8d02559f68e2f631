// SPDX-License-Identifier: GPL-3.0-or-later
#include "moonview/MoonGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "settings/AppSettings.h"

namespace quorva {
namespace {

// Checks the geometry behind the moon pictures: where the eight views sit, how phase and tilt
// choose the terminator's start angle and the fill seed, and which points the terminator passes
// through. SeedOf works out the expected seeds independently, and both the table test and the sky
// test compare against it. The terminator test turns points back by the tilt, so that they can be
// checked against a plain ellipse. The last test covers the text lines built from the settings.
// Angles are in degrees and become radians through this constant.
constexpr double kDegToRad = 0.017453292;

TEST(MoonGeometryTest, ViewsGoClockwiseAroundTheFreeCentreFromTheTopMiddle) {
    const ViewOffset expected[8] = {{0.333, 0.667}, {0.667, 0.667}, {0.667, 0.333}, {0.667, 0},
                                    {0.333, 0},     {0, 0},         {0, 0.333},     {0, 0.667}};
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(ViewOffsetFraction(i), expected[i]) << "view " << i + 1;
        EXPECT_FALSE(ViewOffsetFraction(i) == (ViewOffset{0.333, 0.333})) << "the centre stays free";
    }
}

// The expected seed is either the disc's centre or a point on one side of it, across the line of
// the cusps.
enum class Seed { Centre, P1, P2 };

PlanePoint SeedOf(Seed seed, float phase, float tilt) {
    // b is the terminator's half width and m lies midway between it and the radius 0.25, so the
    // seed falls between terminator and rim. At phase -60, b = 0.125 and m = 0.1875; with tilt 0
    // the two side seeds are (0.5, 0.4125) and (0.5, 0.7875).
    const double b = std::abs(std::cos(phase * kDegToRad) * 0.25), m = (0.25 + b) / 2, t = tilt * kDegToRad;
    switch (seed) {
        case Seed::P1: return {0.5 + m * std::sin(t), 0.6 - m * std::cos(t)};
        case Seed::P2: return {0.5 - m * std::sin(t), 0.6 + m * std::cos(t)};
        case Seed::Centre: break;
    }
    return {0.5, 0.6};
}

// The phase and tilt table, row by row and at its edges, with the near-quarter seeds.
TEST(MoonGeometryTest, TheTableChoosesStartAngleAndSeed) {
    struct Case {
        float phase, tilt, start;
        Seed seed;
    };
    // Near a quarter the terminator runs almost through the centre, so a seed there could hit the
    // line; that is why -94 has a side seed and -96 the centre. Tilt 0 goes with the positive
    // tilts. Between -90 and -84 at tilt 20 the start angle flips while the seed stays, as the arc
    // changes the side it bulges to.
    const Case cases[] = {
        {-150, -20, 0, Seed::Centre},  {-150, 20, 180, Seed::Centre}, {-180, 20, 180, Seed::Centre},
        {-90, 20, 180, Seed::P2},      {-90, -20, 0, Seed::P1},       {-94, 0, 180, Seed::P2},
        {-96, 20, 180, Seed::Centre},  {-84, 20, 0, Seed::P2},        {-60, -20, 180, Seed::P1},
        {-60, 20, 0, Seed::P2},        {0, -20, 0, Seed::P2},         {0, 20, 180, Seed::P1},
        {60, -20, 0, Seed::P2},        {60, 20, 180, Seed::P1},       {150, -20, 180, Seed::Centre},
        {150, 20, 0, Seed::Centre},    {180, 20, 0, Seed::Centre},    {96, 20, 0, Seed::Centre},
        // A waning quarter seeds beside the centre as the waxing one does.
        {90, 20, 0, Seed::P1},         {92, -20, 180, Seed::P2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << " tilt " << c.tilt);
        const DiscDrawing d = TableDiscDrawing(c.phase, c.tilt);
        EXPECT_EQ(d.startAngle, c.start);
        const PlanePoint seed = SeedOf(c.seed, c.phase, c.tilt);
        EXPECT_NEAR(d.seed.x, seed.x, 1e-9);
        EXPECT_NEAR(d.seed.y, seed.y, 1e-9);
        // The tolerance is tight enough to depend on the rounded degree constant: a full-precision
        // one would move b at phase 150 by about 1e-8.
        EXPECT_NEAR(d.b, std::abs(std::cos(c.phase * kDegToRad) * 0.25), 1e-9);
    }
}

TEST(MoonGeometryTest, TheSkyTurnsTheTableOnlyWhenItLightsTheSideAwayFromTheSun) {
    // Waxing crescent, tilt −30: the table lights P2's side, toward 60°.
    const DiscDrawing same = ChooseDiscDrawing(-120, -30, 50);
    EXPECT_FALSE(same.changedForSky);
    EXPECT_EQ(same.startAngle, 0);
    // 250 is 170 degrees from the table's 60, so the lit side turns by 180 to 240, just 10 degrees
    // away.
    const DiscDrawing turned = ChooseDiscDrawing(-120, -30, 250);
    EXPECT_TRUE(turned.changedForSky);
    EXPECT_EQ(turned.startAngle, 180);
    EXPECT_FLOAT_EQ(turned.litSideDirection, 240);
    // A crescent is seeded from the centre, which the turn leaves in place.
    EXPECT_EQ(turned.seed, (PlanePoint{0.5, 0.6}));
    // Gibbous: the seed moves to the other side with the lit part.
    const DiscDrawing gibbous = ChooseDiscDrawing(-60, -30, 250);
    EXPECT_EQ(gibbous.startAngle, 0);
    EXPECT_NEAR(gibbous.seed.x, SeedOf(Seed::P2, -60, -30).x, 1e-9);  // the table's seed is P1
    EXPECT_NEAR(gibbous.seed.y, SeedOf(Seed::P2, -60, -30).y, 1e-9);
    // An unknown direction keeps the table.
    EXPECT_FALSE(ChooseDiscDrawing(-60, -30, std::numeric_limits<float>::quiet_NaN()).changedForSky);
}

TEST(MoonGeometryTest, DiscAndFillDependOnThePhaseAlone) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(DiscIsDrawn(360));
    EXPECT_FALSE(DiscIsDrawn(999.9f));
    // NaN fails every ordered comparison, yet the disc must still be drawn while its fill is left
    // out, so the two conditions cannot be written in the same form.
    EXPECT_TRUE(DiscIsDrawn(nan));
    EXPECT_TRUE(DiscHasFill(-180));
    EXPECT_TRUE(DiscHasFill(180));
    EXPECT_FALSE(DiscHasFill(200));
    EXPECT_FALSE(DiscHasFill(nan));
}

TEST(MoonGeometryTest, TerminatorIsStubHalfEllipseStub) {
    const double a = 0.25, b = 0.1;
    const float tilt = 30;
    for (float start : {0.0f, 180.0f}) {
        SCOPED_TRACE(testing::Message() << "start " << start);
        const std::vector<PlanePoint> points = TerminatorPoints(0.5, 0.6, a, b, tilt, start, 25);
        // One outer stub end, 25 arc points and the other stub end.
        ASSERT_EQ(points.size(), 27u);  // 26 lines
        const double t = tilt * kDegToRad;
        // Back into the frame of the cusps: u along them, v across.
        const auto frame = [&](const PlanePoint& p) {
            const double x = p.x - 0.5, y = p.y - 0.6;
            return std::pair{x * std::cos(t) + y * std::sin(t), -x * std::sin(t) + y * std::cos(t)};
        };
        // Starting from 180 swaps the two ends and the bulge, so one sign serves both cases.
        const double side = start == 0 ? 1 : -1;
        // 0.2625 is 1.05 times the radius: the stubs run past the rim, so no gap is left at the
        // cusps for a fill to slip through.
        EXPECT_NEAR(frame(points.front()).first, side * 0.2625, 1e-6);
        EXPECT_NEAR(frame(points.front()).second, 0, 1e-6);
        EXPECT_NEAR(frame(points.back()).first, -side * 0.2625, 1e-6);
        EXPECT_NEAR(frame(points[1]).first, side * a, 1e-6);
        EXPECT_NEAR(frame(points[25]).first, -side * a, 1e-6);
        for (std::size_t k = 1; k <= 25; ++k) {
            const auto [u, v] = frame(points[k]);
            // Looser than the other checks because dividing by b * b magnifies errors: 1e-6 in v
            // at v = 0.1 already becomes 2e-5.
            EXPECT_NEAR(u * u / (a * a) + v * v / (b * b), 1, 1e-4) << "point " << k;
        }
        // The middle of the arc bulges toward P2 (v > 0) from 0, toward P1 from 180.
        EXPECT_NEAR(frame(points[13]).second, side * b, 1e-6);
    }
}

TEST(MoonGeometryTest, DatePositionAndTimeTexts) {
    AppSettings settings;
    settings.timeOfDay.day = 15;
    settings.timeOfDay.month = 3;
    settings.timeOfDay.yearText = "1994";
    EXPECT_EQ(DateLine(settings), "15 Mar 1994");
    settings.timeOfDay.day = 5;
    // A one-digit day is padded with a space, keeping the line the same length.
    EXPECT_EQ(DateLine(settings), " 5 Mar 1994");
    // Nothing has set the observer yet, so this line depends on the defaults in AppSettings.
    EXPECT_EQ(PositionLine(settings), "   32.32 N  106.78 W");
    settings.observer.latitude = -33.87f;
    settings.observer.latitudeHemisphere = "S";
    settings.observer.longitude = 151.21f;
    settings.observer.longitudeHemisphere = "E";
    // The minus sign is dropped; the hemisphere letter comes from its own setting and is not
    // derived from the sign.
    EXPECT_EQ(PositionLine(settings), "   33.87 S  151.21 E");
    // Labels are right-aligned in four characters, and zero still shows a digit.
    EXPECT_EQ(TimeLabel(0), "   0");
    EXPECT_EQ(TimeLabel(300), " 300");
    EXPECT_EQ(TimeLabel(2100), "2100");
}

}  // namespace
}  // namespace quorva
