// `quorva print` through the real program: PDF pages read back with pdftotext, and a real
// print queue on a CUPS server of the test's own.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/Shell.h"
#include "support/TestEnvironment.h"
#include "support/TextFiles.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;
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
    return RunCommand(env + ShellQuoted(QUORVA_BINARY) + " " + args, dir);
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
    const Outcome table = RunCommand(ShellQuoted(QUORVA_BINARY) + " table " + options, dir);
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

// A CUPS server of the test's own: its configuration, spool, logs and port, with one queue on
// the cups-pdf backend whose output goes to a directory of the test.
class PrivateCups {
public:
    explicit PrivateCups(const TempDir& dir)
        : root_(dir.Path()), queue_("quorvatest" + std::to_string(::getpid())),
          backendConfig_("/etc/cups/cups-pdf-" + queue_ + ".conf") {}
    ~PrivateCups() { Stop(); }

    // Empty when the server runs with the queue as its default; else why it could not. A start
    // can lose its port to a parallel test between choosing and binding it, so it is tried again.
    std::optional<std::string> Start() {
        std::optional<std::string> reason;
        for (int attempt = 0; attempt < 3; ++attempt) {
            reason = StartOnce();
            if (!reason) return std::nullopt;
            Stop();
        }
        return reason;
    }

private:
    std::optional<std::string> StartOnce() {
        const char* ppd = "/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd";
        if (!fs::exists("/usr/sbin/cupsd")) return "cupsd is not installed";
        if (!fs::exists("/usr/lib/cups/backend/cups-pdf") || !fs::exists(ppd)) return "cups-pdf is not installed";
        // CUPS runs a backend that only root may execute (cups-pdf) as root, and only for a root server.
        if (::geteuid() != 0) return "cupsd with the cups-pdf backend needs root";
        const int port = FreePort();
        if (port <= 0) return "no free port";
        server_ = "127.0.0.1:" + std::to_string(port);

        // The filters run as the server's unprivileged user: the spool must be reachable.
        for (const char* sub : {"etc", "spool", "spool/tmp", "cache", "state", "log", "out", "pdfspool"})
            fs::create_directories(root_ / sub);
        for (const char* sub : {"", "etc", "spool", "cache", "state", "log"})
            fs::permissions(root_ / sub, fs::perms::all & ~(fs::perms::group_write | fs::perms::others_write));
        for (const char* sub : {"spool/tmp", "out", "pdfspool"}) fs::permissions(root_ / sub, fs::perms::all | fs::perms::sticky_bit);

        Write(root_ / "etc/cupsd.conf",
              "Listen " + server_ + "\nLogLevel info\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
              "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
              "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n  </Limit>\n</Policy>\n");
        const std::string r = root_.string();
        Write(root_ / "etc/cups-files.conf",
              "ServerRoot " + r + "/etc\nRequestRoot " + r + "/spool\nTempDir " + r + "/spool/tmp\nCacheDir " + r +
              "/cache\nStateDir " + r + "/state\nErrorLog " + r + "/log/error_log\nAccessLog " + r +
              "/log/access_log\nPageLog " + r + "/log/page_log\nSystemGroup root\n");
        // cups-pdf reads a queue's own settings only from this fixed place.
        std::ofstream config(backendConfig_);
        if (!config) return "cannot write " + backendConfig_;
        config << "Out " << r << "/out\nAnonDirName " << r << "/out\nSpool " << r << "/pdfspool\nLog " << r
               << "/log\nLabel 0\n";
        config.close();
        backendConfigWritten_ = true;

        pid_ = ::fork();
        if (pid_ == 0) {
            const std::string log = r + "/log/cupsd.out";
            if (!std::freopen(log.c_str(), "w", stdout) || !std::freopen(log.c_str(), "a", stderr)) ::_exit(127);
            ::execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", (r + "/etc/cupsd.conf").c_str(), "-s",
                    (r + "/etc/cups-files.conf").c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        if (pid_ < 0) return "fork failed";
        if (!WaitFor([&] { return Command("lpstat -r").status == 0; })) return "cupsd did not start: " + Log();
        const Outcome added = Command("lpadmin -p " + queue_ + " -E -v cups-pdf:/" + queue_ + " -P " + ppd);
        if (added.status != 0) return "lpadmin failed: " + added.err;
        // The PostScript step of the queue through cairo: Ghostscript's loses the embedded
        // fonts' character map, and pdftotext could not read the pages back.
        const Outcome renderer = Command("lpadmin -p " + queue_ + " -o pdftops-renderer-default=pdftocairo");
        if (renderer.status != 0) return "lpadmin -o failed: " + renderer.err;
        const Outcome madeDefault = Command("lpadmin -d " + queue_);
        if (madeDefault.status != 0) return "lpadmin -d failed: " + madeDefault.err;
        return std::nullopt;
    }

public:
    const std::string& Server() const { return server_; }
    const std::string& Queue() const { return queue_; }
    fs::path OutputDir() const { return root_ / "out"; }

    // The one PDF the queue wrote once every job is done; nullopt after a minute without it.
    std::optional<fs::path> WaitForOutput() {
        std::optional<fs::path> found;
        WaitFor([&] {
            if (Command("lpstat -o " + queue_).out.find(queue_) != std::string::npos) return false;
            for (const auto& entry : fs::directory_iterator(OutputDir()))
                if (entry.path().extension() == ".pdf" && entry.file_size() > 0) found = entry.path();
            return found.has_value();
        });
        return found;
    }

    std::string Log() const { return ReadBytes(root_ / "log/error_log") + ReadBytes(root_ / "log/cupsd.out"); }

private:
    static int FreePort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0) return -1;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        int port = -1;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port = ntohs(address.sin_port);
        ::close(fd);
        return port;
    }

    static void Write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

    template <typename Condition>
    static bool WaitFor(Condition condition) {
        for (int i = 0; i < 600; ++i) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

public:
    // A CUPS command line run against this server.
    Outcome Command(const std::string& command) {
        TempDir scratch("cups-cmd");
        return RunCommand("env CUPS_SERVER=" + server_ + " " + command, scratch);
    }

private:

public:
    // Stops or resumes the server's process (SIGSTOP, SIGCONT): a frozen server takes
    // connections and answers nothing.
    void Freeze() { ::kill(pid_, SIGSTOP); }
    void Thaw() { ::kill(pid_, SIGCONT); }

    void Stop() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::kill(pid_, SIGCONT);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
        if (backendConfigWritten_) {
            std::error_code error;
            fs::remove(backendConfig_, error);
            backendConfigWritten_ = false;
        }
    }

    fs::path root_;
    std::string queue_, backendConfig_, server_;
private:
    bool backendConfigWritten_ = false;
    pid_t pid_ = -1;
};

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
