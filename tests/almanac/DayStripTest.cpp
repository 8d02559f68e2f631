// SPDX-License-Identifier: GPL-3.0-or-later
// The day and night strip from a row's events, its colours, and the almanac as iCalendar read
// by an outside reader.

#include "almanac/DayStrip.h"

#include <gtest/gtest.h>

#include "almanac/AlmanacTable.h"
#include "clock/IanaZone.h"
#include "settings/AppSettings.h"
#include "support/CommandRun.h"
#include "support/Shell.h"
#include "support/TestEnvironment.h"

namespace quorva {
namespace {

AlmanacRequest Request(const char* lat[3], const char* lon[3], const char* zone, const char* date) {
    AlmanacEntry entry;
    entry.observer = {lat[0], lat[1], lat[2], lon[0], lon[1], lon[2], ""};
    entry.zone = zone;
    entry.from = entry.to = date;
    entry.height = "0";
    AlmanacCheck check = CheckAlmanacEntry(entry, AppSettings{});
    EXPECT_TRUE(check.request.has_value());
    return *check.request;
}

DayStrip StripOf(const AlmanacRequest& r, ephemeris::AlmanacDay* dayOut = nullptr) {
    std::vector<ephemeris::AlmanacDay> days = ephemeris::ComputeAlmanac(r.observer, *r.zone, r.first, r.last);
    if (dayOut) *dayOut = days.front();
    return BuildDayStrip(days.front(), r.observer);
}

TEST(DayStripTest, BandsFollowTheTwilightsAndThePolarDaysAreOneBand) {
    const char* ny[3] = {"40", "43", "N"};
    const char* nyLon[3] = {"74", "0", "W"};
    ephemeris::AlmanacDay day;
    const DayStrip strip = StripOf(Request(ny, nyLon, "America/New_York", "2024-06-21"), &day);
    std::vector<SkyBand> bands;
    for (const StripSpan& span : strip.sun) bands.push_back(span.band);
    using B = SkyBand;
    EXPECT_EQ(bands, (std::vector<B>{B::Night, B::Astronomical, B::Nautical, B::Civil, B::Day, B::Civil, B::Nautical,
                                     B::Astronomical, B::Night}));
    // The day begins at sunrise: 05:25 EDT on the longest day, a 24-hour day.
    const double sunrise = strip.sun[4].from * 24;
    EXPECT_NEAR(sunrise, 5 + 25.0 / 60, 1.5 / 60);
    EXPECT_EQ(strip.sun.front().from, 0);
    EXPECT_EQ(strip.sun.back().to, 1);

    const char* svalbard[3] = {"78", "13", "N"};
    const char* svalbardLon[3] = {"15", "38", "E"};
    const DayStrip june = StripOf(Request(svalbard, svalbardLon, "1", "2024-06-21"));
    ASSERT_EQ(june.sun.size(), 1u);
    EXPECT_EQ(june.sun[0].band, SkyBand::Day);
    // At noon of the winter solstice the Sun is 90 − 78.2 − 23.4 = −11.7° high: nautical
    // twilight at most, so the strip starts in night and never reaches civil twilight.
    const DayStrip december = StripOf(Request(svalbard, svalbardLon, "1", "2024-12-21"));
    EXPECT_EQ(december.sun.front().band, SkyBand::Night);
    for (const StripSpan& span : december.sun) EXPECT_LT(static_cast<int>(span.band), static_cast<int>(SkyBand::Civil));
}

TEST(DayStripTest, MoonBarCoversItsHoursAboveTheHorizon) {
    const char* ny[3] = {"40", "43", "N"};
    const char* nyLon[3] = {"74", "0", "W"};
    ephemeris::AlmanacDay day;
    const DayStrip strip = StripOf(Request(ny, nyLon, "America/New_York", "2024-03-04"), &day);
    // 2024-03-04: moonrise 02:20, moonset 10:59: up before 00:00? No: set the day before at
    // 10:10 and rose at 02:20, so one bar from 02:20 to 10:59.
    ASSERT_EQ(strip.moonUp.size(), 1u);
    EXPECT_NEAR(strip.moonUp[0].first * 24, 2 + 20.0 / 60, 1.0 / 60);
    EXPECT_NEAR(strip.moonUp[0].second * 24, 10 + 59.0 / 60, 1.0 / 60);
}

// Compare with: astronomy-engine 2.1.19 (npm), SearchAltitude of the Sun at -6°, -4° and +6°
// (geometric, the Sun's centre) for Tromsø, 69.6492N 18.9553E, local days of Europe/Oslo; the
// same instants tests/ephemeris/DayLightTest holds the windows to.
TEST(DayStripTest, GoldenAndBlueLanesAreTheLightWindowsOfTheLocalDay) {
    constexpr ephemeris::Observer kTromso{69.6492, 18.9553, 0};
    const std::unique_ptr<ZoneRule> zone = FindIanaZone("Europe/Oslo");
    using Spans = std::vector<std::pair<double, double>>;
    const auto hours = [](int h, int m, double s) { return (h + m / 60.0 + s / 3600) / 24; };
    struct Case {
        CivilDate date;
        Spans golden, blue;  // local clock, shares of a 24-hour day
    };
    const Case cases[] = {
        // Midsummer: the evening window runs to the day's end, the morning's from its start.
        {{2027, 6, 15}, {{0, hours(2, 58, 51.7)}, {hours(22, 31, 11.1), 1}}, {}},
        // Midwinter: one golden window round noon between the two blue hours.
        {{2027, 12, 15},
         {{hours(10, 19, 46.1), hours(12, 58, 18.6)}},
         {{hours(9, 24, 12.1), hours(10, 19, 46.1)}, {hours(12, 58, 18.6), hours(13, 53, 52.3)}}},
    };
    constexpr double kTolerance = 5.0 / 86400;  // astronomy-engine's search against ours
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.date.month);
        const std::vector<ephemeris::AlmanacDay> days = ephemeris::ComputeAlmanac(kTromso, *zone, c.date, c.date);
        ASSERT_EQ(days.size(), 1u);
        const DayStrip strip = BuildDayStrip(days.front(), kTromso);
        for (const auto& [got, expected] : {std::pair{&strip.golden, &c.golden}, {&strip.blue, &c.blue}}) {
            ASSERT_EQ(got->size(), expected->size());
            for (std::size_t k = 0; k < got->size(); ++k) {
                EXPECT_NEAR((*got)[k].first, (*expected)[k].first, kTolerance) << k;
                EXPECT_NEAR((*got)[k].second, (*expected)[k].second, kTolerance) << k;
            }
        }
    }
}

