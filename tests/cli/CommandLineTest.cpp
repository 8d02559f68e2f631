// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/CommandRun.h"
#include "support/TestEnvironment.h"
#include "support/TextFiles.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;
using test::ExpectSameLines;
using test::ReadBytes;
using test::ScopedEnvironment;
using test::TempDir;
using test::WriteBytes;

std::string Golden() { return ReadBytes(QUORVA_TEST_DATA_DIR "/results/golden/default-run.txt"); }

// The golden file as standard output shows it: every CR LF a plain LF.
std::string GoldenWithLineFeeds() {
    std::string text = Golden(), plain;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) plain += text[i];
    return plain;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = line.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(line.substr(start, at - start));
    parts.push_back(line.substr(start));
    return parts;
}

using Outcome = test::CommandOutcome;

// Every command runs with an empty configuration directory, so no real MYLOCALE.INI is read.
class CommandLineTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.Made());
        fs::create_directory(dir_.Path() / "config");
        config_.emplace("XDG_CONFIG_HOME", (dir_.Path() / "config").c_str());
    }
    void TearDown() override { config_.reset(); }

    Outcome Run(std::vector<std::string> args) { return test::RunQuorva(std::move(args)); }

    Outcome Run(const char* command, const std::vector<std::string>& options) {
        std::vector<std::string> args{command};
        args.insert(args.end(), options.begin(), options.end());
        return Run(std::move(args));
    }

    fs::path File(const std::string& name) const { return dir_.Path() / name; }

    void WriteLocaleFile(const std::string& content) {
        fs::create_directories(dir_.Path() / "config" / "quorva");
        WriteBytes(dir_.Path() / "config" / "quorva" / "MYLOCALE.INI", content);
    }

private:
    TempDir dir_{"cli"};
    std::optional<ScopedEnvironment> config_;
};

TEST_F(CommandLineTest, DefaultTableIsTheResultsFileWithLineFeeds) {
    const Outcome outcome = Run({"table"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    ExpectSameLines(outcome.out, GoldenWithLineFeeds());
}

TEST_F(CommandLineTest, OutputFileIsExactlyTheResultsFileAndReplacedOnlyWithYes) {
    const fs::path path = File("results.txt");
    Outcome outcome = Run({"table", "--output", path.string()});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "");
    ExpectSameLines(ReadBytes(path), Golden());

    WriteBytes(path, "older results");
    outcome = Run({"table", "--output=" + path.string()});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.err.find("* File Already Exists! *: Destroy file: " + path.string() + " ?\n  -> No\n"),
              std::string::npos)
        << outcome.err;
    EXPECT_EQ(ReadBytes(path), "older results");

    outcome = Run({"table", "--yes", "--output", path.string()});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(ReadBytes(path), Golden());

    outcome = Run({"table", "--output", File("no/such/dir/results.txt").string()});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.err.find("Could not write " + File("no/such/dir/results.txt").string() + ": "),
              std::string::npos);
}

TEST_F(CommandLineTest, StartValuesComeFromTheLocaleFile) {
    WriteLocaleFile("[Quorva]\nLongdeg=106\nLongmin=47\nLatdeg=40\nLatmin=30\nLongew=W\nLatns=S\ntimzon=-7\n");
    const std::vector<std::string> lines = Lines(Run({"table"}).out);
    ASSERT_GT(lines.size(), 10u);
    // Banner, two empty lines, three headings, then the data rows: the fourth holds the latitude.
    EXPECT_EQ(lines[8].substr(63), " 40.5 S");
}

