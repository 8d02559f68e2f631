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

CommandOutcome RunQuorvaOnSeedDate(std::vector<std::string> args) {
    bool dated = args.empty();
    for (const char* command : {"almanac", "places", "--help", "-h", "--version"})
        if (!args.empty() && args.front() == command) dated = true;
    for (const std::string& arg : args)
        if (arg == "--date" || arg.rfind("--date=", 0) == 0 || arg == "--") dated = true;
    if (!dated) args.insert(args.begin() + 1, kSeedDateOption);
    return RunQuorva(std::move(args));
}

}  // namespace quorva::test
