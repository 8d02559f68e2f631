// SPDX-License-Identifier: GPL-3.0-or-later
// What the almanac window lets the user choose, in the core: the chosen altitudes, the horizon
// profile of the settings, the columns a user may hide, and the sky read out at an instant.

#include <gtest/gtest.h>

#include <algorithm>

#include "almanac/AlmanacInputs.h"
#include "almanac/AlmanacOutput.h"
#include "almanac/AlmanacTable.h"
#include "almanac/SkyReadout.h"
#include "settings/AppSettings.h"
#include "support/TestEnvironment.h"
#include "support/TextFiles.h"

namespace quorva {
namespace {

AlmanacEntry NewYork(const char* date) {
    AlmanacEntry entry;
    entry.observer = {"40", "43", "N", "74", "0", "W", ""};
    entry.zone = "America/New_York";
    entry.from = entry.to = date;
    entry.height = "0";
    return entry;
}

TEST(AlmanacChoicesTest, AltitudeListsAreReadAsTyped) {
    struct Case {
        const char* text;
        std::optional<std::vector<double>> expected;
    };
    const Case cases[] = {
        {"", std::vector<double>{}},
        {"  ", std::vector<double>{}},
        {"-4", std::vector<double>{-4}},
        {"-4, 10.5", std::vector<double>{-4, 10.5}},
        {"-4 10.5,,0", std::vector<double>{-4, 10.5, 0}},
        {"6, 6", std::vector<double>{6}},  // once each
        {"90,-90", std::vector<double>{90, -90}},
        {"91", std::nullopt},
        {"-4, x", std::nullopt},
        {"4°", std::nullopt},
        {"1,2,3,4,5,6,7,8", std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8}},
        {"1,2,3,4,5,6,7,8,9", std::nullopt},  // as the command line's eight of each
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseAltitudeList(c.text), c.expected);
        if (c.expected) {
            EXPECT_EQ(ParseAltitudeList(AltitudeListText(*c.expected)), c.expected);
        }
    }
}

TEST(AlmanacChoicesTest, TheEntrysAltitudesAndTheSettingsHorizonMakeTheRequest) {
    test::TempDir dir("almanac-choices");
    AppSettings settings;
    AlmanacEntry entry = NewYork("2024-03-20");
    entry.sunAltitudes = "-4, 10";
    entry.moonAltitudes = "5";
    AlmanacCheck check = CheckAlmanacEntry(entry, settings);
    ASSERT_TRUE(check.request) << check.messages.front();
    EXPECT_EQ(check.request->light.sunAltitudes, (std::vector<double>{-4, 10}));
    EXPECT_EQ(check.request->light.moonAltitudes, (std::vector<double>{5}));
    EXPECT_FALSE(check.request->light.horizon);

    settings.desktop.horizonFile = dir.File("hill.csv");
    test::WriteBytes(settings.desktop.horizonFile, "0,3\n180,3\n");
    check = CheckAlmanacEntry(entry, settings);
    ASSERT_TRUE(check.request);
    ASSERT_TRUE(check.request->light.horizon);
    EXPECT_EQ(check.request->light.horizon->ApparentAltitude(90), 3);

    // Each refusal in the window's messages, the horizon's with its line.
    test::WriteBytes(settings.desktop.horizonFile, "0,3\n180,95\n");
    entry.sunAltitudes = "-4, 100";
    entry.moonAltitudes = "x";
    check = CheckAlmanacEntry(entry, settings);
    EXPECT_FALSE(check.request);
    ASSERT_EQ(check.messages.size(), 3u);
    EXPECT_EQ(check.messages[0].rfind("Sun at: ", 0), 0u) << check.messages[0];
    EXPECT_EQ(check.messages[1].rfind("Moon at: ", 0), 0u) << check.messages[1];
    EXPECT_NE(check.messages[2].find("hill.csv:2: "), std::string::npos) << check.messages[2];

    // The entry the window opens with has the altitudes the desktop remembers.
    settings.desktop.sunAltitudes = "-6";
    EXPECT_EQ(AlmanacEntryFromSettings(settings, {2024, 3, 20}).sunAltitudes, "-6");
}

