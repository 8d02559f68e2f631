// SPDX-License-Identifier: GPL-3.0-or-later
// quorva almanac --batch: the lines read as CSV or JSON, each line's almanac the document the
// almanac gives alone, in the input's order however many jobs compute them, an error record
// for a line refused while the others go on, and the refusals of the batch itself.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/AlmanacBatch.h"
#include "support/CommandRun.h"
#include "support/TestEnvironment.h"

namespace quorva {
namespace {

using Options = std::vector<std::string>;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<BatchLine> Read(const std::string& text) {
    std::istringstream in(text);
    return ReadBatchLines(in);
}

TEST(AlmanacBatchTest, LinesOfCsvAndJsonBecomeTheAlmanacsOptions) {
    const std::vector<BatchLine> lines = Read(
        "# observers\n"
        "place,lat,lon,zone,from\n"
        "\"Sydney, Nova Scotia\",,,,2024-01-01\n"
        "\n"
        ",32.32,-106.78,-7, 2024-06-21 \n"
        "{\"lat\": 69.6492, \"lon\": 18.9553, \"tz\": \"Europe/Oslo\", \"days\": 3, \"height\": null}\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].number, 3u);
    EXPECT_EQ(lines[0].options, (Options{"--place=Sydney, Nova Scotia", "--from=2024-01-01"}));
    EXPECT_EQ(lines[1].number, 5u);
    EXPECT_EQ(lines[1].options, (Options{"--lat=32.32", "--lon=-106.78", "--zone=-7", "--from=2024-06-21"}));
    EXPECT_EQ(lines[2].options, (Options{"--lat=69.6492", "--lon=18.9553", "--tz=Europe/Oslo", "--days=3"}));
}

TEST(AlmanacBatchTest, AFaultyLineIsRefusedAlone) {
    struct Case {
        const char* input;
        const char* error;
    } cases[] = {
        {"place,from\nSydney\n", "1 fields where the header has 2"},
        {"place\n\"Sydney\n", "a quote left open"},
        {"place,planet\nSydney,Mars\n", "the header's column 'planet' is none of"},
        {"{\"place\": [\"Sydney\"]}\n", "field 'place' is neither a text nor a number"},
        {"{\"planet\": \"Mars\"}\n", "unknown field 'planet'"},
        {"{\"place\": \n", "not a JSON object"},
    };
    for (const Case& c : cases) {
        const std::vector<BatchLine> lines = Read(c.input);
        ASSERT_FALSE(lines.empty()) << c.input;
        EXPECT_FALSE(lines.back().options) << c.input;
        EXPECT_NE(lines.back().error.find(c.error), std::string::npos) << c.input << ": " << lines.back().error;
    }
}

TEST(AlmanacBatchTest, OneLineJsonKeepsTheStrings) {
    EXPECT_EQ(OneLineJson("{\n  \"a b\": [1, 2],\n  \"c\": \"say \\\"x y\\\" \\\\\"\n}\n"),
              "{\"a b\":[1,2],\"c\":\"say \\\"x y\\\" \\\\\"}");
}

TEST(AlmanacBatchTest, EachLineIsTheAlmanacAloneInTheInputsOrder) {
    const test::EmptyConfig config("batch");
    ASSERT_TRUE(config.Made());
    const std::string input = config.Dir().File("observers.csv");
    std::ofstream(input) << "place,lat,lon,zone,tz,from,to\n"
                            "Sydney,,,,,2024-06-20,2024-06-21\n"
                            ",69.6492,18.9553,,Europe/Oslo,2024-12-21,\n"
                            ",95,0,0,,,\n"
                            ",32.32,-106.78,-7,,,\n";
    const std::vector<std::vector<std::string>> alone = {
        {"almanac", "--place", "Sydney", "--from", "2024-06-20", "--to", "2024-06-21", "--height", "5"},
        {"almanac", "--lat", "69.6492", "--lon", "18.9553", "--tz", "Europe/Oslo", "--from", "2024-12-21", "--height",
         "5"},
        {},
        {"almanac", "--lat", "32.32", "--lon", "-106.78", "--zone", "-7", "--from", "2024-03-01", "--height", "5"},
    };
    std::string first;
    for (const char* jobs : {"1", "4"}) {
        // The options beside --batch are every line's: the date of a line without one.
        const test::CommandOutcome run =
            test::RunQuorva({"almanac", "--batch", input, "--jobs", jobs, "--height", "5", "--from", "2024-03-01"});
        EXPECT_EQ(run.status, 1) << run.err;
        const std::vector<std::string> lines = Lines(run.out);
        ASSERT_EQ(lines.size(), 4u) << run.out;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const nlohmann::json document = nlohmann::json::parse(lines[i]);
            if (alone[i].empty()) {
                EXPECT_EQ(document["line"], 4);
                EXPECT_NE(document["error"].get<std::string>().find("Latitude"), std::string::npos) << lines[i];
                continue;
            }
            std::vector<std::string> args = alone[i];
            args.insert(args.end(), {"--format", "json"});
            const test::CommandOutcome single = test::RunQuorva(args);
            ASSERT_EQ(single.status, 0) << single.err;
            EXPECT_EQ(document, nlohmann::json::parse(single.out)) << "line " << i + 2;
        }
        // The place's note goes to the error stream, named by its line.
        EXPECT_NE(run.err.find("quorva: line 2: place Sydney"), std::string::npos) << run.err;
        if (first.empty()) first = run.out;
        EXPECT_EQ(run.out, first) << "--jobs " << jobs;
    }
}

TEST(AlmanacBatchTest, TheBatchItselfRefused) {
    const test::EmptyConfig config("batch-refused");
    ASSERT_TRUE(config.Made());
    const std::string input = config.Dir().File("one.csv");
    std::ofstream(input) << "lat,lon,zone\n1,2,0\n";
    const std::vector<std::vector<std::string>> refused = {
        {"almanac", "--batch"},
        {"almanac", "--batch", config.Dir().File("missing.csv")},
        {"almanac", "--batch", input, "--jobs", "0"},
        {"almanac", "--batch", input, "--jobs", "many"},
        {"almanac", "--batch", input, "--format", "csv"},
        {"almanac", "--batch", input, "--output", config.Dir().File("out.json")},
        {"almanac", "--jobs=2", "--lat", "1", "--lon", "2", "--zone", "0"},
    };
    for (const auto& args : refused) {
        const test::CommandOutcome run = test::RunQuorva(args);
        EXPECT_EQ(run.status, 2) << args.back();
        EXPECT_TRUE(run.out.empty()) << args.back();
        EXPECT_EQ(run.err.rfind("quorva: ", 0), 0u) << run.err;
    }
    const test::CommandOutcome fine = test::RunQuorva({"almanac", "--batch=" + input, "--format=json"});
    EXPECT_EQ(fine.status, 0) << fine.err;
    EXPECT_EQ(Lines(fine.out).size(), 1u);
    // Help is help, batch or not.
    const test::CommandOutcome help = test::RunQuorva({"almanac", "--batch", input, "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--batch FILE"), std::string::npos);
}

}  // namespace
}  // namespace quorva
