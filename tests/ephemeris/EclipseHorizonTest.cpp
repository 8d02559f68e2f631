// SPDX-License-Identifier: GPL-3.0-or-later
// Eclipses over the observer's own horizon: a contact behind the hills is down, and the body's
// set over them cuts the eclipse where it sinks below their line.

#include "ephemeris/EclipseHorizon.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorva::ephemeris {
namespace {

constexpr double kCutToleranceSeconds = 20;  // refraction formulas at 15° differ by a few tenths of an arcminute

TEST(EclipseHorizonTest, ContactsBehindAFifteenDegreeHorizonAreDownAndTheMoonSetsOverIt) {
    // The total lunar eclipse of 14 March 2025 from New York (40.7143N 74.0060W): on the level
    // horizon all of it is up, P4 with the Moon 13.8° high.
    const Observer newYork{40.7143, -74.006, 0};
    std::vector<EclipseEntry> entries =
        FindEclipses(MidnightUtc(2025, 3, 13), MidnightUtc(2025, 3, 15), newYork, EclipseBodies::Lunar);
    ASSERT_EQ(entries.size(), 1u);
    EclipseEntry& entry = entries.front();
    ASSERT_TRUE(entry.lunar && entry.lunar->local);
    for (const SkyPoint& point : entry.lunar->local->contacts) EXPECT_TRUE(point.up);
    EXPECT_TRUE(entry.lunar->local->visibility.cuts.empty());

    Horizon hills;
    hills.profile = HorizonProfile({{0, 15}});
    SeeOverHorizon(entry, newYork, hills);
    const LunarView& view = *entry.lunar->local;
    // A contact is down where the Moon's upper limb stands under the hills' 15°.
    for (const SkyPoint& point : view.contacts) {
        SCOPED_TRACE(point.elevation);
        EXPECT_EQ(point.up, point.elevation + 0.25 > 15);
    }
    EXPECT_FALSE(view.contacts.back().up);  // P4, the Moon 13.8° high
    EXPECT_TRUE(view.visibility.any);
    ASSERT_EQ(view.visibility.cuts.size(), 1u);
    EXPECT_FALSE(view.visibility.cuts.front().rising);
    // Compare with: astronomy-engine 2.1.19 (npm), Horizon(..., 'normal') of the topocentric
    // Moon: its refracted upper limb at 15° at 09:54:44.5 UTC.
    const JulianDate expected = MidnightUtc(2025, 3, 14).Plus((9 * 3600 + 54 * 60 + 44.5) / 86400);
    EXPECT_NEAR(DaysBetween(expected, view.visibility.cuts.front().utc) * 86400, 0, kCutToleranceSeconds);

    // A horizon above the whole eclipse hides it.
    Horizon wall;
    wall.profile = HorizonProfile({{0, 60}});
    SeeOverHorizon(entry, newYork, wall);
    EXPECT_FALSE(entry.Visible());
    for (const SkyPoint& point : entry.lunar->local->contacts) EXPECT_FALSE(point.up);
}

}  // namespace
}  // namespace quorva::ephemeris
