// SPDX-License-Identifier: GPL-3.0-or-later
// Zones as people write them, read into the observer dialog's field.

#include <gtest/gtest.h>

#include <optional>

#include "settings/PlaceEntry.h"

namespace quorva {
namespace {

TEST(PlaceEntryTest, ZonesAsHoursOffsetsAndUtc) {
    struct Case {
        const char* text;
        double hours;
        const char* field;
    };
    for (const Case& c :
         {Case{"-7", -7, "-7"}, Case{"5.5", 5.5, "5.5"}, Case{"+05:30", 5.5, "5.5"}, Case{"-03:30", -3.5, "-3.5"},
          Case{"+05:45", 5.75, "5.75"}, Case{"UTC", 0, "0"}, Case{"z", 0, "0"}, Case{"UTC+14:00", 14, "14"},
          Case{"+13", 13, "13"}, Case{"-25", -25, "-25"},
          Case{"\xE2\x88\x92"
               "5",
               -5, "-5"}}) {
        SCOPED_TRACE(c.text);
        const std::optional<ZoneHours> zone = ParseZoneHours(c.text);
        ASSERT_TRUE(zone);
        EXPECT_DOUBLE_EQ(zone->hours, c.hours);
        EXPECT_EQ(zone->text, c.field);
    }
    for (const char* refused : {"", "abc", "1e3", "+5:3", "+05:60", "05:30:00", "UTC+", "+-5"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(ParseZoneHours(refused));
    }
}

TEST(PlaceEntryTest, WideZonesAreThePacificsBeyondTheDialogsRange) {
    for (const double hours : {-12.0, 12.75, 13.0, 14.0}) EXPECT_TRUE(IsWideZone(hours)) << hours;
    for (const double hours : {-11.0, 0.0, 12.0, 14.5, -12.5}) EXPECT_FALSE(IsWideZone(hours)) << hours;
}

}  // namespace
}  // namespace quorva
