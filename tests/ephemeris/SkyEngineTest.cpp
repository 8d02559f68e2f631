// SPDX-License-Identifier: GPL-3.0-or-later
// The precise engine on its own: time scales, interpolation, refraction, events and phases
// against published values and properties.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "ephemeris/Almanac.h"
#include "ephemeris/SkyEvents.h"
#include "ephemeris/SkyPositions.h"
#include "ephemeris/SkyTime.h"
#include "ephemeris/SkyTrack.h"

namespace quorva::ephemeris {
namespace {

constexpr double kArcsecond = 1.0 / 3600;
constexpr double kMinuteDays = 1.0 / 1440;

double Separation(const Vector& a, const Vector& b) {
    // Angle between two vectors in degrees, exact for tiny angles.
    const double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    const Vector cross{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    return std::atan2(std::sqrt(cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2]), dot) * 180 / M_PI;
}

TEST(SkyTimeTest, CalendarRoundTrip) {
    const JulianDate j2000 = MidnightUtc(2000, 1, 1).Plus(0.5);
    EXPECT_DOUBLE_EQ(j2000.Sum(), 2451545.0);
    const UtcCalendar back = ToCalendar(MidnightUtc(2024, 2, 29).Plus(0.75));
    EXPECT_EQ(back.year, 2024);
    EXPECT_EQ(back.month, 2);
    EXPECT_EQ(back.day, 29);
    EXPECT_NEAR(back.seconds, 64800, 1e-4);
}

TEST(SkyTrackTest, InterpolatedPlacesStayWithTheFullTheory) {
    const JulianDate start = MidnightUtc(1987, 4, 10);
    const SkyTrack track(start, 30);
    std::mt19937 engine(7);
    double worstSun = 0, worstMoon = 0, worstDistance = 0, worstSidereal = 0;
    for (int i = 0; i < 300; ++i) {
        const JulianDate utc = start.Plus(30.0 * static_cast<double>(engine()) / 4294967296.0);
        const SkyNode exact = ComputeNode(utc), interpolated = track.At(utc);
        worstSun = std::fmax(worstSun, Separation(exact.sun, interpolated.sun));
        worstMoon = std::fmax(worstMoon, Separation(exact.moon, interpolated.moon));
        const auto length = [](const Vector& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); };
        worstDistance = std::fmax(worstDistance, std::fabs(length(exact.moon) - length(interpolated.moon)) * 1.496e8);
        worstSidereal = std::fmax(worstSidereal, std::fabs(exact.siderealOffset - interpolated.siderealOffset));
    }
    EXPECT_LT(worstSun, 0.01 * kArcsecond);
    EXPECT_LT(worstMoon, 0.5 * kArcsecond);
    EXPECT_LT(worstDistance, 1.0);  // km
    EXPECT_LT(worstSidereal, 1e-9);
}

// Compare with: Bennett's refraction (Meeus, Astronomical Algorithms, ch. 16, eq. 16.3, 1010 hPa and
// 10 °C) by hand at the apparent altitudes: 34.5′ at the horizon, 5.4′ at 10°, 1.0′ at 45°, 0 at
// the zenith.
TEST(SkyRefractionTest, StandardAboveTheHorizonNoneBelow) {
    struct Case { double airless, expectedArcminutes, tolerance; };
    // Refraction tables at sea level and 10 °C: 34′ at the apparent horizon, 5.3′ at 10°, 1′ at 45°, none at
    // the zenith; nothing for a body whose refracted place is still below the horizon.
    for (const Case& c : {Case{-0.56, 34.3, 0.5}, Case{45, 1.0, 0.05}, Case{90, 0, 0.01}, Case{10, 5.3, 0.15},
                          Case{-0.7, 0, 0}, Case{-5, 0, 0}}) {
        SCOPED_TRACE(c.airless);
        EXPECT_NEAR(RefractionDegrees(c.airless) * 60, c.expectedArcminutes, c.tolerance);
    }
}

// Compare with: U.S. Naval Observatory, Dates of Primary Phases of the Moon for 2024
// (aa.usno.navy.mil/data/MoonPhases), UTC to the minute.
TEST(SkyQuarterTest, QuartersOfMarch2024AsPublished) {
    // Last quarter 3rd 15:23, new 10th 09:00, first quarter 17th 04:11, full 25th 07:00.
    const JulianDate start = MidnightUtc(2024, 3, 1);
    const SkyTrack track(start, 31);
    const std::vector<QuarterEvent> quarters = FindQuarters(track, start, start.Plus(31));
    struct Expected { Quarter quarter; int day, hour, minute; };
    const Expected expected[] = {{Quarter::Last, 3, 15, 23}, {Quarter::New, 10, 9, 0}, {Quarter::First, 17, 4, 11},
                                 {Quarter::Full, 25, 7, 0}};
    ASSERT_EQ(quarters.size(), std::size(expected));
    for (std::size_t i = 0; i < quarters.size(); ++i) {
        SCOPED_TRACE(QuarterName(expected[i].quarter));
        EXPECT_EQ(quarters[i].quarter, expected[i].quarter);
        const JulianDate published = MidnightUtc(2024, 3, expected[i].day).Plus((expected[i].hour * 60 + expected[i].minute) * kMinuteDays);
        // Published to the nearest minute: half a minute of rounding and two seconds of the theory.
        EXPECT_NEAR(DaysBetween(published, quarters[i].utc) * 86400, 0, 32);
    }
    EXPECT_EQ(PhaseName(45, {}), "Waxing Crescent");
    EXPECT_EQ(PhaseName(135, {}), "Waxing Gibbous");
    EXPECT_EQ(PhaseName(225, {}), "Waning Gibbous");
    EXPECT_EQ(PhaseName(315, {}), "Waning Crescent");
    EXPECT_EQ(PhaseName(179.9, {quarters[3]}), "Full Moon");
}

TEST(SkyQuarterTest, QuartersOfTheJplEphemerisToTheSecond) {
    struct Case {
        Quarter quarter;
        int year, month, day, hour, minute;
        double second;
    };
    // Compare with: JPL's DE405 (Debian's casacore-data-jpl-de405), through
    // scripts/de405-moon-events --from 2017-03-01 --to 2026-12-31 (UTC; 487 quarters, of which
    // these include the two furthest from the engine's while it took the ecliptic with the mean
    // obliquity alone, 1.7 s).
    const Case cases[] = {
        {Quarter::First, 2017, 3, 5, 11, 32, 21.173},  {Quarter::Full, 2018, 3, 2, 0, 51, 20.088},
        {Quarter::New, 2019, 3, 6, 16, 3, 58.287},     {Quarter::Last, 2020, 3, 16, 9, 34, 11.574},
        {Quarter::New, 2021, 3, 13, 10, 21, 9.744},    {Quarter::Last, 2022, 6, 21, 3, 10, 49.970},
        {Quarter::First, 2023, 5, 27, 15, 22, 17.484}, {Quarter::New, 2023, 8, 16, 9, 38, 11.263},
        {Quarter::Full, 2024, 3, 25, 7, 0, 19.656},    {Quarter::First, 2025, 4, 5, 2, 14, 41.146},
        {Quarter::Full, 2026, 4, 2, 2, 11, 58.011},    {Quarter::Last, 2026, 12, 30, 18, 59, 29.642},
    };
    for (const Case& c : cases) {
        const JulianDate expected =
            MidnightUtc(c.year, c.month, c.day).Plus(((c.hour * 60 + c.minute) * 60 + c.second) / 86400);
        SCOPED_TRACE(testing::Message() << QuarterName(c.quarter) << " " << c.year << "-" << c.month << "-" << c.day);
        const SkyTrack track(expected.Plus(-1.5), 3);
        const std::vector<QuarterEvent> found = FindQuarters(track, expected.Plus(-1), expected.Plus(1));
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].quarter, c.quarter);
        // The full lunar theory's 0.25″ against DE405 over these years is 0.5 s of the Moon's
        // motion (measured over all 487: 0.5 s median, 0.6 s at most); the series' own Moon was
        // 4 to 13 s off.
        EXPECT_NEAR(DaysBetween(expected, found[0].utc) * 86400, 0, 1.0);