TEST_F(CommandLineTest, RefusedEntriesEndWithStatusTwoAndTheirMessages) {
    struct Case { std::vector<std::string> args; std::string message; };
    const Case cases[] = {
        {{"--lat", "95:00N"}, " Latitude Error : Latitude must be between 0 and 90!\n"},
        {{"--lon", "181:00W"}, " Longitude Error : Longitude must be between 0 and 180!\n"},
        // In range field by field, past the pole or the date line in total.
        {{"--lat", "90:60N"}, " Latitude Error : Latitude must be between 0 and 90!\n"},
        {{"--lon", "180:01W"}, " Longitude Error : Longitude must be between 0 and 180!\n"
                               "** WARNING ! **: Time zone value  -7 is probably incorrect!\nMost likely correct value is -12.\n"
                               "Accept entered value anyway  ?\n  -> No\n"},
        {{"--lon", "106:61W"}, "Minute Range Error !: Minute(s) value(s) > 60.0 not acceptable!\n"},
        {{"--lat", "32:-5N"}, "Minute Range Error !: Negative Minute(s) value(s) are not valid!\n"},
        {{"--lon", "106:47X"}, "Error !: Longitude E(ast) or W(est) designator error!\n"},
        {{"--lat", "32:19Q"}, "Error !: Latitude N(orth) or S(outh) designator error!\n"},
        {{"--zone", "13"}, " TIme Zone Error !: Time zone should be in range -11 to +12!\n"},
        {{"--zone", "3"},
         "** WARNING ! **: Time zone value   3 is probably incorrect!\nMost likely correct value is  -7.\n"
         "Accept entered value anyway  ?\n  -> No\n"},
        {{"--date", "1994-13-01"}, "ERROR !: Month ID > 12. Not Valid!\n"},
        {{"--date", "1995-02-29"}, "Error !: Not that many days in selected month!\n"},
        {{"--date", "1994-04-31"}, "Error !: Not that many days in selected month!\n"},
        {{"--date", "1994-06-00"}, "ERROR!: Day of month should be positive!\n"},
        {{"--start", "20", "--stop", "19"}, " INPUT DATA ERROR !: Stop Hour Earlier than Start Hour!\n"},
        {{"--step", "-10"}, " error !: Negative Increment not allowed!\n"},
        {{"--step=8"},
         " error !: Oops! More than 101 time values requested.\nCan not handle but 101. Please choose a\n"
         "larger increment or smaller range of hours\n"},
        {{"--step", "0"}, ""},
        {{"--date", "1994-00-10"}, ""},
    };
    for (const char* command : {"table", "riseset"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << command << ' ' << testing::PrintToString(c.args));
            const Outcome outcome = Run(command, c.args);
            EXPECT_EQ(outcome.status, 2);
            EXPECT_EQ(outcome.out, "") << "nothing computed";
            EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
            EXPECT_FALSE(outcome.err.empty());
        }
    }
}

