// SPDX-License-Identifier: GPL-3.0-or-later
// The horizon an observer really has: the profile's reading and refusals, the dip of the sea
// horizon, and the visible rise and set over a raised horizon.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "clock/ZoneRule.h"
#include "ephemeris/Almanac.h"
#include "ephemeris/Horizon.h"

namespace quorva::ephemeris {
namespace {

TEST(HorizonProfileTest, InterpolatedBetweenPointsAndAcrossNorth) {
    const auto parsed = ParseHorizonProfile("azimuth,altitude\n# a ridge in the east\n10,2\n90,6\n180,0\n350,4\n");
    ASSERT_TRUE(std::holds_alternative<HorizonProfile>(parsed));
    const HorizonProfile& profile = std::get<HorizonProfile>(parsed);
    struct Case { double azimuth, expected; };
    // Halfway along each segment; across north from 350° (4) to 10° (2) over 20°.
    for (const Case& c : {Case{50, 4}, Case{90, 6}, Case{135, 3}, Case{0, 3}, Case{360, 3}, Case{355, 3.5},
                          Case{5, 2.5}, Case{-5, 3.5}, Case{265, 2}}) {
        SCOPED_TRACE(c.azimuth);
        EXPECT_NEAR(profile.AltitudeAt(c.azimuth), c.expected, 1e-12);
    }
}

TEST(HorizonProfileTest, MalformedProfilesAreRefusedWithTheirLine) {
    struct Case { const char* text; int line; const char* reason; };
    for (const Case& c : {Case{"0,1\n10,x\n", 2, "expected two numbers"},
                          Case{"azimuth,altitude\nnorth,1\n", 2, "expected two numbers"},
                          Case{"0,1\n10,2\n5,3\n", 3, "azimuth not above"},
                          Case{"0,1\n10,2\n10,3\n", 3, "azimuth not above"},
                          Case{"0,1\n361,2\n", 2, "azimuth outside 0 to 360"},
                          Case{"-1,2\n", 1, "azimuth outside 0 to 360"},
                          Case{"0,1\n\n# note\n20,-6\n", 4, "altitude outside -5 to 90"},
                          Case{"0,91\n", 1, "altitude outside -5 to 90"},
                          Case{"0,1,2\n", 1, "expected two numbers"},
                          Case{"0,nan\n", 1, "expected two numbers"},
                          Case{"# nothing\n\n", 2, "no points"}}) {
        SCOPED_TRACE(c.text);
        const auto parsed = ParseHorizonProfile(c.text);
        ASSERT_TRUE(std::holds_alternative<HorizonRefusal>(parsed));
        EXPECT_EQ(std::get<HorizonRefusal>(parsed).line, c.line);
        EXPECT_NE(std::get<HorizonRefusal>(parsed).reason.find(c.reason), std::string::npos)
            << std::get<HorizonRefusal>(parsed).reason;
    }
}

// Compare with: the Nautical Almanac's dip table (dip = 1.76′ √h, h in metres): 2 m 2.5′,
// 10 m 5.6′, 100 m 17.6′.
TEST(HorizonDipTest, TheNauticalAlmanacsDip) {
    struct Case { double metres, arcminutes; };
    for (const Case& c : {Case{0, 0}, Case{2, 2.5}, Case{10, 5.6}, Case{100, 17.6}}) {
        SCOPED_TRACE(c.metres);
        EXPECT_NEAR(HorizonDipDegrees(c.metres) * 60, c.arcminutes, 0.05);
    }
}

AlmanacDay EquatorDay(const LightRequest& request) {
    // On the equator at the March equinox the Sun rises straight up, 15° an hour.
    const FixedZone utc(0);
    return ComputeAlmanac({0, 0, 0}, utc, {2027, 3, 20}, {2027, 3, 20}, request).front();
}

TEST(VisibleRiseSetTest, AProfileFiveDegreesHighLiftsSunriseByTheTimeTheSunTakesToClimb) {
    // By hand: the official sunrise has the centre at −50′; over a 5° horizon the upper limb
    // appears when the centre's geometric altitude is 5° − 9.9′ (refraction at 5°, refraction
    // tables) − 16′ = 274.1′ above the level: 324.1′ higher, at 15′ a minute 21.6 minutes later.
    // The same at sunset, earlier.
    LightRequest request;
    auto horizon = std::make_shared<Horizon>();
    horizon->profile = HorizonProfile({{0, 5}});
    request.horizon = horizon;
    const AlmanacDay day = EquatorDay(request);
    ASSERT_TRUE(day.light.visible.has_value());
    ASSERT_EQ(day.light.visible->sun.rising.size(), 1u);
    ASSERT_EQ(day.light.visible->sun.setting.size(), 1u);
    const double liftMinutes =
        DaysBetween(day.events.Of(EventKind::Sunrise).front().utc, day.light.visible->sun.rising.front().utc) * 1440;
    const double dropMinutes =
        DaysBetween(day.light.visible->sun.setting.front().utc, day.events.Of(EventKind::Sunset).front().utc) * 1440;
    EXPECT_NEAR(liftMinutes, 21.6, 0.2);
    EXPECT_NEAR(dropMinutes, 21.6, 0.2);
    // Where the Sun stands when it clears the horizon: its apparent centre a semidiameter below 5°.
    EXPECT_NEAR(day.light.visible->sun.rising.front().elevation, 5 - 16.0 / 60, 0.01);
}

TEST(VisibleRiseSetTest, FromAHeightTheSeaHorizonShowsTheSunEarlier) {
    // 100 m above the sea: the horizon 17.6′ below the level and more refraction there; the
    // Sun rises earlier and sets later than the official times, by about a minute and a half.
    LightRequest request;
    auto horizon = std::make_shared<Horizon>();
    horizon->eyeHeightMetres = 100;
    request.horizon = horizon;
    const AlmanacDay day = EquatorDay(request);
    ASSERT_TRUE(day.light.visible.has_value());
    const double earlier =
        DaysBetween(day.light.visible->sun.rising.front().utc, day.events.Of(EventKind::Sunrise).front().utc) * 1440;
    EXPECT_GT(earlier, 17.6 / 15);
    EXPECT_LT(earlier, 2.5);
    // No horizon asked for: no visible times.
    EXPECT_FALSE(EquatorDay({}).light.visible.has_value());
}

TEST(VisibleLightTest, GoldenHourStartsWhereTheSunClearsTheHillAndAHighHillHidesIt) {
    // By hand, on the equator at the equinox (the Sun straight up and down at 15′ a minute):
    // over a 3° eastern hill the upper limb clears it at the geometric 3° − 14.4′ (refraction at
    // 3°) − 16′ = 2.49°, before the band's top (+6°): the visible morning golden hour runs from
    // that instant to the official one's end. An 8° western ridge stands above +6°: the Sun
    // leaves its direct light while still above the band, so no evening golden hour is seen.
    // The blue hour, the Sun below −4°, lies wholly under both: seen as the official one.
    LightRequest request;
    auto horizon = std::make_shared<Horizon>();
    horizon->profile = HorizonProfile({{0, 3}, {170, 3}, {190, 8}, {350, 8}});
    request.horizon = horizon;
    const AlmanacDay day = EquatorDay(request);
    ASSERT_TRUE(day.light.visible.has_value());
    const VisibleRiseSet& visible = *day.light.visible;
    ASSERT_EQ(visible.golden.size(), 1u);
    ASSERT_EQ(day.light.golden.size(), 2u);
    const LightWindow& morning = visible.golden.front();
    EXPECT_EQ(morning.part, WindowPart::Morning);
    ASSERT_TRUE(morning.start && morning.end && day.light.golden.front().start);
    EXPECT_EQ(morning.start->Sum(), visible.sun.rising.front().utc.Sum());
    EXPECT_EQ(morning.end->Sum(), day.light.golden.front().end->Sum());
    // From −4° to 2.49° at 15′ a minute: 25.96 minutes of the official window go unseen.
    EXPECT_NEAR(DaysBetween(*day.light.golden.front().start, *morning.start) * 1440, (4 + 2.49) * 4, 0.2);
    ASSERT_EQ(visible.blue.size(), day.light.blue.size());
    for (std::size_t k = 0; k < visible.blue.size(); ++k) {
        EXPECT_EQ(visible.blue[k].start->Sum(), day.light.blue[k].start->Sum());
        EXPECT_EQ(visible.blue[k].end->Sum(), day.light.blue[k].end->Sum());
    }
}

}  // namespace
}  // namespace quorva::ephemeris