        // Two spans that meet seconds after the quarter, where the series' track puts it
        // in the other: it is found once, in the span the refined instant falls in.
        const JulianDate cut = expected.Plus(3.0 / 86400);
        const std::vector<QuarterEvent> before = FindQuarters(track, expected.Plus(-1), cut);
        const std::vector<QuarterEvent> after = FindQuarters(track, cut, expected.Plus(1));
        EXPECT_EQ(before.size() + after.size(), 1u);
        EXPECT_EQ(before.size(), DaysBetween(found[0].utc, cut) > 0 ? 1u : 0u);
    }
}

// Compare with: U.S. Naval Observatory, Dates of Primary Phases of the Moon for 2024: first quarter
// 17 March 04:11, full Moon 25 March 07:00 UTC.
TEST(SkyMoonTest, LitFractionAndBrightLimbAtTheQuarters) {
    const Observer greenwich{51.48, 0, 0};
    // First quarter, 17 March 2024 04:11 UTC: half lit, the bright limb toward the Sun in the
    // west (position angle near 270°), the Moon east of the Sun.
    const SkyState first = ComputeSky(MidnightUtc(2024, 3, 17).Plus(251 * kMinuteDays), greenwich);
    EXPECT_NEAR(first.moonIlluminatedFraction, 0.5, 0.01);
    EXPECT_NEAR(first.moonPhaseAngle, 90, 1.2);
    EXPECT_NEAR(first.moonElongation, 90, 0.01);
    EXPECT_GT(first.moonBrightLimbAngle, 225);
    EXPECT_LT(first.moonBrightLimbAngle, 315);
    // Full Moon, 25 March 2024 07:00 UTC, with a penumbral eclipse: almost wholly lit.
    const SkyState full = ComputeSky(MidnightUtc(2024, 3, 25).Plus(420 * kMinuteDays), greenwich);
    EXPECT_GT(full.moonIlluminatedFraction, 0.999);
    // Between 356 500 and 406 700 km from the Earth's centre, less the observer's few thousand.
    EXPECT_GT(full.moon.distanceKm, 350000);
    EXPECT_LT(full.moon.distanceKm, 407000);
}

