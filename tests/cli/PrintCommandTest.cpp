// SPDX-License-Identifier: GPL-3.0-or-later
// `quorva print` through the real program: PDF pages read back with pdftotext, and a real
// print queue on a CUPS server of the test's own.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/CommandRun.h"
#include "support/PrivateCups.h"
#include "support/Shell.h"
#include "support/TestEnvironment.h"
#include "support/TextFiles.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;
using test::PrivateCups;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

const std::string kTitle = "Quorva Results";
// Option sets whose tables have 62 and 63 rows (3 headings, steps, repeated headings, closing row).
const std::string k62Rows = "--start 5 --stop 18 --step 16";
const std::string k63Rows = "--start 0 --stop 20 --step 24";

using test::ShellQuoted;

struct Outcome {
    int status = -1;
    std::string out, err;
};

// Runs a shell command line with stdout and stderr caught in files of dir.
Outcome RunCommand(const std::string& command, const TempDir& dir) {
    const std::string out = dir.File("stdout.txt"), err = dir.File("stderr.txt");
    const int raw = std::system((command + " >" + ShellQuoted(out) + " 2>" + ShellQuoted(err)).c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadBytes(out), ReadBytes(err)};
}

// The program with a private HOME and the given CUPS server, so no printer set-up of the
// machine's users takes part; prefix (such as "timeout 30") comes before it.
Outcome RunQuorva(const std::string& args, const TempDir& dir, const std::string& cupsServer,
                  const std::string& prefix = "") {
    const std::string home = dir.File("home");
    fs::create_directories(home);
    const std::string env = prefix + "env HOME=" + ShellQuoted(home) + " XDG_CONFIG_HOME=" + ShellQuoted(home + "/.config") +
                            " CUPS_SERVER=" + ShellQuoted(cupsServer) + " ";
    // The seed's date, which the expected rows are for, after the command's name.
    const std::size_t command = args.find(' ');
    const std::string dated = command == std::string::npos ? args + " " + test::kSeedDateOption
                                                           : args.substr(0, command) + " " + test::kSeedDateOption +
                                                                 args.substr(command);
    return RunCommand(env + ShellQuoted(QUORVA_BINARY) + " " + dated, dir);
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::string Squeezed(const std::string& line) {
    std::string text;
    for (const std::string& word : Words(line)) text += (text.empty() ? "" : " ") + word;
    return text;
}

// Each page's lines that hold text, blanks squeezed; pdftotext ends every page with a form feed.
std::vector<std::vector<std::string>> PdfPages(const fs::path& pdf, const TempDir& dir) {
    const Outcome text = RunCommand("pdftotext -layout " + ShellQuoted(pdf.string()) + " -", dir);
    EXPECT_EQ(text.status, 0) << text.err;
    std::vector<std::vector<std::string>> pages;
    std::istringstream in(text.out);
    for (std::string page; std::getline(in, page, '\f');) {
        std::vector<std::string> lines;
        std::istringstream pageIn(page);
        for (std::string line; std::getline(pageIn, line);)
            if (!Squeezed(line).empty()) lines.push_back(Squeezed(line));
        pages.push_back(lines);
    }
    return pages;
}

// Every row of `quorva table` for the same options, blanks squeezed (a blank row is empty).
std::vector<std::string> TableRows(const std::string& options, const TempDir& dir) {
    const Outcome table =
        RunCommand(ShellQuoted(QUORVA_BINARY) + " table " + test::kSeedDateOption + " " + options, dir);
    EXPECT_EQ(table.status, 0) << table.err;
    std::vector<std::string> rows;
    std::istringstream in(table.out);
    std::string line;
    for (int i = 0; i < 3 && std::getline(in, line); ++i) {}  // the banner and its two line feeds
    while (std::getline(in, line)) rows.push_back(Squeezed(line));
    return rows;
}

// The printout's text lines for those rows: the title heads each page, then 62 rows a page.
std::vector<std::vector<std::string>> ExpectedPages(const std::vector<std::string>& rows) {
    std::vector<std::vector<std::string>> pages{{kTitle}};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (!rows[row].empty()) pages.back().push_back(rows[row]);
        if ((row + 1) % 62 == 0) pages.push_back({kTitle});
    }
    return pages;
}

void ExpectPrintout(const fs::path& pdf, const std::string& options, std::size_t pageCount, const TempDir& dir) {
    const std::vector<std::vector<std::string>> pages = PdfPages(pdf, dir);
    const std::vector<std::vector<std::string>> expected = ExpectedPages(TableRows(options, dir));
    ASSERT_EQ(pages.size(), pageCount);
    ASSERT_EQ(expected.size(), pageCount);
    for (std::size_t p = 0; p < pageCount; ++p) {
        SCOPED_TRACE(testing::Message() << "page " << p + 1);
        EXPECT_EQ(pages[p], expected[p]);
    }
}