TEST(DayStripTest, ColoursStandOutOnLightAndDarkTables) {
    // The Base colours of Qt's Fusion palettes, light and dark.
    for (std::uint32_t base : {0xFFFFFFu, 0x2D2D2Du}) {
        SCOPED_TRACE(base);
        const StripColours c = StripColoursFor(base);
        EXPECT_GE(ContrastRatio(c.moon, base), 4.5);
        EXPECT_GE(ContrastRatio(c.frame, base), 3.0);
        for (int k = 0; k + 1 < 5; ++k) EXPECT_GE(ContrastRatio(c.band[k], c.band[k + 1]), 1.4) << k;
        // The light lane lies on the table's base, its two colours side by side at the
        // blue hour's end.
        EXPECT_GE(ContrastRatio(c.golden, c.blue), 2.0);
        EXPECT_GE(ContrastRatio(c.blue, base), 2.5);
        EXPECT_GE(ContrastRatio(c.golden, base), 1.8);
    }
}

TEST(AlmanacIcsTest, AnOutsideReaderFindsEveryEventAtItsInstant) {
    // The reader is Debian's python3-icalendar, for the system's python3.
    if (test::RunShell("/usr/bin/python3 -c 'import icalendar' 2>/dev/null").status != 0)
        GTEST_SKIP() << "no python3-icalendar";
    const test::CommandOutcome cli =
        test::RunQuorva({"almanac", "--lat", "40:43N", "--lon", "74:0W", "--tz", "America/New_York", "--from",
                         "2024-03-09", "--to", "2024-03-11", "--format", "ics"});
    ASSERT_EQ(cli.status, 0);
    test::TempDir dir("almanac-ics");
    const std::string path = dir.File("rows.ics");
    FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(cli.out.data(), 1, cli.out.size(), file);
    std::fclose(file);
    const test::ShellOutcome read = test::RunShell(
        "/usr/bin/python3 -c \"import icalendar,sys; c=icalendar.Calendar.from_ical(open(sys.argv[1],'rb').read()); "
        "[print(e['SUMMARY'].split(' (')[0], e.decoded('DTSTART').strftime('%Y-%m-%d %H:%M:%S')) "
        "for e in c.walk('VEVENT') if e.decoded('DTEND') == e.decoded('DTSTART')]\" " +
        test::ShellQuoted(path));
    ASSERT_EQ(read.status, 0);
    // Sunrise on 2024-03-10 07:14:53 EDT is 11:14:53 UTC; the New Moon at 05:00 EDT is 09:00 UTC.
    EXPECT_NE(read.out.find("Sunrise 2024-03-10 11:14:53"), std::string::npos) << read.out;
    EXPECT_NE(read.out.find("New Moon 2024-03-10 09:0"), std::string::npos);
    // As many instants as the JSON has rises, sets, quarters and seasons (the light windows are intervals).
    const test::CommandOutcome json =
        test::RunQuorva({"almanac", "--lat", "40:43N", "--lon", "74:0W", "--tz", "America/New_York", "--from",
                         "2024-03-09", "--to", "2024-03-11", "--format", "json"});
    const std::string jsonPath = dir.File("rows.json");
    FILE* jsonFile = std::fopen(jsonPath.c_str(), "wb");
    std::fwrite(json.out.data(), 1, json.out.size(), jsonFile);
    std::fclose(jsonFile);
    const test::ShellOutcome counted = test::RunShell(
        "/usr/bin/python3 -c \"import json,sys; d=json.load(open(sys.argv[1])); "
        "print(sum(len(day['events'][k]) for day in d['days'] for k in ('sunrise','sunset','moonrise','moonset'))"
        " + sum(len(day['quarters']) + len(day['seasons']) for day in d['days']))\" " +
        test::ShellQuoted(jsonPath));
    ASSERT_EQ(counted.status, 0);
    const std::size_t events = static_cast<std::size_t>(std::count(read.out.begin(), read.out.end(), '\n'));
    EXPECT_EQ(std::to_string(events) + "\n", counted.out);
}

}  // namespace
}  // namespace quorva
