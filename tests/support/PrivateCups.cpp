// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PrivateCups.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "support/Shell.h"
#include "support/TestEnvironment.h"
#include "support/TextFiles.h"

namespace quorva::test {

namespace {

namespace fs = std::filesystem;

int FreePort() {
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

void Write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

template <typename Condition>
bool WaitFor(Condition condition) {
    for (int i = 0; i < 600; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

}  // namespace

PrivateCups::PrivateCups(const TempDir& dir)
    : root_(dir.Path()), queue_("quorvatest" + std::to_string(::getpid())),
      backendConfig_("/etc/cups/cups-pdf-" + queue_ + ".conf") {}

PrivateCups::~PrivateCups() { Stop(); }

std::optional<std::string> PrivateCups::Start() {
    std::optional<std::string> reason;
    for (int attempt = 0; attempt < 3; ++attempt) {
        reason = StartOnce();
        if (!reason) return std::nullopt;
        Stop();
    }
    return reason;
}

std::optional<std::string> PrivateCups::StartOnce() {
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
    const CupsOutcome added = Command("lpadmin -p " + queue_ + " -E -v cups-pdf:/" + queue_ + " -P " + ppd);
    if (added.status != 0) return "lpadmin failed: " + added.err;
    // The PostScript step of the queue through cairo: Ghostscript's loses the embedded
    // fonts' character map, and pdftotext could not read the pages back.
    const CupsOutcome renderer = Command("lpadmin -p " + queue_ + " -o pdftops-renderer-default=pdftocairo");
    if (renderer.status != 0) return "lpadmin -o failed: " + renderer.err;
    const CupsOutcome madeDefault = Command("lpadmin -d " + queue_);
    if (madeDefault.status != 0) return "lpadmin -d failed: " + madeDefault.err;
    return std::nullopt;
}

void PrivateCups::Stop() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        // A frozen server ends only once it runs again.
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

void PrivateCups::Freeze() {
    if (pid_ > 0) ::kill(pid_, SIGSTOP);
}

void PrivateCups::Thaw() {
    if (pid_ > 0) ::kill(pid_, SIGCONT);
}

std::optional<fs::path> PrivateCups::WaitForOutput() {
    std::optional<fs::path> found;
    WaitFor([&] {
        if (Command("lpstat -o " + queue_).out.find(queue_) != std::string::npos) return false;
        for (const auto& entry : fs::directory_iterator(OutputDir()))
            if (entry.path().extension() == ".pdf" && entry.file_size() > 0) found = entry.path();
        return found.has_value();
    });
    return found;
}

std::string PrivateCups::Log() const { return ReadBytes(root_ / "log/error_log") + ReadBytes(root_ / "log/cupsd.out"); }

CupsOutcome PrivateCups::Command(const std::string& command) const {
    TempDir scratch("cups-cmd");
    const std::string err = scratch.File("stderr.txt");
    const ShellOutcome shell = RunShell("env CUPS_SERVER=" + server_ + " " + command + " 2>" + ShellQuoted(err));
    return {shell.status, shell.out, ReadBytes(err)};
}

}  // namespace quorva::test
