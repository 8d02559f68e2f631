// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line run in process, as a test sees it.

#include <string>
#include <vector>

namespace quorva::test {

struct CommandOutcome {
    int status = -1;
    std::string out, err;
};

// RunCommandLine with "quorva" and these arguments; its status and both streams.
CommandOutcome RunQuorva(std::vector<std::string> args);

// The desktop's start date, which the tests' expected values were worked out for; the command
// line's own default is today.
inline constexpr const char* kSeedDateOption = "--date=1994-06-21";

// RunQuorva on the seed's date: a command that computes for a date and is given none gets
// kSeedDateOption after its name.
CommandOutcome RunQuorvaOnSeedDate(std::vector<std::string> args);

}  // namespace quorva::test
