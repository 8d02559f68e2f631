// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/TemporaryFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <mutex>

namespace quorva {

namespace {

constexpr int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr std::size_t kSignalCount = std::size(kCleanupSignals);
constexpr long kDefaultNameMax = 255;

// The one temporary the signal handler removes. Saves take turns, so one slot is enough;
// the handler reads only these, which are written while the signals are blocked.
std::mutex gSlotMutex;
char gPendingPath[4096];
volatile std::sig_atomic_t gPending = 0;
struct sigaction gPrevious[kSignalCount];
volatile std::sig_atomic_t gInstalled[kSignalCount];

extern "C" void RemoveTemporaryAndResignal(int signal) {
    if (gPending) ::unlink(gPendingPath);
    gPending = 0;
    for (std::size_t i = 0; i < kSignalCount; ++i)
        if (kCleanupSignals[i] == signal && gInstalled[i]) {
            ::sigaction(signal, &gPrevious[i], nullptr);
            gInstalled[i] = 0;
        }
    // Delivered again, to the previous disposition, once this handler returns.
    ::raise(signal);
}

sigset_t CleanupSignalSet() {
    sigset_t set;
    ::sigemptyset(&set);
    for (int signal : kCleanupSignals) ::sigaddset(&set, signal);
    return set;
}

void InstallHandlers() {
    for (std::size_t i = 0; i < kSignalCount; ++i) {
        gInstalled[i] = 0;
        if (::sigaction(kCleanupSignals[i], nullptr, &gPrevious[i]) != 0) continue;
        // An ignored signal ends nothing: leave it ignored.
        if (!(gPrevious[i].sa_flags & SA_SIGINFO) && gPrevious[i].sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = RemoveTemporaryAndResignal;
        ::sigemptyset(&action.sa_mask);
        gInstalled[i] = ::sigaction(kCleanupSignals[i], &action, nullptr) == 0 ? 1 : 0;
    }
}

void RestoreHandlers() {
    for (std::size_t i = 0; i < kSignalCount; ++i)
        if (gInstalled[i]) {
            ::sigaction(kCleanupSignals[i], &gPrevious[i], nullptr);
            gInstalled[i] = 0;
        }
}

// Six letters and digits, different for each call and each process.
std::string UniqueTag() {
    static std::atomic<unsigned long long> counter{0};
    unsigned long long value =
        static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        (static_cast<unsigned long long>(::getpid()) << 32) ^ (counter++ * 0x9E3779B97F4A7C15ull);
    const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string tag;
    for (int i = 0; i < 6; ++i) {
        tag += digits[value % 36];
        value /= 36;
    }
    return tag;
}

}  // namespace

std::string TemporaryName(const std::string& targetName, const std::string& tag, long nameMax) {
    const std::size_t overhead = 1 + 2 + tag.size();
    const std::size_t limit = nameMax > 0 ? static_cast<std::size_t>(nameMax) : static_cast<std::size_t>(kDefaultNameMax);
    std::size_t keep = targetName.size();
    if (keep + overhead > limit) {
        keep = limit > overhead ? limit - overhead : 0;
        // Never end inside a UTF-8 sequence: step back over continuation bytes.
        while (keep > 0 && (static_cast<unsigned char>(targetName[keep]) & 0xC0) == 0x80) --keep;
    }
    return "." + targetName.substr(0, keep) + ".~" + tag;
}

TemporaryFile::TemporaryFile(const std::string& directory, const std::string& targetName, unsigned mode) {
    long nameMax = ::pathconf(directory.c_str(), _PC_NAME_MAX);
    if (nameMax <= 0) nameMax = kDefaultNameMax;
    const std::string prefix = directory.empty() || directory.back() == '/' ? directory : directory + "/";

    gSlotMutex.lock();
    guarded_ = true;
    // Blocked while the file and the slot come into being together; the signal, if any,
    // arrives once both are in place and removes the file.
    const sigset_t signals = CleanupSignalSet();
    sigset_t previousMask;
    ::pthread_sigmask(SIG_BLOCK, &signals, &previousMask);
    error_ = EEXIST;
    for (int attempt = 0; attempt < 100 && error_ == EEXIST; ++attempt) {
        const std::string candidate = prefix + TemporaryName(targetName, UniqueTag(), nameMax);
        fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, static_cast<mode_t>(mode));
        if (fd_ >= 0) {
            error_ = 0;
            path_ = candidate;
        } else {
            error_ = errno;
        }
    }
    if (fd_ >= 0 && path_.size() < sizeof gPendingPath) {
        std::memcpy(gPendingPath, path_.c_str(), path_.size() + 1);
        gPending = 1;
        InstallHandlers();
    }
    ::pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
}

TemporaryFile::~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!kept_ && !path_.empty()) ::unlink(path_.c_str());
    if (!guarded_) return;
    const sigset_t signals = CleanupSignalSet();
    sigset_t previousMask;
    ::pthread_sigmask(SIG_BLOCK, &signals, &previousMask);
    RestoreHandlers();
    gPending = 0;
    ::pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
    gSlotMutex.unlock();
}

int TemporaryFile::Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
}

}  // namespace quorva
