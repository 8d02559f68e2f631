// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ChartCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/CommandRun.h"
#include "support/Shell.h"
#include "support/TestEnvironment.h"
#include "support/TextFiles.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;

using test::HaveTool;
using test::RunShell;
using test::ShellQuoted;

// Checks the chart command from its refusals up to files that independent programs can read. The
// first two tests work on the parsed request and the size parser; the later ones start the built
// program through a shell with the display variables removed. Status 2 marks a refused request,
// and status 1 a request that was understood but produced no picture or print. The temporary
// directory serves as configuration directory too, which keeps a user's own settings out of the
// results.
TEST(ChartCommandTest, RefusedRequests) {
    test::TempDir dir("chart-cli");
    test::ScopedEnvironment config("XDG_CONFIG_HOME", dir.Path().c_str());
    struct Case { std::vector<std::string> args; int status; const char* message; };
    const Case cases[] = {
        {{"chart"}, 2, "chart needs --output FILE"},
        {{"chart", "--output", dir.File("chart.gif")}, 2, "written as .png, .svg or .pdf"},
        {{"chart", "--size", "0x10", "--print"}, 2, "malformed value '0x10' for --size"},
        {{"chart", "--size", "720", "--print"}, 2, "malformed value '720' for --size"},
        {{"chart", "--size", "20000x20000", "--print"}, 2, "each 1 to 10000"},
        {{"chart", "--format", "json", "--print"}, 2, "unknown option --format for chart"},
        {{"chart", "--print=yes"}, 2, "--print takes no value"},
        {{"table", "--size", "10x10"}, 2, "unknown option --size for table"},
        {{"table", "--print"}, 2, "unknown option --print for table"},
        {{"chart", "--lat", "95N", "--print"}, 2, "Latitude"},
        // The core alone has no picture writer: the desktop build installs one.
        {{"chart", "--output", dir.File("chart.png")}, 1, "no picture output"},
    };
    for (const Case& c : cases) {
        // The trace shows the last argument, which is --print in several cases; the message
        // checked below tells those apart.
        SCOPED_TRACE(c.args.back());
        const test::CommandOutcome outcome = test::RunQuorva(c.args);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
    }
    // The failed picture request must not leave an empty or partial file behind.
    EXPECT_FALSE(fs::exists(dir.File("chart.png")));
}

// Width comes first, both sides run from 1 to 10000 inclusive, and the whole text must match. A
// sign, a space, an exponent or a third number therefore gives an empty result instead of a partly
// read size.
TEST(ChartCommandTest, SizeIsWidthByHeightInPixels) {
    EXPECT_EQ(ParseChartSize("720x688"), (std::pair{720, 688}));
    EXPECT_EQ(ParseChartSize("1x10000"), (std::pair{1, 10000}));
    for (const char* bad : {"", "x", "720x", "x688", "0x5", "5x0", "10001x5", "-5x5", "5 x5", "5x5x5", "7e2x5"})
        EXPECT_FALSE(ParseChartSize(bad)) << bad;
}

// The program itself, without a display, read back by independent tools.
TEST(ChartCommandTest, WritesPngSvgAndPdfThatOtherProgramsRead) {
    // The outside readers are optional on a build machine, so a missing one skips the test instead
    // of failing it.
    for (const char* tool : {"identify", "rsvg-convert", "pdftoppm", "pdftotext"})
        if (!HaveTool(tool)) GTEST_SKIP() << tool << " is not installed";
    test::TempDir dir("chart-files");
    // This is a command prefix ending in a space; the runs below append their options to it. Paths
    // are quoted because the shell would split them at spaces.
    const std::string program = "env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME=" + ShellQuoted(dir.Path().string()) +
                                " " + ShellQuoted(QUORVA_BINARY) + " chart ";

    const std::string png = dir.File("chart.png");
    ASSERT_EQ(RunShell(program + "--output " + ShellQuoted(png) + " 2>/dev/null").status, 0);
    // Without --size the picture is 720 by 688 pixels.
    EXPECT_EQ(RunShell("identify -format '%m %w %h' " + ShellQuoted(png)).out, "PNG 720 688");

    const std::string svg = dir.File("day.svg"), svgPng = dir.File("day-svg.png");
    // Steps of 20 minutes from 0 to 24 hours ask for 24 * 60 / 20 + 1 = 73 time values, within the
    // limit of 101.
    ASSERT_EQ(RunShell(program + "--start 0 --stop 24 --step 20 --size 400x380 --output " + ShellQuoted(svg) + " 2>/dev/null").status, 0);
    ASSERT_EQ(RunShell("rsvg-convert " + ShellQuoted(svg) + " -o " + ShellQuoted(svgPng)).status, 0);
    EXPECT_EQ(RunShell("identify -format '%w %h' " + ShellQuoted(svgPng)).out, "400 380");

    const std::string pdf = dir.File("chart.pdf");
    ASSERT_EQ(RunShell(program + "--output " + ShellQuoted(pdf) + " 2>/dev/null").status, 0);
    // Finding the axis title with pdftotext shows that the PDF holds real text and not just drawn
    // outlines.
    const std::string text = RunShell("pdftotext " + ShellQuoted(pdf) + " -").out;
    EXPECT_NE(text.find("Local Time (hours)"), std::string::npos) << text;
    EXPECT_NE(text.find("Azim."), std::string::npos);
    // At 72 dots per inch one PDF point becomes one pixel, so the image size below is the page
    // size in points. The -singlefile option leaves out the page number, which makes the file name
    // pdf.png.
    ASSERT_EQ(RunShell("pdftoppm -r 72 -png -singlefile " + ShellQuoted(pdf) + " " + ShellQuoted(dir.File("pdf"))).status, 0);
    EXPECT_EQ(RunShell("identify -format '%w %h' " + ShellQuoted(dir.File("pdf.png"))).out, "720 688");

    // An existing file is kept unless --yes.
    EXPECT_EQ(RunShell(program + "--output " + ShellQuoted(png) + " 2>/dev/null").status, 1);
    // This run and the refused one before it depend on the PNG written at the start of the test.
    EXPECT_EQ(RunShell(program + "--yes --output " + ShellQuoted(png) + " 2>/dev/null").status, 0);
}

TEST(ChartCommandTest, PrintWithoutAPrintServerSaysSoAndFails) {
    test::TempDir dir("chart-print");
    // No CUPS server listens on port 1: the print server does not answer.
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY CUPS_SERVER=127.0.0.1:1") +
                                " XDG_CONFIG_HOME=" + ShellQuoted(dir.Path().string()) + " " + ShellQuoted(QUORVA_BINARY) +
                                " chart --print 2>&1";
    // Standard error is merged into standard output by the command, so the message can be searched
    // for in the captured output.
    const auto [status, output] = RunShell(command);
    EXPECT_EQ(status, 1);
    EXPECT_NE(output.find("The print server does not answer. The chart was not printed"), std::string::npos)
        << output;
}

}  // namespace
}  // namespace quorva