bool Usable(const Outcome& outcome) {
    return outcome.err.find("needs the desktop build") == std::string::npos;
}

TEST(PrintCommandTest, PdfHoldsThePagesOfTheTable) {
    TempDir dir("print-pdf");
    struct Case { std::string options; std::size_t pages; };
    // The default run (19 rows) is one page; after 62 rows a page with only its header follows;
    // the 63rd row stands alone on the second page.
    for (const Case& c : {Case{"", 1}, Case{k62Rows, 2}, Case{k63Rows, 2}}) {
        SCOPED_TRACE(c.options);
        const fs::path pdf = dir.Path() / "pages.pdf";
        fs::remove(pdf);
        const Outcome printed = RunQuorva("print " + c.options + " --output " + ShellQuoted(pdf.string()), dir, "127.0.0.1:1");
        if (!Usable(printed)) GTEST_SKIP() << "the program was built without Qt";
        ASSERT_EQ(printed.status, 0) << printed.err;
        EXPECT_EQ(ReadBytes(pdf).substr(0, 5), "%PDF-");
        ExpectPrintout(pdf, c.options, c.pages, dir);
        const Outcome info = RunCommand("pdfinfo " + ShellQuoted(pdf.string()), dir);
        EXPECT_NE(info.out.find("HardCopy"), std::string::npos) << info.out;
    }
}

TEST(PrintCommandTest, DefaultRunMatchesTheGoldenRows) {
    TempDir dir("print-golden");
    const fs::path pdf = dir.Path() / "default.pdf";
    const Outcome printed = RunQuorva("print --output " + ShellQuoted(pdf.string()), dir, "127.0.0.1:1");
    if (!Usable(printed)) GTEST_SKIP() << "the program was built without Qt";
    ASSERT_EQ(printed.status, 0) << printed.err;
    std::vector<std::string> expected{kTitle};
    std::istringstream golden(ReadBytes(fs::path(QUORVA_TEST_DATA_DIR) / "results/golden/default-run.txt"));
    std::string line;
    std::getline(golden, line);
    while (std::getline(golden, line))
        if (!Squeezed(line).empty()) expected.push_back(Squeezed(line));
    const std::vector<std::vector<std::string>> pages = PdfPages(pdf, dir);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], expected);
}

TEST(PrintCommandTest, RefusalsLeaveThingsAsTheyWere) {
    TempDir dir("print-refused");
    const fs::path existing = dir.Path() / "kept.pdf";
    WriteBytes(existing, "old");
    const Outcome kept = RunQuorva("print --output " + ShellQuoted(existing.string()), dir, "127.0.0.1:1");
    if (!Usable(kept)) GTEST_SKIP() << "the program was built without Qt";
    EXPECT_EQ(kept.status, 1);
    EXPECT_EQ(ReadBytes(existing), "old");
    EXPECT_NE(kept.err.find("not replaced"), std::string::npos) << kept.err;

    const Outcome replaced = RunQuorva("print --yes --output " + ShellQuoted(existing.string()), dir, "127.0.0.1:1");
    EXPECT_EQ(replaced.status, 0) << replaced.err;
    EXPECT_EQ(ReadBytes(existing).substr(0, 5), "%PDF-");

    // No CUPS server listens on port 1: the user is told that the print server does not answer.
    const Outcome noServer = RunQuorva("print", dir, "127.0.0.1:1");
    EXPECT_EQ(noServer.status, 1);
    EXPECT_NE(noServer.err.find("The print server does not answer."), std::string::npos) << noServer.err;

    const Outcome unwritable = RunQuorva("print --output " + ShellQuoted((dir.Path() / "no/such/dir/x.pdf").string()), dir,
                                         "127.0.0.1:1");
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.err.find("Could not write"), std::string::npos) << unwritable.err;

    const Outcome format = RunQuorva("print --format csv", dir, "127.0.0.1:1");
    EXPECT_EQ(format.status, 2);
}