TEST_F(CommandLineTest, WarningsPrintAndTheCommandGoesOn) {
    Outcome outcome = Run({"table", "--start", "-1", "--stop", "5"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "* WARNING * : Negative start hour may yield errors in results.\n");
    EXPECT_NE(outcome.out.find("   -100   "), std::string::npos) << "the first row is at -1:00";

    outcome = Run({"table", "--start", "20", "--stop", "25"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "* WARNING * : Stop hour > 24 may yield misleading results.\n");
}

TEST_F(CommandLineTest, YesAcceptsAnImplausibleZone) {
    const Outcome outcome = Run({"table", "--zone", "3", "--yes"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_NE(outcome.err.find("Accept entered value anyway  ?\n  -> Yes\n"), std::string::npos) << outcome.err;
    // Local 600 at zone +3 is 300 Universal Time.
    EXPECT_EQ(Lines(outcome.out)[6].substr(9, 14), "    600    300");
}

TEST_F(CommandLineTest, OptionsReachTheTable) {
    const Outcome outcome =
        Run({"table", "--lat=51:30n", "--lon", "0:10w", "--zone", "0", "--date", "2001-12-24", "--start", "8",
             "--stop", "9", "--step", "30"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::vector<std::string> lines = Lines(outcome.out);
    ASSERT_EQ(lines.size(), 3u + 3u + 3u + 1u);
    const char* const expected[] = {"    800    800", "    830    830", "    900    900"};
    const char* const observer[] = {"   2001", " 24 Dec", " 51.5 N"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[6 + i].substr(9, 14), expected[i]);
        EXPECT_EQ(lines[6 + i].substr(63), observer[i]);
    }
}

TEST_F(CommandLineTest, UsageErrorsGiveStatusTwoAndAShortMessage) {
    const std::vector<std::vector<std::string>> cases = {
        {"table", "--lat", "32:19"},          {"table", "--lat", "N"},
        {"table", "--lon", "106:47:00W"},     {"table", "--lat", "32:19\xC3\x91"},
        {"table", "--date", "1994/06/21"},    {"table", "--date", "1994-06"},
        {"table", "--date", "94-6-21-1"},     {"table", "--zone", "abc"},
        {"table", "--zone", "1e3"},           {"table", "--start", "6.5"},
        {"table", "--step", ""},              {"table", "--lat"},
        {"table", "--bogus", "1"},            {"table", "--yes=1"},
        {"table", "stray"},                   {"table", "--format", "xml"},
        {"riseset", "--format", "csv"},       {"riseset", "--output", "x.txt"},
        {"table", "--output="},               {"frobnicate"},
        {"--lat", "32:19N", "table"},         {"table", "-"},
    };
    for (const std::vector<std::string>& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const Outcome outcome = Run(args);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err.rfind("quorva: ", 0), 0u) << outcome.err;
        EXPECT_NE(outcome.err.find("--help"), std::string::npos);
        EXPECT_LT(Lines(outcome.err).size(), 4u) << "short";
    }

    // An unknown option is named as such, with or without a value after it.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"table", "--bogus"}, {"table", "--bogus", "1"}, {"riseset", "--bogus=1"}}) {
        SCOPED_TRACE(testing::PrintToString(args));
        EXPECT_NE(Run(args).err.find("unknown option --bogus"), std::string::npos);
    }

    const Outcome bare = Run({});
    EXPECT_EQ(bare.status, 2);
    EXPECT_EQ(bare.out, "");
    EXPECT_EQ(bare.err.rfind("usage: quorva", 0), 0u);
}

TEST_F(CommandLineTest, ValuesLongerThanTheirDialogFieldAreRefused) {
    struct Case { std::vector<std::string> args; std::string message; };
    const Case cases[] = {
        // Cut to the field, each would change its meaning: year 202, 12 minutes, zone 0, 91 degrees.
        {{"--date", "02024-01-15"}, "value '02024' of --date is too long: the year field takes at most 4 characters"},
        {{"--date", "1994-00006-21"}, "value '00006' of --date is too long: the month field takes at most 4 characters"},
        {{"--date", "1994-06-00021"}, "value '00021' of --date is too long: the day field takes at most 4 characters"},
        {{"--step", "00120"}, "value '00120' of --step is too long: the increment field takes at most 4 characters"},
        {{"--zone", "-00007"}, "value '-00007' of --zone is too long: the time zone field takes at most 5 characters"},
        {{"--lat=90:60.0001N"},
         "value '60.0001' of --lat is too long: the latitude minutes field takes at most 3 characters"},
        {{"--lat", "00032N"}, "value '00032' of --lat is too long: the latitude degrees field takes at most 4 characters"},
        {{"--lon", "000106:47W"},
         "value '000106' of --lon is too long: the longitude degrees field takes at most 5 characters"},
        {{"--lon", "106:0047W"},
         "value '0047' of --lon is too long: the longitude minutes field takes at most 3 characters"},
        {{"--start", "006"}, "value '006' of --start is too long: the start hour field takes at most 2 characters"},
        {{"--stop", "-20"}, "value '-20' of --stop is too long: the stop hour field takes at most 2 characters"},
    };
    for (const char* command : {"table", "riseset"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << command << ' ' << testing::PrintToString(c.args));
            const Outcome outcome = Run(command, c.args);
            EXPECT_EQ(outcome.status, 2);
            EXPECT_EQ(outcome.out, "");
            EXPECT_EQ(Lines(outcome.err).front(), "quorva: " + c.message);
        }
    }
    // Values that fill their fields exactly are taken.
    const Outcome full = Run({"table", "--date", "1994-0006-0021", "--step", "0060", "--start", "06", "--stop",
                              "20", "--lat", "32.0:19.N", "--lon", "106.0:47.W", "--zone", "-7.00"});
    EXPECT_EQ(full.status, 0) << full.err;
    EXPECT_EQ(full.err, "");
    ExpectSameLines(full.out, GoldenWithLineFeeds());
}

TEST_F(CommandLineTest, ControlBytesFromOutsideAreShownEscaped) {
    // An escape sequence in a value or an option name does not reach the terminal.
    Outcome outcome = Run({"table", "--zone", "\x1b]0;owned\x07"});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.err.find("'\\x1B]0;owned\\x07'"), std::string::npos) << outcome.err;
    outcome = Run({"table", "--\x1b[2J", "1"});
    EXPECT_NE(outcome.err.find("unknown option --\\x1B[2J"), std::string::npos) << outcome.err;
    outcome = Run({"table", "stray\xff\xc3\xa9"});
    EXPECT_NE(outcome.err.find("'stray\\xFF\xc3\xa9'"), std::string::npos) << outcome.err;
    for (const Outcome& o : {Run({"table", "--zone", "\x1b]0;owned\x07"}), Run({"table", "--\x1b[2J", "1"})})
        EXPECT_EQ(o.err.find('\x1b'), std::string::npos);

    // A newline in a file name stays inside the question's line.
    const fs::path path = File("two\nlines.txt");
    WriteBytes(path, "older results");
    outcome = Run({"table", "--output", path.string()});
    EXPECT_EQ(outcome.status, 1);
    const std::string shown = (File("two").string() + "\\x0Alines.txt");
    EXPECT_NE(outcome.err.find("* File Already Exists! *: Destroy file: " + shown + " ?\n  -> No\n"),
              std::string::npos)
        << outcome.err;
    EXPECT_NE(outcome.err.find("quorva: " + shown + " not replaced"), std::string::npos) << outcome.err;
    // The same in the message of a write that fails.
    outcome = Run({"table", "--output", File("no\nsuch/dir.txt").string()});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(Lines(outcome.err).size(), 1u) << outcome.err;
    EXPECT_NE(outcome.err.find("no\\x0Asuch/dir.txt"), std::string::npos) << outcome.err;
}

TEST_F(CommandLineTest, ARefusedSettingsFileIsNamedAndTheBuiltInObserverComputes) {
    // 9e99 overflows a float; as the table's zone it would fill every cell with nan.
    WriteLocaleFile("[Quorva]\nLongdeg=10\nLongmin=0\nLatdeg=50\nLatmin=0\nLongew=E\nLatns=\x1b\ntimzon=9e99\n");
    const Outcome outcome = Run({"table"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err,
              "* MYLOCALE.INI PROBLEM ENCOUNTERED ! *: MYLOCALE.INI holds values that the Observer Position dialog "
              "would refuse:\nLatns=\\x1B (accepted: N or S)\ntimzon=9e99 (accepted: -11 to 12, or -25)\n"
              "The built-in observer position is used.\n");
    ExpectSameLines(outcome.out, GoldenWithLineFeeds());
}

TEST_F(CommandLineTest, HelpAndVersion) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"-h"}, {"table", "--help"}, {"riseset", "--lat", "1N", "--help"}}) {
        SCOPED_TRACE(testing::PrintToString(args));
        const Outcome outcome = Run(args);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.out.rfind("usage: quorva", 0), 0u);
        EXPECT_NE(outcome.out.find("--format text|csv|json"), std::string::npos);
        EXPECT_EQ(outcome.err, "");
    }
    const Outcome version = Run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "quorva 2.2\n");
}