// Tromsø, 69.65° N: midnight Sun in June, polar night in December with civil twilight at noon.
TEST(SkyEventsTest, PolarDayAndNightAreToldApartAndTheNextSunriseIsFound) {
    const Observer tromso{69.65, 18.96, 0};
    const Site site(tromso);
    const auto day = [&](int year, int month, int d) {
        const JulianDate start = MidnightUtc(year, month, d).Plus(-1.0 / 24);
        const SkyTrack track(start.Plus(-0.5), 2);
        return FindDayEvents(track, site, start, start.Plus(1));
    };
    const DayEvents june = day(2024, 6, 21);
    EXPECT_EQ(june.sunAlways, Always::Up);
    EXPECT_TRUE(june.Of(EventKind::Sunrise).empty());
    EXPECT_TRUE(june.Of(EventKind::CivilDusk).empty());
    ASSERT_EQ(june.Of(EventKind::SunTransit).size(), 1u);
    // 90° − 69.65° + 23.44°, plus about 2′ of refraction.
    EXPECT_NEAR(june.Of(EventKind::SunTransit)[0].elevation, 43.79 + 0.03, 0.02);

    const DayEvents december = day(2024, 12, 21);
    EXPECT_EQ(december.sunAlways, Always::Down);
    EXPECT_TRUE(december.Of(EventKind::Sunset).empty());
    EXPECT_EQ(december.Of(EventKind::CivilDawn).size(), 1u);
    EXPECT_EQ(december.Of(EventKind::CivilDusk).size(), 1u);
    EXPECT_LT(DaysBetween(december.Of(EventKind::CivilDawn)[0].utc, december.Of(EventKind::SunTransit)[0].utc), 0.25);

    // Compare with: astronomy-engine 2.1.19 (npm), SearchRiseSet: the next sunrise at
    // 2025-01-15 10:24:33 UTC.
    const std::optional<SkyEvent> next = NextEvent(EventKind::Sunrise, MidnightUtc(2024, 12, 21), tromso);
    ASSERT_TRUE(next.has_value());
    EXPECT_NEAR(DaysBetween(MidnightUtc(2025, 1, 15).Plus((10 * 60 + 24.55) * kMinuteDays), next->utc) * 1440, 0, 1);
    EXPECT_FALSE(NextEvent(EventKind::Sunset, MidnightUtc(2024, 6, 1), Observer{89.9, 0, 0}, 60).has_value());
}

TEST(SkyEventsTest, EquatorAtTheEquinox) {
    // On the equator the Sun's centre passes −50′ about 3.3 minutes before 6:00 and after 18:00
    // local apparent time, at azimuths close to 90° and 270°, and transits near the zenith.
    const Observer equator{0, 0, 0};
    const JulianDate start = MidnightUtc(2024, 3, 20);
    const SkyTrack track(start.Plus(-0.5), 2);
    const DayEvents events = FindDayEvents(track, Site(equator), start, start.Plus(1));
    ASSERT_EQ(events.Of(EventKind::Sunrise).size(), 1u);
    ASSERT_EQ(events.Of(EventKind::Sunset).size(), 1u);
    ASSERT_EQ(events.Of(EventKind::SunTransit).size(), 1u);
    const double rise = DaysBetween(start, events.Of(EventKind::Sunrise)[0].utc) * 1440;
    const double set = DaysBetween(start, events.Of(EventKind::Sunset)[0].utc) * 1440;
    const double transit = DaysBetween(start, events.Of(EventKind::SunTransit)[0].utc) * 1440;
    // Equation of time on 20 March: −7.5 minutes, so apparent noon is at 12:07.5 UTC.
    EXPECT_NEAR(transit, 12 * 60 + 7.5, 0.5);
    EXPECT_NEAR(transit - rise, 6 * 60 + 3.3, 0.3);
    EXPECT_NEAR(set - transit, 6 * 60 + 3.3, 0.3);
    EXPECT_NEAR(events.Of(EventKind::Sunrise)[0].azimuth, 90, 0.5);
    EXPECT_NEAR(events.Of(EventKind::Sunset)[0].azimuth, 270, 0.5);
    EXPECT_GT(events.Of(EventKind::SunTransit)[0].elevation, 89.5);
    EXPECT_EQ(events.sunAlways, Always::None);
}

}  // namespace
}  // namespace quorva::ephemeris
