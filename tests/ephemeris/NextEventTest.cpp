// SPDX-License-Identifier: GPL-3.0-or-later
// The next event however far ahead, the Moon's distance, libration, age and apsides, against
// published values and an independent library.

#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/MoonPlanning.h"
#include "ephemeris/NextEvent.h"
#include "ephemeris/SkyTime.h"

namespace quorva::ephemeris {
namespace {

constexpr double kMinuteDays = 1.0 / 1440;

JulianDate Utc(int year, int month, int day, int hour = 0, int minute = 0, double second = 0) {
    return MidnightUtc(year, month, day).Plus((hour * 3600 + minute * 60 + second) / 86400);
}

NextTarget DayTarget(EventKind kind) {
    NextTarget target;
    target.family = NextTarget::Family::Day;
    target.day = kind;
    return target;
}

TEST(NextEventTest, TheEndOfAPolarNightOrDayWeeksAhead) {
    struct Case {
        const char* name;
        Observer observer;
        EventKind kind;
        JulianDate after, expected;
    };
    // Compare with: astronomy-engine 2.1.19 SearchRiseSet (the Sun's upper limb, standard
    // refraction): Utqiagvik's first sunrise 2023-01-23T22:03:49Z, the local date the 23rd as
    // the National Weather Service announces it; McMurdo Station's first sunset after the
    // midnight Sun 2023-02-19T12:45:02Z.
    const Case cases[] = {
        {"Utqiagvik sunrise",
         {71.29, -156.79, 0},
         EventKind::Sunrise,
         Utc(2022, 11, 19, 9),
         Utc(2023, 1, 23, 22, 3, 49)},
        {"Utqiagvik sunset",
         {71.29, -156.79, 0},
         EventKind::Sunset,
         Utc(2022, 11, 17, 9),
         Utc(2022, 11, 17, 23, 0, 57)},
        {"McMurdo sunset", {-77.85, 166.67, 0}, EventKind::Sunset, Utc(2022, 11, 1), Utc(2023, 2, 19, 12, 45, 2)},
    };
    const JulianDate until = Utc(2200, 12, 31);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Occurrence> found = FindNextEvents(DayTarget(c.kind), c.after, until, c.observer, 2);
        ASSERT_EQ(found.size(), 2u);
        // The libraries differ in refraction near a grazing horizon by a minute or two.
        EXPECT_NEAR(DaysBetween(c.expected, found[0].utc), 0, 3 * kMinuteDays);
        EXPECT_GT(DaysBetween(found[0].utc, found[1].utc), 0.5);
        EXPECT_LT(DaysBetween(found[0].utc, found[1].utc), 1.5);
    }
}

TEST(NextEventTest, StopsAtTheEndOfTheRangeAndStartsStrictlyAfter) {
    const Observer paris{48.8566, 2.3522, 0};
    // Four days hold four sunsets at most, then the range ends.
    const std::vector<Occurrence> few =
        FindNextEvents(DayTarget(EventKind::Sunset), Utc(2024, 6, 1), Utc(2024, 6, 5), paris, 10);
    EXPECT_EQ(few.size(), 4u);
    // Starting at a found sunset gives the one after it.
    const std::vector<Occurrence> next =
        FindNextEvents(DayTarget(EventKind::Sunset), few[1].utc, Utc(2024, 6, 5), paris, 1);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_DOUBLE_EQ(next[0].utc.Sum(), few[2].utc.Sum());
}

TEST(NextEventTest, QuartersAndEclipsesFarAhead) {
    const Observer sydney{-33.8688, 151.2093, 0};
    NextTarget full;
    full.family = NextTarget::Family::Quarter;
    full.quarter = Quarter::Full;
    // Compare with: the Astronomical Applications Department's phases of the Moon, 2024:
    // full Moons 25 January 17:54, 24 February 12:30 UT.
    const std::vector<Occurrence> fulls = FindNextEvents(full, Utc(2024, 1, 1), Utc(2200, 12, 31), sydney, 2);
    ASSERT_EQ(fulls.size(), 2u);
    EXPECT_NEAR(DaysBetween(Utc(2024, 1, 25, 17, 54), fulls[0].utc), 0, kMinuteDays);
    EXPECT_NEAR(DaysBetween(Utc(2024, 2, 24, 12, 30), fulls[1].utc), 0, kMinuteDays);

    NextTarget lunar;
    lunar.family = NextTarget::Family::Eclipse;
    lunar.eclipses = EclipseBodies::Lunar;
    // Compare with: the Five Millennium Canon of Lunar Eclipses: the eclipse of 2022 May 16
    // (P1 01:32, P4 06:50 UT) falls in Tokyo's afternoon, the full Moon below the horizon;
    // that of 2022 November 8 (greatest 10:59:08 UT) in its evening.
    const Observer tokyo{35.6762, 139.6503, 0};
    const std::vector<Occurrence> eclipses = FindNextEvents(lunar, Utc(2022, 1, 1), Utc(2200, 12, 31), tokyo, 1);
    ASSERT_EQ(eclipses.size(), 1u);
    ASSERT_TRUE(eclipses[0].eclipse && eclipses[0].eclipse->lunar);
    EXPECT_NEAR(DaysBetween(Utc(2022, 11, 8, 10, 59, 8), eclipses[0].utc), 0, kMinuteDays);
}

TEST(MoonPlanningTest, ApsidesAgainstTheJplEphemeris) {
    struct Case {
        ApsisKind kind;
        JulianDate utc;
        double km;
    };
    // Compare with: JPL's DE405 (Debian's casacore-data-jpl-de405), through
    // scripts/de405-moon-events --from 2022-01-01 --to 2023-01-01 (UTC, centre to centre, the
    // geometric distance; 27 apsides, all within 0.6 s and 23 m of the engine's).
    const Case cases[] = {
        {ApsisKind::Perigee, Utc(2022, 1, 1, 22, 55, 31.037), 358032.558},
        {ApsisKind::Apogee, Utc(2022, 1, 14, 9, 25, 58.581), 405804.853},
        {ApsisKind::Perigee, Utc(2022, 1, 30, 7, 11, 2.131), 362251.770},
        {ApsisKind::Apogee, Utc(2022, 2, 11, 2, 37, 10.230), 404896.550},
        {ApsisKind::Perigee, Utc(2022, 6, 14, 23, 23, 27.528), 357432.471},
        {ApsisKind::Apogee, Utc(2022, 6, 29, 6, 8, 5.594), 406580.104},
        {ApsisKind::Perigee, Utc(2022, 7, 13, 9, 5, 32.694), 357263.701},
        {ApsisKind::Apogee, Utc(2022, 10, 17, 10, 20, 19.861), 404327.832},
        {ApsisKind::Perigee, Utc(2022, 12, 24, 8, 26, 49.244), 358270.156},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << ApsisName(c.kind) << " " << c.km);
        const SkyTrack track(c.utc.Plus(-1.5), 3);
        const std::vector<ApsisEvent> found = FindApsides(track, c.utc.Plus(-1), c.utc.Plus(1));
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].kind, c.kind);
        // The full lunar theory against DE405: a few seconds and 0.1 km at most (the series'
        // Moon was 14 minutes and 39 km off). A wrong extreme or step would be off by hours and
        // thousands of km.
        EXPECT_NEAR(found[0].distanceKm, c.km, 0.1);
        EXPECT_NEAR(DaysBetween(c.utc, found[0].utc) * 86400, 0, 5);
    }
}