const std::vector<std::string> kRecordFields{"localClock",  "utClock",       "sunAzimuth",
                                             "sunElevation", "moonAzimuth",   "moonElevation",
                                             "moonRightAscension", "moonDeclination", "phaseAngle",
                                             "eclipseCode", "tiltAngle"};

TEST_F(CommandLineTest, CsvHasAHeaderAndOneFullPrecisionRecordPerDataRow) {
    const Outcome outcome = Run({"table", "--format", "csv"});
    ASSERT_EQ(outcome.status, 0);
    const std::vector<std::string> lines = Lines(outcome.out);
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(Split(lines[0], ','), kRecordFields);
    for (std::size_t r = 1; r < lines.size(); ++r) {
        const std::vector<std::string> fields = Split(lines[r], ',');
        ASSERT_EQ(fields.size(), 11u) << lines[r];
        for (const std::string& field : fields) {
            float value = 0;
            const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
            EXPECT_TRUE(error == std::errc() && end == field.data() + field.size()) << field;
        }
        EXPECT_EQ(fields[0], std::to_string(500 + 100 * r));
    }
    EXPECT_EQ(Split(lines[13], ',')[1], "2500") << "Universal Time of local 1800, before the reduction";
    // The cells are these values rounded: the Moon's azimuth of the first row.
    float moonAzimuth = 0;
    const std::string first = Split(lines[1], ',')[4];
    std::from_chars(first.data(), first.data() + first.size(), moonAzimuth);
    const std::vector<std::string> table = Lines(Run({"table"}).out);
    EXPECT_EQ(std::stof(table[6].substr(23, 7)), std::nearbyint(moonAzimuth));
}