TEST(AlmanacChoicesTest, EveryColumnHasItsKeyWhateverTheLightAsksFor) {
    ephemeris::LightRequest light;
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        if (step == 1) light.sunAltitudes = {-4, 10}, light.moonAltitudes = {5};
        if (step == 2) light.horizon = std::make_shared<const ephemeris::Horizon>(ephemeris::Horizon{std::nullopt, 30});
        const std::vector<std::string> headings = AlmanacTableHeadings(light);
        const std::vector<std::string> keys = AlmanacTableColumnKeys(light);
        ASSERT_EQ(keys.size(), headings.size());
        const auto keyOf = [&](const std::string& heading) {
            const auto at = std::find(headings.begin(), headings.end(), heading);
            return at == headings.end() ? std::string("(none)") : keys[static_cast<std::size_t>(at - headings.begin())];
        };
        for (const char* always : {"Date", "Sunrise", "Moon tr.", "Moon lit", "Eclipse"}) EXPECT_EQ(keyOf(always), "");
        EXPECT_EQ(keyOf("Golden"), "golden");
        EXPECT_EQ(keyOf("Blue"), "blue");
        EXPECT_EQ(keyOf("Daylight"), "daylight");
        EXPECT_EQ(keyOf("Eq. time"), "equation-of-time");
        EXPECT_EQ(keyOf("Season"), "season");
        EXPECT_EQ(keyOf("Moon km"), "moon-distance");
        EXPECT_EQ(keyOf("Diam."), "moon-diameter");
        EXPECT_EQ(keyOf("Age"), "moon-age");
        EXPECT_EQ(keyOf("Libr."), "libration");
        EXPECT_EQ(keyOf("Apsis"), "apsis");
        EXPECT_EQ(keyOf("Sun at 10"), step >= 1 ? "sun-altitudes" : "(none)");
        EXPECT_EQ(keyOf("Moon at 5"), step >= 1 ? "moon-altitudes" : "(none)");
        EXPECT_EQ(keyOf("Vis. moonset"), step == 2 ? "visible" : "(none)");
        for (const std::string& key : keys) {
            if (key.empty()) continue;
            EXPECT_NE(std::find(std::begin(kChoosableAlmanacColumns), std::end(kChoosableAlmanacColumns), key),
                      std::end(kChoosableAlmanacColumns))
                << key;
        }
    }
}