TEST(PrintCommandTest, PrintsOnTheDefaultCupsQueue) {
    TempDir dir("print-cups");
    PrivateCups cups(dir);
    if (const std::optional<std::string> reason = cups.Start()) GTEST_SKIP() << "CUPS cannot start: " << *reason;

    struct Case { std::string options; std::size_t pages; };
    for (const Case& c : {Case{"", 1}, Case{k62Rows, 2}, Case{k63Rows, 2}}) {
        SCOPED_TRACE(c.options.empty() ? "default run" : c.options);
        for (const auto& entry : fs::directory_iterator(cups.OutputDir())) fs::remove(entry.path());
        const Outcome printed = RunQuorva("print " + c.options, dir, cups.Server());
        if (!Usable(printed)) GTEST_SKIP() << "the program was built without Qt";
        ASSERT_EQ(printed.status, 0) << printed.err;
        const std::optional<fs::path> pdf = cups.WaitForOutput();
        ASSERT_TRUE(pdf) << cups.Log();
        // cups-pdf names its file after the job's title.
        EXPECT_EQ(pdf->filename().string().substr(0, 8), "HardCopy");
        ExpectPrintout(*pdf, c.options, c.pages, dir);
    }

    // A queue that refuses jobs would swallow this one silently: the user is told instead.
    ASSERT_EQ(cups.Command("cupsreject " + cups.Queue()).status, 0);
    const Outcome refused = RunQuorva("print", dir, cups.Server());
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("does not accept jobs"), std::string::npos) << refused.err;
}

TEST(PrintCommandTest, ChartPrintsOnTheDefaultCupsQueue) {
    TempDir dir("chart-cups");
    PrivateCups cups(dir);
    if (const std::optional<std::string> reason = cups.Start()) GTEST_SKIP() << "CUPS cannot start: " << *reason;
    const Outcome printed = RunQuorva("chart --print", dir, cups.Server());
    if (!Usable(printed)) GTEST_SKIP() << "the program was built without Qt";
    ASSERT_EQ(printed.status, 0) << printed.err;
    const std::optional<fs::path> pdf = cups.WaitForOutput();
    ASSERT_TRUE(pdf) << cups.Log();
    EXPECT_EQ(pdf->filename().string().substr(0, 6), "Quorva");
    const Outcome text = RunCommand("pdftotext " + ShellQuoted(pdf->string()) + " -", dir);
    EXPECT_NE(text.out.find("Local Time (hours)"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Azim."), std::string::npos);
}

// A stopped queue (cupsdisable) would hold the job without a word: the user is told, the
// command fails, and no job is left waiting in the queue.
TEST(PrintCommandTest, AStoppedQueueIsToldAndHoldsNoJob) {
    TempDir dir("print-stopped");
    PrivateCups cups(dir);
    if (const std::optional<std::string> reason = cups.Start()) GTEST_SKIP() << "CUPS cannot start: " << *reason;
    ASSERT_EQ(cups.Command("cupsdisable " + cups.Queue()).status, 0);
    for (const std::string command : {"print", "chart --print"}) {
        SCOPED_TRACE(command);
        const Outcome printed = RunQuorva(command, dir, cups.Server());
        if (!Usable(printed)) GTEST_SKIP() << "the program was built without Qt";
        EXPECT_EQ(printed.status, 1);
        EXPECT_NE(printed.err.find("The printer \"" + cups.Queue() + "\" is stopped; the job was not sent."),
                  std::string::npos)
            << printed.err;
        EXPECT_EQ(cups.Command("lpstat -o " + cups.Queue()).out, "");
    }
}

// A server that is frozen (SIGSTOP) or not running is told apart from one without a printer,
// within a few seconds; a server without a default queue is "no printer".
TEST(PrintCommandTest, AServerThatDoesNotAnswerIsToldWithinSeconds) {
    TempDir dir("print-frozen");
    PrivateCups cups(dir);
    if (const std::optional<std::string> reason = cups.Start()) GTEST_SKIP() << "CUPS cannot start: " << *reason;
    // A bound far above the program's own wait and far below the client library's two minutes.
    const std::string bounded = "timeout 30 ";
    cups.Freeze();
    for (const std::string command : {"print", "chart --print"}) {
        SCOPED_TRACE(command);
        const Outcome frozen = RunQuorva(command, dir, cups.Server(), bounded);
        if (!Usable(frozen)) GTEST_SKIP() << "the program was built without Qt";
        EXPECT_EQ(frozen.status, 1) << "124: still waiting after 30 s";
        EXPECT_NE(frozen.err.find("The print server does not answer."), std::string::npos) << frozen.err;
    }
    cups.Thaw();

    ASSERT_EQ(cups.Command("lpadmin -x " + cups.Queue()).status, 0);
    const Outcome noPrinter = RunQuorva("print", dir, cups.Server());
    EXPECT_EQ(noPrinter.status, 1);
    EXPECT_NE(noPrinter.err.find("No printer is set up on this computer."), std::string::npos) << noPrinter.err;

    const std::string server = cups.Server();
    cups.Stop();
    const Outcome stopped = RunQuorva("print", dir, server);
    EXPECT_EQ(stopped.status, 1);
    EXPECT_NE(stopped.err.find("The print server does not answer."), std::string::npos) << stopped.err;
}

}  // namespace
}  // namespace quorva
