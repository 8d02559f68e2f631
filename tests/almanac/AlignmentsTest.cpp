// SPDX-License-Identifier: GPL-3.0-or-later
// The alignment searches over made-up days: the azimuth window across north, the full Moon
// rising near sunset.

#include <gtest/gtest.h>

#include <vector>

#include "almanac/Alignments.h"

namespace quorva {
namespace {

using ephemeris::EventKind;

JulianDate At(int day, int hour, int minute) { return MidnightUtc(2024, 3, day).Plus((hour * 60 + minute) / 1440.0); }

TEST(AlignmentsTest, TheAzimuthWindowReachesAcrossNorth) {
    std::vector<ephemeris::AlmanacDay> days(1);
    days[0].events.Of(EventKind::Moonrise) = {{At(1, 2, 0), 358.5, 0}};
    days[0].events.Of(EventKind::Sunrise) = {{At(1, 6, 0), 3.0, 0}};
    days[0].events.Of(EventKind::Moonset) = {{At(1, 1, 0), 4.5, 0}};
    days[0].events.Of(EventKind::Sunset) = {{At(1, 18, 0), 180.0, 0}};
    const std::vector<Alignment> found = FindAzimuthAlignments(days, {1, 3});
    ASSERT_EQ(found.size(), 2u);
    // In time order, not in the order of the kinds.
    EXPECT_EQ(found[0].kind, EventKind::Moonrise);
    EXPECT_EQ(found[1].kind, EventKind::Sunrise);
    EXPECT_EQ(FindAzimuthAlignments(days, {180, 0.5}).size(), 1u);
    // One body's: the Moon's rise alone, the Sun's alone; the Moon never sets at 180°.
    const std::vector<Alignment> moon = FindAzimuthAlignments(days, {1, 3, false, true});
    ASSERT_EQ(moon.size(), 1u);
    EXPECT_EQ(moon[0].kind, EventKind::Moonrise);
    const std::vector<Alignment> sun = FindAzimuthAlignments(days, {1, 3, true, false});
    ASSERT_EQ(sun.size(), 1u);
    EXPECT_EQ(sun[0].kind, EventKind::Sunrise);
    EXPECT_TRUE(FindAzimuthAlignments(days, {180, 0.5, false, true}).empty());
}

TEST(AlignmentsTest, TheFullMoonRisingNearSunset) {
    std::vector<ephemeris::AlmanacDay> days(3);
    // Day 1: moonrise 15 min after sunset, full Moon 10 h later; day 2: 40 min after; day 3:
    // 5 min before sunset but the full Moon more than a day before.
    days[0].events.Of(EventKind::Sunset) = {{At(1, 18, 0), 270, 0}};
    days[0].events.Of(EventKind::Moonrise) = {{At(1, 18, 15), 90, 0}};
    days[0].quarters = {{ephemeris::Quarter::Full, At(2, 4, 15)}};
    days[1].events.Of(EventKind::Sunset) = {{At(2, 18, 0), 270, 0}};
    days[1].events.Of(EventKind::Moonrise) = {{At(2, 18, 40), 95, 0}};
    days[2].events.Of(EventKind::Sunset) = {{At(3, 18, 0), 270, 0}};
    days[2].events.Of(EventKind::Moonrise) = {{At(3, 17, 55), 100, 0}};
    const std::vector<Alignment> within20 = FindMoonWithSunset(days, 20);
    ASSERT_EQ(within20.size(), 1u);
    EXPECT_DOUBLE_EQ(within20[0].event.azimuth, 90);
    ASSERT_TRUE(within20[0].sunset);
    EXPECT_EQ(FindMoonWithSunset(days, 45).size(), 2u);
}

}  // namespace
}  // namespace quorva
