// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CommandRun.h"

#include <sstream>

#include "cli/CommandLine.h"

namespace quorva::test {

CommandOutcome RunQuorva(std::vector<std::string> args) {
    args.insert(args.begin(), "quorva");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::ostringstream out, err;
    CommandOutcome outcome;
    outcome.status = RunCommandLine(static_cast<int>(args.size()), argv.data(), out, err);
    outcome.out = out.str();
    outcome.err = err.str();
    return outcome;
}

}  // namespace quorva::test
