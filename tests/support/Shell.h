// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shell commands as the tests run them: outside readers such as identify, rsvg-convert, wmf2gd.

#include <string>

namespace quorva::test {

struct ShellOutcome {
    int status = -1;  // the exit status; -1 when the command could not run or did not exit
    std::string out;  // its standard output
};

// Runs command through /bin/sh; standard error goes where the test's goes.
ShellOutcome RunShell(const std::string& command);
// text as one word of the shell: inside '…', each ' written as '\''.
std::string ShellQuoted(const std::string& text);
// A program of that name is on PATH.
bool HaveTool(const std::string& name);

}  // namespace quorva::test
