// SPDX-License-Identifier: GPL-3.0-or-later
// The light on the command line: quorva almanac with --golden, --blue, --sun-altitude and
// --moon-altitude, in text and JSON.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/CommandRun.h"
#include "support/TestEnvironment.h"

namespace quorva {
namespace {

using Outcome = test::CommandOutcome;
using Json = nlohmann::ordered_json;

class LightCommandTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(config_.Made()); }
    Outcome Run(std::vector<std::string> args) { return test::RunQuorvaOnSeedDate(std::move(args)); }

    // Tromsø, 69.6492N 18.9553E, in Europe/Oslo.
    Json Tromso(const std::string& date, std::vector<std::string> more = {}) {
        std::vector<std::string> args{"almanac", "--lat",  "69.6492", "--lon",    "18.9553",
                                      "--tz",    "Europe/Oslo", "--from", date, "--format", "json"};
        args.insert(args.end(), more.begin(), more.end());
        const Outcome outcome = Run(args);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        return Json::parse(outcome.out);
    }

private:
    test::EmptyConfig config_{"light-cli"};
};

TEST_F(LightCommandTest, SunAltitudeMinusFourIsTheGoldenHourEdge) {
    // 28 March 2027, the day summer time begins. Compare with: astronomy-engine 2.1.19 (npm),
    // SearchAltitude(Sun, −4°): rising 03:30:53.8 UTC, setting 18:10:29.1 UTC, i.e. 05:30:54
    // and 20:10:29 in summer time.
    const Json document = Tromso("2027-03-28", {"--sun-altitude", "-4"});
    const Json& day = document["days"][0];
    ASSERT_EQ(day["sunAltitude"].size(), 2u);
    const Json& rising = day["sunAltitude"][0];
    const Json& setting = day["sunAltitude"][1];
    EXPECT_EQ(rising["direction"], "rising");
    EXPECT_EQ(rising["altitude"], -4);
    EXPECT_EQ(rising["time"], "2027-03-28T05:30:54+02:00");
    EXPECT_EQ(setting["time"], "2027-03-28T20:10:29+02:00");
    ASSERT_EQ(day["goldenHour"].size(), 2u);
    EXPECT_EQ(day["goldenHour"][0]["start"], rising["time"]);
    EXPECT_EQ(day["goldenHour"][0]["part"], "morning");
    EXPECT_EQ(day["goldenHour"][1]["end"], setting["time"]);
    EXPECT_EQ(day["goldenHour"][1]["part"], "evening");
    // The blue hour ends where the golden one begins.
    EXPECT_EQ(day["blueHour"][0]["end"], rising["time"]);
    EXPECT_EQ(document["conventions"]["goldenHour"], (Json{{"low", -4}, {"high", 6}}));
}

TEST_F(LightCommandTest, OtherDefinitionsByOptionAndSaidInTheConventions) {
    // A golden hour from 0° to +10°: at Tromsø in June the Sun stays above 0°, so the windows
    // open and close only at +10°.
    const Json document = Tromso("2027-06-15", {"--golden", "0,10", "--blue", "-8,-2"});
    EXPECT_EQ(document["conventions"]["goldenHour"], (Json{{"low", 0}, {"high", 10}}));
    EXPECT_EQ(document["conventions"]["blueHour"], (Json{{"low", -8}, {"high", -2}}));
    const Json& golden = document["days"][0]["goldenHour"];
    ASSERT_EQ(golden.size(), 2u);
    EXPECT_TRUE(golden[0]["start"].is_null());
    EXPECT_TRUE(golden[1]["end"].is_null());
    EXPECT_TRUE(document["days"][0]["blueHour"].empty());
    EXPECT_EQ(document["days"][0]["daylightText"], "24 h 0 min, +0 s");
}