TEST_F(CommandLineTest, JsonIsAnArrayOfRecordsWithTheFieldsInOrder) {
    const fs::path path = File("records.json");
    const Outcome outcome = Run({"table", "--format=json", "--output", path.string()});
    ASSERT_EQ(outcome.status, 0);
    const std::vector<std::string> lines = Lines(ReadBytes(path));
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines.front(), "[");
    EXPECT_EQ(lines.back(), "]");
    for (std::size_t r = 1; r + 1 < lines.size(); ++r) {
        const std::string& line = lines[r];
        EXPECT_EQ(line.rfind("  {\"localClock\": ", 0), 0u) << line;
        EXPECT_EQ(line.substr(line.size() - (r + 2 < lines.size() ? 2 : 1)), r + 2 < lines.size() ? "}," : "}");
        std::size_t at = 0;
        for (const std::string& field : kRecordFields) {
            const std::size_t next = line.find("\"" + field + "\": ", at);
            ASSERT_NE(next, std::string::npos) << field << " in " << line;
            at = next;
        }
    }
    EXPECT_NE(lines[1].find("\"utClock\": 1300,"), std::string::npos);
}

TEST_F(CommandLineTest, RiseSetTextHasFourEventLines) {
    const Outcome outcome = Run({"riseset"});
    ASSERT_EQ(outcome.status, 0);
    const std::vector<std::string> lines = Lines(outcome.out);
    ASSERT_EQ(lines.size(), 4u);
    const char* const labels[] = {"Moonrise at ", "Moonset  at ", "Sunrise  at ", "Sunset   at "};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(lines[i]);
        EXPECT_EQ(lines[i].rfind(labels[i], 0), 0u);
        ASSERT_EQ(lines[i].size(), 36u);
        EXPECT_EQ(lines[i].substr(16, 12), " @ Azimuth: ");
        EXPECT_EQ(lines[i].substr(31), " deg.");
    }
    // 32° N at the solstice: the Sun is up from before six to after seven local standard time.
    EXPECT_LT(lines[2].substr(12, 4), "0600");
    EXPECT_GT(lines[3].substr(12, 4), "1900");
}

