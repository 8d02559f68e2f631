// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Shell.h"

#include <sys/wait.h>

#include <cstdio>

namespace quorva::test {

ShellOutcome RunShell(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {};
    ShellOutcome outcome;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) outcome.out.append(buffer, n);
    const int status = pclose(pipe);
    outcome.status = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

bool HaveTool(const std::string& name) {
    return RunShell("command -v " + ShellQuoted(name) + " >/dev/null 2>&1").status == 0;
}

}  // namespace quorva::test