TEST(MoonPlanningTest, TheSupermoonsOfAYear) {
    NextTarget full;
    full.family = NextTarget::Family::Quarter;
    full.quarter = Quarter::Full;
    const std::vector<Occurrence> fulls = FindNextEvents(full, Utc(2024, 1, 1), Utc(2025, 1, 1), {0, 0, 0}, 20);
    ASSERT_EQ(fulls.size(), 12u);
    // Compare with: the supermoons of 2024 as NASA and the almanacs announced them: the full
    // Moons of 19 August, 18 September, 17 October and 15 November, and no other.
    for (const Occurrence& occurrence : fulls) {
        const UtcCalendar day = ToCalendar(occurrence.utc);
        SCOPED_TRACE(testing::Message() << day.month << "-" << day.day);
        EXPECT_EQ(IsSupermoon(occurrence.utc), day.month >= 8 && day.month <= 11);
    }
}

TEST(MoonPlanningTest, OpticalLibrationOfMeeusExample) {
    // Compare with: Meeus, Astronomical Algorithms, 2nd ed., example 53.a, 1992 April 12 at
    // 0h TD: λ = 133.167269°, β = −3.229127°, Δψ = 0.004610°; l′ = −1.206°, b′ = +4.194°.
    const JulianDate tt = MidnightUtc(1992, 4, 12);
    const Libration formula = OpticalLibration(133.167269, -3.229127, 0.004610, tt);
    EXPECT_NEAR(formula.longitude, -1.206, 0.0006);
    EXPECT_NEAR(formula.latitude, 4.194, 0.0006);

    // The same from the engine's own Moon; its λ and β differ from Meeus's by a few arcseconds.
    const JulianDate utc = tt.Plus(-TtMinusUtcSeconds(tt) / 86400);
    const MoonPlanning plan = PlanMoon(ComputeNode(utc), utc, Site({0, 0, 0}));
    EXPECT_NEAR(plan.libration.longitude, -1.206, 0.005);
    EXPECT_NEAR(plan.libration.latitude, 4.194, 0.005);
    // Example 47.a: Δ = 368 409.7 km at that instant.
    EXPECT_NEAR(plan.geocentricKm, 368409.7, 5);
}

TEST(MoonPlanningTest, DistanceDiameterAndAge) {
    // Seen from the sub-lunar point the Moon is an Earth radius nearer than from the centre.
    const JulianDate utc = Utc(2024, 3, 10, 9, 0);
    const SkyState sky = ComputeSky(utc, {0, 0, 0});
    const double subLunarLongitude = std::remainder(-sky.moon.hourAngle, 360.0);
    const Site below({sky.moon.declination, subLunarLongitude, 0});
    const MoonPlanning plan = PlanMoon(ComputeNode(utc), utc, below);
    EXPECT_NEAR(plan.geocentricKm - plan.topocentricKm, 6378, 25);
    // The Moon's radius 1737.4 km over the distance, as an angle.
    EXPECT_NEAR(plan.apparentDiameter, 2 * std::asin(1737.4 / plan.topocentricKm) * 180 / M_PI, 0.0005);

    // Compare with: the Astronomical Applications Department's phases of the Moon, 2024:
    // new Moon 10 March 09:00 UT, 8 April 18:21 UT.
    EXPECT_NEAR(MoonAgeDays(Utc(2024, 3, 10, 9, 10)), 10.0 / 1440, kMinuteDays);
    EXPECT_NEAR(MoonAgeDays(Utc(2024, 4, 8, 18, 20)), DaysBetween(Utc(2024, 3, 10, 9, 0), Utc(2024, 4, 8, 18, 20)),
                kMinuteDays);
    EXPECT_NEAR(MoonAgeDays(Utc(2024, 4, 8, 18, 30)), 9.0 / 1440, kMinuteDays);
}

}  // namespace
}  // namespace quorva::ephemeris
