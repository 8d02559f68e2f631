// SPDX-License-Identifier: GPL-3.0-or-later
// The clock an observer keeps: the derived-zone marker, a zone in hours, a zone by name.

#include "clock/ObserverClock.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>


namespace quorva {
namespace {

// Instants as Julian dates by hand: 2024-07-01 0:00 UTC is 2460492.5, 2024-01-15 is 2460324.5.
constexpr double kJuly2024 = 2460492.5, kJanuary2024 = 2460324.5;

TEST(ObserverClockTest, TheMarkerHoursOrANameTheDatabaseKnows) {
    struct Case {
        float hours, longitude;
        std::optional<std::string> name;
        const char* label;
        bool named;
        int julyOffset, januaryOffset;  // seconds east
    };
    for (const Case& c : {
             // -25 asks for the zone of the longitude: 106.78 W is -7, 8.55 E is +1.
             Case{-25, -106.78f, std::nullopt, "UTC-07:00", false, -7 * 3600, -7 * 3600},
             Case{-25, 8.55f, std::nullopt, "UTC+01:00", false, 3600, 3600},
             Case{5.5f, 77.2f, std::nullopt, "UTC+05:30", false, 19800, 19800},
             Case{-7, -106.78f, std::nullopt, "UTC-07:00", false, -7 * 3600, -7 * 3600},
             // A name: its own offsets, daylight saving included (Paris +2 in July, +1 in January).
             Case{-7, -106.78f, "Europe/Paris", "Europe/Paris", true, 7200, 3600},
             Case{-25, 8.55f, "America/New_York", "America/New_York", true, -4 * 3600, -5 * 3600},
             // A name the database does not know: the hours.
             Case{-25, 8.55f, "Mars/Olympus", "UTC+01:00", false, 3600, 3600},
         }) {
        SCOPED_TRACE(c.label);
        const ObserverClock clock = ObserverClockOf(c.hours, c.longitude, c.name);
        ASSERT_TRUE(clock.rule);
        EXPECT_EQ(clock.label, c.label);
        EXPECT_EQ(clock.named, c.named);
        EXPECT_EQ(clock.rule->OffsetSeconds({kJuly2024, 0}), c.julyOffset);
        EXPECT_EQ(clock.rule->OffsetSeconds({kJanuary2024, 0}), c.januaryOffset);
    }
}

TEST(ObserverClockTest, OnlyTheMarkerAsksForTheDerivedZone) {
    EXPECT_TRUE(IsDerivedZoneMarker(-25));
    for (float hours : {-24.0f, -11.0f, 0.0f, 14.0f}) EXPECT_FALSE(IsDerivedZoneMarker(hours)) << hours;
    EXPECT_EQ(ComputationTimeZone(-25, -106.78f), -7);
    EXPECT_EQ(ComputationTimeZone(-30, -106.78f), -7);  // below the marker too, as a Run stores it
    EXPECT_EQ(ComputationTimeZone(-24, -106.78f), -24);
    EXPECT_EQ(ComputationTimeZone(5.5f, -106.78f), 5.5f);
}

// Compare with: zdump -v for each zone (America/Chicago CDT -5 from 2024-03-10, CST -6 before;
// Australia/Sydney AEDT +11 until 2024-04-07, AEST +10 after; Asia/Tokyo +9 all year).
TEST(ObserverClockTest, ClockWordsNameTheOffsetOnlyWhereTheZoneChangesIt) {
    struct Case {
        const char* zone;
        CivilDate date;
        const char* words;
    };
    for (const Case& c : {
             Case{"America/Chicago", {2024, 4, 8}, "local time in America/Chicago, UTC-05:00 (daylight saving time)"},
             Case{"America/Chicago", {2024, 3, 9}, "local time in America/Chicago, UTC-06:00 (standard time)"},
             // The day of the change: the offset at noon, after the change at 02:00.
             Case{"America/Chicago", {2024, 3, 10}, "local time in America/Chicago, UTC-05:00 (daylight saving time)"},
             Case{"Australia/Sydney", {2024, 1, 15}, "local time in Australia/Sydney, UTC+11:00 (daylight saving time)"},
             Case{"Australia/Sydney", {2024, 7, 15}, "local time in Australia/Sydney, UTC+10:00 (standard time)"},
             Case{"Asia/Tokyo", {2024, 7, 15}, "local standard time"},
             Case{"", {2024, 7, 15}, "local standard time"},
             Case{"Nowhere/Atlantis", {2024, 7, 15}, "local standard time"},
         }) {
        SCOPED_TRACE(c.zone);
        EXPECT_EQ(LocalClockWords(c.zone, c.date), c.words);
    }
}

}  // namespace
}  // namespace quorva