// Compare with: astronomy-engine 2.1.19 (npm): Equator(body, date, observer, ofdate, aberration)
// and Horizon(..., null) for the airless altitudes, Libration(date) for the Moon's distance from the
// Earth's centre and its libration, SearchMoonPhase(0, ...) for the new Moons (2024-05-08
// 03:22:29 and 2024-06-06 12:38:16 UTC); New York 40.7167N 74.0000W.
TEST(AlmanacChoicesTest, TheReadoutTellsThePhaseOfTheDayAndTheMoonAsPlannedBy) {
    struct Case {
        const char* date;
        JulianDate utc;
        double sunAltitude, moonAltitude, moonKm, topocentricKm, librationLongitude, librationLatitude, ageDays;
        ephemeris::DayPhase phase;
        bool golden;
    };
    const Case cases[] = {
        {"2024-06-21", MidnightUtc(2024, 6, 22).Plus(2.0 / 24), -13.682, 8.323, 379890.6, 378900.1, -5.069, 6.465,
         15.5568, ephemeris::DayPhase::AstronomicalTwilight, false},
        // Before the day's new Moon while its noon is after it: the age from the month before's.
        {"2024-06-06", MidnightUtc(2024, 6, 6).Plus(10.0 / 24), 4.958, 8.241, 375940.0, 374983.9, 4.492, -5.787,
         29.2761, ephemeris::DayPhase::Day, true},
    };
    constexpr double kAltitude = 0.02;   // degrees, geometric
    constexpr double kKm = 15;           // the engine's Moon98 against astronomy-engine's series
    constexpr double kLibration = 0.02;  // degrees; the physical libration is left out by both
    constexpr double kAge = 2.0 / 1440;  // the new Moons to a minute
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        const AlmanacCheck check = CheckAlmanacEntry(NewYork(c.date), AppSettings{});
        ASSERT_TRUE(check.request);
        const std::vector<ephemeris::AlmanacDay> days =
            ephemeris::ComputeAlmanac(check.request->observer, *check.request->zone, check.request->first,
                                      check.request->last);
        const SkyMoment moment = SkyMomentAt(days.front(), *check.request, c.utc);
        EXPECT_NEAR(moment.sky.sun.airlessElevation, c.sunAltitude, kAltitude);
        EXPECT_NEAR(moment.sky.moon.airlessElevation, c.moonAltitude, kAltitude);
        EXPECT_NEAR(moment.moon.topocentricKm, c.topocentricKm, kKm);
        EXPECT_NEAR(moment.moon.geocentricKm, c.moonKm, kKm);
        EXPECT_NEAR(moment.moon.libration.longitude, c.librationLongitude, kLibration);
        EXPECT_NEAR(moment.moon.libration.latitude, c.librationLatitude, kLibration);
        EXPECT_NEAR(moment.moonAgeDays, c.ageDays, kAge);
        EXPECT_EQ(moment.phase, c.phase);
        EXPECT_EQ(moment.golden, c.golden);
        EXPECT_FALSE(moment.blue);
    }
    // The text: 22:00 EDT, the phase, both places (the altitudes apparent), the Moon's values.
    const AlmanacCheck check = CheckAlmanacEntry(NewYork("2024-06-21"), AppSettings{});
    const std::vector<ephemeris::AlmanacDay> days = ephemeris::ComputeAlmanac(
        check.request->observer, *check.request->zone, check.request->first, check.request->last);
    const std::string text =
        SkyReadoutText(SkyMomentAt(days.front(), *check.request, cases[0].utc), *check.request->zone);
    EXPECT_EQ(text.rfind("22:00  astronomical twilight   Sun -13.7\xC2\xB0 alt, 318.5\xC2\xB0 az   Moon 8.4\xC2\xB0 alt, "
                         "140.8\xC2\xB0 az, 37989",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find(" km, 31.5\xE2\x80\xB2, age 15.6 d, libr. -5.1\xC2\xB0 +6."), std::string::npos) << text;
}

TEST(AlmanacChoicesTest, TheReadoutNamesTheGoldenAndBlueHourByTheRequestsBands) {
    // Compare with: astronomy-engine 2.1.19 (npm), SearchAltitude of the Sun's centre, geometric,
    // New York 2024-03-20, rising: -6° at 10:31:12 UTC, -4° at 10:41:47, +6° at 11:34:33; sunrise
    // (-0°50′, refracted upper limb) after 11:00.
    const AlmanacCheck check = CheckAlmanacEntry(NewYork("2024-03-20"), AppSettings{});
    ASSERT_TRUE(check.request);
    const std::vector<ephemeris::AlmanacDay> days = ephemeris::ComputeAlmanac(
        check.request->observer, *check.request->zone, check.request->first, check.request->last);
    const JulianDate day = MidnightUtc(2024, 3, 20);
    const auto at = [&](int h, int m) { return SkyMomentAt(days.front(), *check.request, day.Plus((h + m / 60.0) / 24)); };
    EXPECT_TRUE(at(10, 37).blue);
    EXPECT_FALSE(at(10, 37).golden);
    EXPECT_TRUE(at(10, 50).golden);
    EXPECT_FALSE(at(10, 50).blue);
    EXPECT_FALSE(at(11, 45).golden);
    EXPECT_NE(SkyReadoutText(at(10, 50), *check.request->zone).find("civil twilight, golden hour"), std::string::npos);
}

}  // namespace
}  // namespace quorva
