// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon calendar as written by `quorva moon-calendar`, measured from the PNG: the lit share
// and the lit side of each disc against the day's illumination and bright-limb angle.

#include "almanac/MoonCalendar.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "almanac/qt/AlmanacWindow.h"
#include "almanac/qt/MoonCalendarWindow.h"
#include "settings/AppSettings.h"
#include "support/ScriptedPrompt.h"
#include "support/Shell.h"
#include "support/TestEnvironment.h"

namespace quorva {
namespace {

constexpr double kShareTolerance = 0.03;
constexpr double kSideToleranceDegrees = 15;

AlmanacRequest RequestOf(const char* lat, const char* latMin, const char* ns, const char* lon, const char* lonMin,
                         const char* ew, const char* zone) {
    AlmanacEntry entry;
    entry.observer = {lat, latMin, ns, lon, lonMin, ew, ""};
    entry.zone = zone;
    entry.from = entry.to = "2024-03-01";
    entry.height = "0";
    AlmanacCheck check = CheckAlmanacEntry(entry, AppSettings{});
    EXPECT_TRUE(check.request.has_value());
    return *check.request;
}

TEST(MoonCalendarTest, DiscsInTheWrittenPictureShowTheIlluminationAndTheBrightLimb) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        AlmanacRequest request;
        int year, month;
    };
    const Case cases[] = {
        {"New York",
         {"--lat", "40:43N", "--lon", "74:0W", "--tz", "America/New_York", "--month", "2024-03"},
         RequestOf("40", "43", "N", "74", "0", "W", "America/New_York"),
         2024,
         3},
        // South of the equator the bright limb turns the other way round the disc.
        {"Sydney",
         {"--lat", "33:52S", "--lon", "151:12E", "--tz", "Australia/Sydney", "--month", "2025-07"},
         RequestOf("33", "52", "S", "151", "12", "E", "Australia/Sydney"),
         2025,
         7},
    };
    test::TempDir dir("moon-calendar");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.File(std::string(c.name) + ".png");
        std::string command = std::string(QUORVA_BINARY) + " moon-calendar --yes --output " + test::ShellQuoted(path);
        for (const std::string& arg : c.args) command += " " + test::ShellQuoted(arg);
        ASSERT_EQ(test::RunShell("LC_ALL=C.UTF-8 " + command + " 2>/dev/null").status, 0);
        const QImage image(QString::fromStdString(path));
        ASSERT_EQ(image.width(), kMoonCalendarWidth);
        ASSERT_EQ(image.height(), kMoonCalendarHeight);

        // The C locale's week starts on Sunday.
        const MoonCalendar calendar = ComputeMoonCalendar(c.request, c.year, c.month, 7);
        int sides = 0;
        for (const MoonCalendarDay& day : calendar.days) {
            SCOPED_TRACE(day.date.day);
            const MoonDisc disc = MoonCalendarDisc(calendar, day, kMoonCalendarWidth, kMoonCalendarHeight);
            // Each pixel is a blend of the lit colour (255, 255, 85), the dark disc (85, 85, 85) and
            // the black sky: blue gives lit + dark, red − blue the lit part alone.
            double lit = 0, all = 0, sumX = 0, sumY = 0;
            const double outer = disc.radius + 1;
            for (int y = static_cast<int>(disc.cy - outer); y <= disc.cy + outer; ++y)
                for (int x = static_cast<int>(disc.cx - outer); x <= disc.cx + outer; ++x) {
                    const double dx = x + 0.5 - disc.cx, dy = y + 0.5 - disc.cy;
                    if (dx * dx + dy * dy > outer * outer) continue;
                    const QRgb pixel = image.pixel(x, kMoonCalendarHeight - 1 - y);
                    const double both = qBlue(pixel) / 85.0;
                    const double share = std::clamp((qRed(pixel) - qBlue(pixel)) / 170.0, 0.0, both);
                    all += both;
                    lit += share;
                    sumX += share * dx;
                    sumY += share * dy;
                }
            ASSERT_GT(all, 100);
            EXPECT_NEAR(lit / all, day.illumination, kShareTolerance);
            if (day.illumination < 0.05 || day.illumination > 0.95) continue;
            // The lit part's centroid points to the bright limb: north up, east to the left.
            const double angle = std::atan2(-sumX, sumY) * 180 / M_PI;
            const double off = std::remainder(angle - day.brightLimbAngle, 360.0);
            EXPECT_LT(std::fabs(off), kSideToleranceDegrees) << angle << " vs " << day.brightLimbAngle;
            ++sides;
        }
        EXPECT_GT(sides, 20);
    }
}

// Compare with: glibc's localedata, LC_TIME's week and first_weekday: C and en_US have week
// 19971130 (a Sunday) and first_weekday 1, de_DE 19971130 and 2, and a week that begins on
// 19971201 (a Monday) with 1 starts on Monday; fa_IR's 19971130 and 7 is Saturday.
TEST(MoonCalendarTest, TheLocalesFirstWeekdayIsOneRuleForTheCommandLineAndTheDesktop) {
    struct Week {
        unsigned weekStart;
        int firstWeekday, expected;
    };
    for (const Week& w : {Week{19971130, 1, 7}, Week{19971130, 2, 1}, Week{19971201, 1, 1}, Week{19971130, 7, 6},
                          Week{0, 1, 1}, Week{19971130, 8, 1}, Week{19970231, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << w.weekStart << " " << w.firstWeekday);
        EXPECT_EQ(FirstWeekdayFrom(w.weekStart, w.firstWeekday), w.expected);
    }
    // The desktop's Moon calendar reads the locale as the command line does (whose picture the
    // test above checks under the C locale): Sunday.
    test::ScopedEnvironment c("LC_ALL", "C.UTF-8");
    EXPECT_EQ(LocaleFirstWeekday(), 7);
    test::ScriptedPrompt prompt;
    const MoonCalendarWindow window(RequestOf("40", "43", "N", "74", "0", "W", "America/New_York"), 2024, 3, prompt);
    EXPECT_EQ(window.Calendar().firstWeekday, 7);
}

TEST(MoonCalendarTest, WeeksStartOnTheGivenDay) {
    const AlmanacRequest request = RequestOf("40", "43", "N", "74", "0", "W", "America/New_York");
    // 2024-03-01 was a Friday.
    const MoonCalendar sunday = ComputeMoonCalendar(request, 2024, 3, 7);
    EXPECT_EQ(sunday.days.front().column, 5);
    EXPECT_EQ(sunday.rows, 6);
    const MoonCalendar monday = ComputeMoonCalendar(request, 2024, 3, 1);
    EXPECT_EQ(monday.days.front().column, 4);
    EXPECT_EQ(monday.days.back().row, 4);  // the 31st, a Sunday, ends the fifth week
    EXPECT_EQ(monday.rows, 5);
    // The quarters of March 2024 in New York: Last 3rd 10:23, New 10th 05:00, First 17th 00:11, Full 25th 03:00.
    int quarters = 0;
    for (const MoonCalendarDay& day : monday.days) quarters += static_cast<int>(day.quarters.size());
    EXPECT_EQ(quarters, 4);
    EXPECT_EQ(monday.days[9].quarters.front().substr(0, 8), "New Moon");
}

}  // namespace
}  // namespace quorva
