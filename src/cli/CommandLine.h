// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line: the table and the rise and set report over the same core as the desktop
// program, every message box on the error stream.

#include <ostream>
#include <string>

namespace quorva {

class Backend;

// Shortest text that reads back as the same float; NaN and infinities as null in JSON.
std::string RealText(float value, bool json);

// The full usage text, for --help and a bare call without the desktop program.
std::string UsageText();

// One command, argv[1] the subcommand (or --help, --version), printing and pictures through
// backend (none: those commands say this build cannot). Returns the exit status: 0 done, 1 not
// written or not complete, 2 a usage error or refused input.
int RunCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err, Backend* backend = nullptr);

}  // namespace quorva
