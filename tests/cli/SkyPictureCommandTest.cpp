// SPDX-License-Identifier: GPL-3.0-or-later
// quorva day and quorva moon-calendar: pictures written without a display, read back by
// identify and pdfinfo, and the requests they refuse.

#include <gtest/gtest.h>

#include "support/CommandRun.h"
#include "support/Shell.h"
#include "support/TestEnvironment.h"

namespace quorva {
namespace {

// Decimal degrees, which the precise engine takes whole.
const char* const kPlace = " --lat 40.7128 --lon -74.006 --tz America/New_York";

// Standard error joins standard output, after the file's name. Without XDG_RUNTIME_DIR, as under
// a bare ssh or a cron job, where Qt makes a runtime folder of its own.
std::string Quorva(const std::string& args) {
    return "env -u XDG_RUNTIME_DIR " + std::string(QUORVA_BINARY) + " " + args + " 2>&1";
}

TEST(SkyPictureCommandTest, PicturesAreWrittenInTheirFormatsAndSizes) {
    if (!test::HaveTool("identify") || !test::HaveTool("pdfinfo")) GTEST_SKIP() << "no imagemagick or poppler";
    test::TempDir dir("sky-pictures");
    struct Case {
        std::string args, file, expected;  // expected in identify's or pdfinfo's words
    };
    const Case cases[] = {
        {std::string("day") + kPlace + " --date 2024-03-10", "day.png", "PNG 1000x640"},
        {std::string("day") + kPlace + " --date 2024-06-21 --size 1600x900", "day.svg", " 1600x900 "},
        {std::string("day") + kPlace + " --date 2024-12-21", "day.pdf", "1000 x 640 pts"},
        {std::string("day") + kPlace, "today.png", "PNG 1000x640"},  // the date defaults to today
        {std::string("moon-calendar") + kPlace + " --month 2024-03", "moon.png", "PNG 980x760"},
        {std::string("moon-calendar") + kPlace + " --month 2024-02 --size 700x600", "moon.pdf", "700 x 600 pts"},
        {std::string("year") + kPlace + " --year 2027", "year.png", "PNG 1200x760"},
        {std::string("year") + kPlace + " --year 2027 --size 900x560", "year.svg", " 900x560 "},
        {std::string("year") + kPlace + " --year 2027", "year.pdf", "1200 x 760 pts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const std::string path = dir.File(c.file);
        const test::ShellOutcome run = test::RunShell(Quorva(c.args + " --output " + test::ShellQuoted(path)));
        ASSERT_EQ(run.status, 0) << run.out;
        // The precise engine takes the coordinates whole: nothing is rounded to minutes.
        EXPECT_EQ(run.out.find("taken as"), std::string::npos) << run.out;
        // Standard error carries only the program's own lines.
        EXPECT_EQ(run.out.find("QStandardPaths"), std::string::npos) << run.out;
        const bool pdf = c.file.ends_with(".pdf");
        const std::string seen =
            test::RunShell((pdf ? "pdfinfo " : "identify ") + test::ShellQuoted(path) + " 2>&1").out;
        EXPECT_NE(seen.find(c.expected), std::string::npos) << seen;
        // identify reads an SVG through its renderer: the file itself must be SVG.
        if (c.file.ends_with(".svg")) {
            EXPECT_NE(test::RunShell("head -c 300 " + test::ShellQuoted(path)).out.find("<svg"), std::string::npos);
        }
    }
}

// The year picture as a PDF reader shows it: the place's zone, both clock changes, the seasons
// and the month-start clocks. Compare with: zdump -v America/New_York (2027: summer time from
// 14 March, standard time again from 7 November); 1 January sunrise 07:20 and sunset 16:39 as
// astronomy-engine 2.1.19 (npm) SearchRiseSet gives them.
TEST(SkyPictureCommandTest, YearPictureTextNamesTheZoneTheClockChangesAndTheSeasons) {
    if (!test::HaveTool("pdftotext")) GTEST_SKIP() << "no poppler";
    test::TempDir dir("year-picture");
    const std::string path = dir.File("y.pdf");
    const test::ShellOutcome run =
        test::RunShell(Quorva("year" + std::string(kPlace) + " --year 2027 --output " + test::ShellQuoted(path)));
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string text = test::RunShell("pdftotext -raw " + test::ShellQuoted(path) + " - 2>&1").out;
    for (const char* expected :
         {"zone America/New_York", "clocks +1 h on 14 Mar.", "clocks \xE2\x88\x92" "1 h on 7 Nov.", "March equinox 20 Mar.",
          "December solstice 21 Dec.", "golden hour", "blue hour", "Moon above the horizon", "07:20", "16:39"}) {
        SCOPED_TRACE(expected);
        EXPECT_NE(text.find(expected), std::string::npos) << text;
    }
}

// The calendar's month from --month, from the month of --date, or this month in the zone; the
// files of one month are alike to the byte, those of another month are not.
TEST(SkyPictureCommandTest, MoonCalendarMonthComesFromMonthDateOrToday) {
    test::TempDir dir("moon-months");
    const auto draw = [&](const std::string& args, const std::string& file) {
        const std::string path = dir.File(file);
        const test::ShellOutcome run =
            test::RunShell("QUORVA_NOW=2024-03-31T23:30:00Z " + Quorva("moon-calendar" + std::string(kPlace) + args +
                                                                       " --output " + test::ShellQuoted(path)));
        EXPECT_EQ(run.status, 0) << run.out;
        return test::RunShell("cat " + test::ShellQuoted(path)).out;
    };
    const std::string march = draw(" --month 2024-03", "month.svg");
    ASSERT_FALSE(march.empty());
    EXPECT_EQ(draw(" --date 2024-03-17", "date.svg"), march);
    // 23:30 UTC on the 31st is still March in New York.
    EXPECT_EQ(draw("", "today.svg"), march);
    EXPECT_NE(draw(" --date tomorrow", "tomorrow.svg"), march);
    EXPECT_NE(draw(" --month 2024-04", "april.svg"), march);
}

TEST(SkyPictureCommandTest, RefusedRequestsSayWhy) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"day", "--date", "2024-03-10"}, "day needs --output FILE (.png, .svg or .pdf)"},
        {{"day", "--date", "2024-03-10", "--output", "day.bmp"}, "day needs --output FILE"},
        {{"day", "--date", "2023-02-29", "--output", "day.png"},
         "malformed value '2023-02-29' for --date (expected a day of the calendar"},
        {{"day", "--date", "2024-03-10", "--start", "3", "--output", "day.png"}, "day takes --date, not --start"},
        {{"moon-calendar"}, "moon-calendar needs --output FILE"},
        {{"moon-calendar", "--month", "2024-13", "--output", "moon.png"}, "malformed value '2024-13' for --month"},
        {{"moon-calendar", "--month", "2024-03", "--date", "2024-03-01", "--output", "m.png"},
         "--date and --month exclude each other"},
        {{"moon-calendar", "--date", "2024-03-01", "--start", "3", "--output", "m.png"},
         "moon-calendar takes --date, not --start"},
        {{"moon-calendar", "--month", "2024-03", "--format", "json"}, "unknown option --format for moon-calendar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const test::CommandOutcome outcome = test::RunQuorva(c.args);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
    }
}

}  // namespace
}  // namespace quorva
