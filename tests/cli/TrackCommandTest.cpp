// SPDX-License-Identifier: GPL-3.0-or-later
// quorva track: the instants read on the zone's clock and written in UTC to the millisecond, one
// JSON document a line after the header, the places those of the full theory; the durations and
// the refusals.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "cli/TrackCommand.h"
#include "ephemeris/SkyPositions.h"
#include "support/CommandRun.h"

namespace quorva {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(TrackCommandTest, JsonLinesAcrossMidnightInHalfSeconds) {
    // New York keeps UTC−5 on 9 March 2024: 23:59:59 there is 04:59:59Z on the 10th.
    const test::CommandOutcome run =
        test::RunQuorva({"track", "--lat", "40.7128", "--lon", "-74.006", "--tz", "America/New_York", "--from",
                         "2024-03-09T23:59:59", "--to", "2024-03-10T00:00:01", "--step", "0.5s", "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 6u) << run.out;
    const nlohmann::json header = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(header["command"], "track");
    EXPECT_EQ(header["count"], 5);
    EXPECT_TRUE(header["conventions"].contains("interpolation"));
    const char* expected[] = {"2024-03-10T04:59:59.000Z", "2024-03-10T04:59:59.500Z", "2024-03-10T05:00:00.000Z",
                              "2024-03-10T05:00:00.500Z", "2024-03-10T05:00:01.000Z"};
    const ephemeris::Observer observer{40.7128, -74.006, 0};
    for (std::size_t i = 0; i < 5; ++i) {
        const nlohmann::json line = nlohmann::json::parse(lines[i + 1]);
        EXPECT_EQ(line["utc"], expected[i]);
        const JulianDate utc = MidnightUtc(2024, 3, 10).Plus((4 * 3600 + 59 * 60 + 59 + 0.5 * static_cast<double>(i)) / 86400);
        const ephemeris::SkyState full = ephemeris::ComputeSky(utc, observer);
        // Five decimals of a degree, and the track's 0.1″.
        for (auto [key, body] : {std::pair{"sun", &full.sun}, std::pair{"moon", &full.moon}}) {
            EXPECT_NEAR(line[key]["azimuth"].get<double>(), body->azimuth, 4e-5) << key << " " << i;
            EXPECT_NEAR(line[key]["elevation"].get<double>(), body->elevation, 4e-5) << key << " " << i;
        }
        EXPECT_NEAR(line["moon"]["illuminatedFraction"].get<double>(), full.moonIlluminatedFraction, 1e-6);
    }
}

TEST(TrackCommandTest, CsvOfOneBodyInWholeSeconds) {
    const test::CommandOutcome run = test::RunQuorva({"track", "--lat", "0", "--lon", "0", "--zone", "0", "--from",
                                                      "2024-06-21", "--to", "2024-06-22", "--step", "6h", "--body",
                                                      "sun"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 6u) << run.out;
    EXPECT_EQ(lines[0], "utc,sun_azimuth_deg,sun_elevation_deg\r");
    EXPECT_EQ(lines[1].substr(0, 21), "2024-06-21T00:00:00Z,");
    EXPECT_EQ(lines[5].substr(0, 21), "2024-06-22T00:00:00Z,");
}

TEST(TrackCommandTest, Refusals) {
    const std::vector<std::string> base{"track", "--lat", "0", "--lon", "0", "--zone", "0"};
    struct Case {
        std::vector<std::string> extra;
        std::string message;
    };
    const Case cases[] = {
        {{"--from", "2024-01-01", "--to", "2024-01-02"}, "needs --from INSTANT, --to INSTANT and --step"},
        {{"--from", "2024-01-01", "--to", "2024-01-02", "--step", "10"}, "for --step"},
        {{"--from", "2024-01-01", "--to", "2024-01-02", "--step", "1m", "--body", "mars"}, "sun, moon or both"},
        {{"--from", "2024-01-02", "--to", "2024-01-01", "--step", "1m"}, "--to is before --from"},
        {{"--from", "1700-01-01", "--to", "2024-01-01", "--step", "1d"}, "for --from"},
        {{"--from", "2024-01-01", "--to", "2024-01-01T01:00", "--step", "1m", "--output", "x.csv"},
         "standard output"},
        {{"--from", "2000-01-01", "--to", "2100-01-01", "--step", "1s"}, "at most"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = base;
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const test::CommandOutcome run = test::RunQuorva(args);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}

TEST(TrackCommandTest, Durations) {
    struct Case {
        const char* text;
        double seconds;  // 0: refused
    };
    for (const Case c : {Case{"30s", 30}, Case{"10m", 600}, Case{"10min", 600}, Case{"1.5h", 5400}, Case{"1d", 86400},
                         Case{"0.001s", 0.001}, Case{"0.0001s", 0}, Case{"10", 0}, Case{"-1m", 0}, Case{"0s", 0},
                         Case{"1w", 0}, Case{"h", 0}, Case{"nans", 0}, Case{"250ms", 0.25}, Case{"1ms", 0.001},
                         Case{"0.5ms", 0}, Case{"ms", 0}, Case{"1mss", 0}}) {
        const std::optional<double> seconds = ParseDurationSeconds(c.text);
        if (c.seconds == 0) {
            EXPECT_FALSE(seconds) << c.text;
        } else {
            ASSERT_TRUE(seconds) << c.text;
            EXPECT_DOUBLE_EQ(*seconds, c.seconds) << c.text;
        }
    }
}

}  // namespace
}  // namespace quorva