TEST_F(LightCommandTest, TextShowsWindowsDaylightAndTheSeason) {
    // New York on the June solstice of 2027 (14:10:44 UTC, 10:10:44 EDT, by the engine's own
    // search, within 20 s of astronomy-engine's 14:10:34).
    const Outcome outcome = Run({"almanac", "--lat", "40.7128", "--lon", "-74.006", "--tz", "America/New_York", "--from",
                                 "2027-06-21", "--moon-altitude", "10"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::string& text = outcome.out;
    for (const char* heading : {"Golden", "Blue", "Moon at 10", "Daylight", "Eq. time", "Season"})
        EXPECT_NE(text.find(heading), std::string::npos) << heading;
    EXPECT_NE(text.find("June solstice 10:1"), std::string::npos) << text;
    // Compare with: astronomy-engine 2.1.19 (npm), SearchRiseSet: sunrise 09:25:00.4 UTC, sunset
    // 00:30:39.8 UTC, 15 h 5 min 39 s, 1.4 s longer than the day before.
    EXPECT_NE(text.find("15 h 6 min, +1 s"), std::string::npos) << text;
}

TEST_F(LightCommandTest, SeasonsInTheObserversZone) {
    // Compare with: astronomy-engine 2.1.19 (npm), Seasons(2027): the June solstice at 14:10:34
    // UTC is past midnight in Sydney (UTC+10), on the 22nd; the December one 02:42:18 UTC is
    // 13:42 in summer time (UTC+11).
    const Outcome outcome = test::RunQuorva({"seasons", "--lat", "33:52S", "--lon", "151:12E", "--tz", "Australia/Sydney", "--year",
                                 "2027", "--years", "2", "--format", "json"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const Json document = Json::parse(outcome.out);
    EXPECT_EQ(document["command"], "seasons");
    const Json& seasons = document["seasons"];
    ASSERT_EQ(seasons.size(), 8u);
    EXPECT_EQ(seasons[1]["season"], "June solstice");
    EXPECT_EQ(seasons[1]["time"].get<std::string>().substr(0, 15), "2027-06-22T00:1");
    EXPECT_EQ(seasons[3]["clock"], "13:42");
    EXPECT_EQ(seasons[3]["time"].get<std::string>().substr(19), "+11:00");
    EXPECT_EQ(seasons[4]["year"], 2028);
}

TEST_F(LightCommandTest, AHorizonProfileGivesVisibleTimesOrIsRefusedAtItsLine) {
    test::TempDir dir("light-horizon");
    const auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(dir.File(name)) << text;
        return dir.File(name);
    };
    const std::string hill = write("hill.csv", "azimuth,altitude\n0,5\n180,5\n");
    const Json document = Tromso("2027-03-28", {"--horizon", hill});
    const Json& day = document["days"][0];
    ASSERT_FALSE(day["visible"].is_null());
    // Over a 5° horizon the Sun appears later and goes earlier than on the level one.
    EXPECT_GT(day["visible"]["sunrise"][0]["time"], day["events"]["sunrise"][0]["time"]);
    EXPECT_LT(day["visible"]["sunset"][0]["time"], day["events"]["sunset"][0]["time"]);
    EXPECT_EQ(document["conventions"]["horizon"]["profilePoints"], 2);
    EXPECT_TRUE(Tromso("2027-03-28")["days"][0]["visible"].is_null());

    const std::string bad = write("bad.csv", "azimuth,altitude\n0,1\n90,2\n45,3\n");
    const Outcome refused = test::RunQuorva({"almanac", "--horizon", bad});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("bad.csv:4: azimuth not above the line before's"), std::string::npos) << refused.err;
}

TEST_F(LightCommandTest, YearTableOfSunriseAndSunsetWithBothDaylightSavingSteps) {
    // Compare with: astronomy-engine 2.1.19 (npm), SearchRiseSet for New York (40.7143N
    // 74.0060W), local clock: 1 January 07:20:01 16:39:14; 13 March 06:11:12 18:00:26;
    // 14 March (summer time) 07:09:34 19:01:31; 4 July 05:30:09 20:30:33; 6 November 07:32:01
    // 17:46:47; 7 November (standard time) 06:33:12 16:45:42. To the minute.
    const Outcome outcome = test::RunQuorva({"year", "--lat", "40.7143", "--lon", "-74.006", "--tz",
                                             "America/New_York", "--year", "2027"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    std::map<std::string, std::vector<std::string>> rows;  // "01": rise, set of each month
    std::istringstream in(outcome.out);
    bool grid = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("Duration", 0) == 0) break;
        if (line.rfind("Day", 0) == 0) grid = true;
        std::istringstream words(line);
        std::vector<std::string> cells;
        for (std::string w; words >> w;) cells.push_back(w);
        if (grid && cells.size() == 25) rows[cells[0]] = std::vector<std::string>(cells.begin() + 1, cells.end());
    }
    struct Case { const char* day; int month; const char* rise; const char* set; };
    for (const Case& c : {Case{"01", 1, "0720", "1639"}, Case{"13", 3, "0611", "1800"}, Case{"14", 3, "0710", "1902"},
                          Case{"04", 7, "0530", "2031"}, Case{"06", 11, "0732", "1747"}, Case{"07", 11, "0633", "1646"}}) {
        SCOPED_TRACE(testing::Message() << c.day << "/" << c.month);
        ASSERT_EQ(rows.count(c.day), 1u);
        EXPECT_EQ(rows[c.day][static_cast<std::size_t>(2 * (c.month - 1))], c.rise);
        EXPECT_EQ(rows[c.day][static_cast<std::size_t>(2 * (c.month - 1) + 1)], c.set);
    }
    EXPECT_NE(outcome.out.find("Duration of daylight"), std::string::npos);
    // Polar night at Tromsø: dashes, not times.
    const Outcome polar = test::RunQuorva({"year", "--lat", "69.6492", "--lon", "18.9553", "--tz", "Europe/Oslo", "--year",
                                           "2027", "--format", "json"});
    ASSERT_EQ(polar.status, 0) << polar.err;
    const Json document = Json::parse(polar.out);
    EXPECT_EQ(document["days"].size(), 365u);
    EXPECT_EQ(document["days"][354]["always"], "down");  // 21 December
    EXPECT_EQ(document["days"][171]["always"], "up");    // 21 June
}

TEST_F(LightCommandTest, RefusedLightOptions) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"almanac", "--golden", "6,-4"}, "malformed value '6,-4' for --golden"},
        {{"almanac", "--golden", "-4"}, "malformed value '-4' for --golden"},
        {{"almanac", "--blue", "-6,x"}, "malformed value '-6,x' for --blue"},
        {{"almanac", "--sun-altitude", "91"}, "malformed value '91' for --sun-altitude"},
        {{"almanac", "--moon-altitude", "nan"}, "malformed value 'nan' for --moon-altitude"},
        {{"almanac", "--sun-altitude", "1", "--sun-altitude", "2", "--sun-altitude", "3", "--sun-altitude", "4",
          "--sun-altitude", "5", "--sun-altitude", "6", "--sun-altitude", "7", "--sun-altitude", "8", "--sun-altitude",
          "9"},
         "--sun-altitude at most 8 times"},
        {{"eclipses", "--golden", "-4,6"}, "unknown option --golden for eclipses"},
        {{"riseset", "--sun-altitude", "-4"}, "unknown option --sun-altitude for riseset"},
        {{"seasons", "--year", "1799"}, "malformed value '1799' for --year"},
        {{"seasons", "--years", "0"}, "malformed value '0' for --years"},
        {{"seasons", "--year", "2200", "--years", "2"}, "--years runs past 2200"},
        {{"seasons", "--date", "2027-01-01"}, "seasons takes --year and --years, not --date"},
        {{"almanac", "--year", "2027"}, "unknown option --year for almanac"},
        {{"year", "--event", "golden"}, "malformed value 'golden' for --event"},
        {{"year", "--format", "ics"}, "malformed value 'ics' for --format"},
        {{"year", "--output", "y.pdf", "--format", "csv"}, "y.pdf names a picture: --format goes with the table"},
        {{"year", "--size", "800x600"}, "--size goes with --output FILE (.png, .svg or .pdf)"},
        {{"year", "--size", "800x600", "--output", "y.csv"}, "--size goes with --output FILE"},
        {{"year", "--eye-height", "10", "--format", "json"}, "--horizon and --eye-height go with the picture"},
        {{"year", "--golden", "-4,10"}, "--golden, --blue, --horizon and --eye-height go with the picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1] + " " + c.args.back());
        const Outcome outcome = test::RunQuorva(c.args);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
        EXPECT_TRUE(outcome.out.empty());
    }
}

}  // namespace
}  // namespace quorva
