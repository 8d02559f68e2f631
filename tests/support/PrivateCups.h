// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A CUPS server of the test's own: its configuration, spool, logs and port, with one queue on
// the cups-pdf backend whose output goes to a directory of the test.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

namespace quorva::test {

class TempDir;

struct CupsOutcome {
    int status = -1;
    std::string out, err;
};

class PrivateCups {
public:
    explicit PrivateCups(const TempDir& dir);
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // Empty when the server runs with the queue as its default; else why it could not. A start
    // can lose its port to a parallel test between choosing and binding it, so it is tried again.
    std::optional<std::string> Start();
    // Ends the server (and removes the queue's backend settings); nothing when none runs.
    void Stop();
    // Stops or resumes the server's process (SIGSTOP, SIGCONT): a frozen server takes
    // connections and answers nothing.
    void Freeze();
    void Thaw();

    const std::string& Server() const { return server_; }  // "127.0.0.1:PORT", for CUPS_SERVER
    const std::string& Queue() const { return queue_; }
    std::filesystem::path OutputDir() const { return root_ / "out"; }

    // The one PDF the queue wrote once every job is done; nullopt after a minute without it.
    std::optional<std::filesystem::path> WaitForOutput();
    // The server's logs, for a failure's message.
    std::string Log() const;
    // A CUPS command line run against this server.
    CupsOutcome Command(const std::string& command) const;

private:
    std::optional<std::string> StartOnce();

    std::filesystem::path root_;
    std::string queue_, backendConfig_, server_;
    bool backendConfigWritten_ = false;
    pid_t pid_ = -1;
};

}  // namespace quorva::test
