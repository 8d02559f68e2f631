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

}  // namespace quorva::test