TEST_F(CommandLineTest, RiseSetJsonAndTheNoEventCase) {
    Outcome outcome = Run({"riseset", "--format", "json"});
    ASSERT_EQ(outcome.status, 0);
    const char* const keys[] = {"moonRise", "moonSet", "sunRise", "sunSet", "moonRiseAzimuth", "moonSetAzimuth",
                                "sunRiseAzimuth", "sunSetAzimuth", "noMoonRise", "noMoonSet", "noSunRise",
                                "noSunSet", "moonAlwaysUp", "moonNeverUp", "sunAlwaysUp", "sunNeverUp"};
    std::size_t at = 0;
    for (const char* key : keys) {
        const std::size_t next = outcome.out.find("\"" + std::string(key) + "\": ", at);
        ASSERT_NE(next, std::string::npos) << key;
        at = next;
    }
    EXPECT_NE(outcome.out.find("\"noSunRise\": false"), std::string::npos);
    EXPECT_NE(outcome.out.find("\"sunAlwaysUp\": false"), std::string::npos);

    // 80° N in June: the Sun never sets; its events read NONE with blank azimuths.
    outcome = Run({"riseset", "--lat", "80N", "--format", "json"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_NE(outcome.err.find("LAND OF THE MIDNIGHT SUN ?: Sun always above the horizon today.\n"),
              std::string::npos);
    EXPECT_NE(outcome.out.find("\"sunRise\": \"NONE\""), std::string::npos);
    EXPECT_NE(outcome.out.find("\"sunSetAzimuth\": \"   \""), std::string::npos);
    EXPECT_NE(outcome.out.find("\"sunAlwaysUp\": true"), std::string::npos);
}

TEST_F(CommandLineTest, TheProgramEndToEnd) {
    const fs::path path = File("e2e.txt");
    const std::string command = std::string("'") + QUORVA_BINARY + "' table --output '" + path.string() +
                                "' 2>'" + File("e2e.err").string() + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    ExpectSameLines(ReadBytes(path), Golden());
    EXPECT_EQ(ReadBytes(File("e2e.err")), "");

    const int refused = std::system((std::string("'") + QUORVA_BINARY + "' table --lat 95N 2>/dev/null").c_str());
    ASSERT_TRUE(WIFEXITED(refused));
    EXPECT_EQ(WEXITSTATUS(refused), 2);
}

// The eight samples as text and JSON: clocks, the below-horizon marker, sky colours, and a lit
// side only for a drawn disc.
TEST_F(CommandLineTest, MoonSamplesAsTextAndJson) {
    Outcome outcome = Run({"moon", "--date", "1994-06-14"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::vector<std::string> lines = Lines(outcome.out);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "clock  tiltAngle  phaseAngle  skyColour  litSide");
    const char* clocks[8] = {"   0", " 300", " 600", " 900", "1200", "1500", "1800", "2100"};
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(clocks[i]);
        EXPECT_EQ(lines[i + 1].substr(0, 4), clocks[i]);
        const bool below = lines[i + 1].find("999.90") != std::string::npos;
        EXPECT_EQ(lines[i + 1].back() == '-', below);
    }
    // Las Cruces, 14 June 1994: the Moon is down at 00:00 and up at 21:00, night at both.
    EXPECT_NE(lines[1].find("999.90          0         -"), std::string::npos);
    EXPECT_EQ(lines[8].find("999.90"), std::string::npos);

    outcome = Run({"moon", "--date", "1994-06-14", "--format", "json"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::vector<std::string> json = Lines(outcome.out);
    ASSERT_EQ(json.size(), 10u);
    EXPECT_EQ(json.front(), "[");
    EXPECT_EQ(json.back(), "]");
    EXPECT_EQ(json[1].substr(0, 28), "  {\"clock\": 0, \"tiltAngle\": ");
    EXPECT_NE(json[1].find("\"phaseAngle\": 999.9, \"skyColour\": 0, \"litSide\": null}"), std::string::npos);
    EXPECT_NE(json[7].find("\"skyColour\": 11, \"litSide\": 3"), std::string::npos);  // 18:00, lit to the right
}

TEST_F(CommandLineTest, MoonPictureRefusalsWriteNothing) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    const std::string txt = File("moon.txt").string();
    WriteBytes(txt, "keep");
    for (const Case& c : {Case{{"moon", "--output", txt}, 2, "Requested file type is not available!"},
                          Case{{"moon", "--output", File("moon").string()}, 2, "Requested file type is not available!"},
                          Case{{"moon", "--size", "720"}, 2, "malformed value '720' for --size"},
                          Case{{"moon", "--size", "0x10"}, 2, "malformed value '0x10' for --size"},
                          Case{{"moon", "--format", "csv"}, 2, "malformed value 'csv' for --format"}}) {
        SCOPED_TRACE(c.args.back());
        const Outcome outcome = Run(c.args);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
    }
    EXPECT_EQ(ReadBytes(txt), "keep");
    EXPECT_FALSE(fs::exists(File("moon")));
}

// Without a display the program still draws: every format, at the default and a given size,
// and an existing file is replaced only with --yes.
TEST_F(CommandLineTest, MoonPicturesWithoutADisplay) {
    const auto run = [&](const std::string& args) {
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= '" + std::string(QUORVA_BINARY) +
                                    "' moon " + args + " 2>'" + File("moon.err").string() + "'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    struct Case {
        const char* name;
        std::string magic;
    };
    for (const Case& c : {Case{"moon.bmp", "BM"}, Case{"moon.PNG", "\x89PNG"}, Case{"moon.svg", "<?xml"},
                          Case{"moon.wmf", "\xD7\xCD\xC6\x9A"}, Case{"moon.wfm", std::string("\x01\x00\x09\x00", 4)}}) {
        SCOPED_TRACE(c.name);
        const fs::path path = File(c.name);
        EXPECT_EQ(run("--output '" + path.string() + "'"), 0) << ReadBytes(File("moon.err"));
        EXPECT_EQ(ReadBytes(path).substr(0, c.magic.size()), c.magic);
    }
    // A bitmap of 720 × 669 at 4 bits: 360 bytes a row, plus the headers and the palette.
    EXPECT_EQ(ReadBytes(File("moon.bmp")).size(), 14u + 40u + 64u + 360u * 669u);
    EXPECT_EQ(run("--output '" + File("moon.bmp").string() + "'"), 1);
    EXPECT_EQ(run("--yes --size 300x200 --output '" + File("moon.bmp").string() + "'"), 0);
    EXPECT_EQ(ReadBytes(File("moon.bmp")).size(), 14u + 40u + 64u + 152u * 200u);
}

}  // namespace
}  // namespace quorva
