// SPDX-License-Identifier: GPL-3.0-or-later
// --ephemeris on the command line: the file's name, DE number and span in the outputs'
// conventions, the refusal of a file that is missing, cut short or no ephemeris at all, and the
// file no longer in use once the command is done.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ephemeris/SpkFile.h"
#include "support/CommandRun.h"
#include "support/TestEnvironment.h"

namespace quorva {
namespace {

const std::string kFile = std::string(QUORVA_DE405_DIR) + "/de405-2017-2026.bsp";
constexpr const char* kConvention = "JPL's de405-2017-2026.bsp (DE405), 2016-12-22 to 2027-01-19 TDB; the built-in theories outside it";

class EphemerisOptionTest : public testing::Test {
protected:
    test::TempDir dir_{"ephemeris-option"};
    test::ScopedEnvironment config_{"XDG_CONFIG_HOME", dir_.Path().c_str()};
    const std::vector<std::string> dallas_{"--lat", "32.78", "--lon", "-96.8", "--tz", "America/Chicago"};

    test::CommandOutcome Run(std::vector<std::string> args) {
        args.insert(args.begin() + 1, dallas_.begin(), dallas_.end());
        return test::RunQuorva(std::move(args));
    }
};

TEST_F(EphemerisOptionTest, OutputsNameTheFileItsDeNumberAndItsSpan) {
    const test::CommandOutcome json =
        Run({"eclipses", "--from", "2024-04-08", "--format", "json", "--ephemeris", kFile});
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find(std::string("\"ephemeris\": \"") + kConvention + "\""), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"moon\": \"the ephemeris file's within its span; outside it ELP 2000-82B"), std::string::npos);
    const test::CommandOutcome text = Run({"almanac", "--from", "2024-04-08", "--ephemeris", kFile});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_TRUE(text.out.ends_with(std::string("\nSun and Moon: ") + kConvention + "\n")) << text.out;
    const test::CommandOutcome eclipses = Run({"eclipses", "--from", "2024-04-08", "--ephemeris", kFile});
    EXPECT_NE(eclipses.out.find(std::string("\nSun and Moon: ") + kConvention + "\n"), std::string::npos);
    EXPECT_EQ(eclipses.out.find("Sun and Moon: the built-in"), std::string::npos);
    EXPECT_FALSE(ephemeris::EphemerisFileInUse());
    // Without it the same outputs say so.
    const test::CommandOutcome builtin = Run({"almanac", "--from", "2024-04-08", "--format", "json"});
    EXPECT_NE(builtin.out.find("\"ephemeris\": \"the built-in theories"), std::string::npos);
}

TEST_F(EphemerisOptionTest, RefusesAFileItCannotReadBeforeComputing) {
    std::ifstream in(kFile, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(bytes.size(), 300000u);
    const std::string cut = dir_.File("cut.bsp"), text = dir_.File("notes.bsp");
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, 300000);
    std::ofstream(text) << "not an ephemeris\n";
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"almanac", "--from", "2024-04-08", "--ephemeris", dir_.File("none.bsp")},
         "quorva: " + dir_.File("none.bsp") + ": No such file or directory\n"},
        {{"eclipses", "--from", "2024-04-08", "--ephemeris", cut},
         "quorva: " + cut + ": segment 3's data, words 18001 to 55724, are not within the file's 37500 words (truncated?)\n"},
        {{"next", "sunset", "--ephemeris", text}, "quorva: " + text + ": too short for an ephemeris file (17 bytes, less than its 1024-byte file record)\n"},
        {{"riseset", "--date", "2024-04-08", "--ephemeris", kFile},
         "quorva: latitude 32.78 taken as 32:47N for the built-in model\nquorva: --ephemeris needs --model precise\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        const test::CommandOutcome outcome = Run(c.args);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.err, c.err);
        EXPECT_EQ(outcome.out, "");
    }
    EXPECT_FALSE(ephemeris::EphemerisFileInUse());
}

}  // namespace
}  // namespace quorva
