// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StatusLine.h"

#include <gtest/gtest.h>

#include "settings/AppSettings.h"

namespace quorva {
namespace {

// Compare with: zdump -v Asia/Tokyo (UTC+9 all year) and America/Chicago (CDT from 2024-03-10).
TEST(StatusLineTest, PlaceDateAndTheClockInForce) {
    struct Case {
        const char* zoneName;
        float hours;
        bool zoneOfTheDay;
        const char* text;
    };
    for (const Case& c : {
             Case{"", -7, false, "2024-04-08 · local standard time, UTC-07:00"},
             // The marker asks for the zone of the longitude, 106.78° W: 7 hours west.
             Case{"", -25, false, "2024-04-08 · local standard time, UTC-07:00"},
             Case{"", 5.5f, true, "2024-04-08 · local standard time, UTC+05:30"},
             Case{"America/Chicago", -6, false, "2024-04-08 · local standard time, UTC-06:00"},
             Case{"America/Chicago", -6, true,
                  "2024-04-08 · local time in America/Chicago, UTC-05:00 (daylight saving time)"},
             Case{"Asia/Tokyo", 9, true, "2024-04-08 · local standard time, UTC+09:00"},
         }) {
        SCOPED_TRACE(c.text);
        AppSettings settings;
        settings.observer.zoneName = c.zoneName;
        settings.observer.timeZone = c.hours;
        settings.timeOfDay.year = 2024;
        settings.timeOfDay.month = 4;
        settings.timeOfDay.day = 8;
        EXPECT_EQ(StatusLineText(settings, c.zoneOfTheDay), c.text);
    }
    AppSettings settings;
    Place sydney;
    sydney.name = "Sydney";
    sydney.state = "New South Wales";
    sydney.country = "Australia";
    settings.observer.place = sydney;
    EXPECT_EQ(StatusLineText(settings, false), "Sydney, New South Wales, Australia · 1994-06-21 · local standard time, UTC-07:00");
}

}  // namespace
}  // namespace quorva
