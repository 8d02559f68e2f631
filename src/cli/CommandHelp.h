// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help texts: one table of options and one of commands, so that `quorva --help` and
// `quorva COMMAND --help` say the same things. A new command adds a row and names its options.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "files/FileFormats.h"

namespace quorva {

// The options every command that computes for an observer takes (--place, --lat, --lon, --zone,
// --tz, --height), in help order.
std::span<const std::string_view> ObserverOptionNames();

struct CommandHelpEntry {
    std::string_view name;
    std::string_view synopsis;   // after "quorva NAME "
    std::string_view summary;    // one or more lines, each within 80 columns with its indent
    std::span<const std::string_view> ownOptions;  // beside the observer options when observer is set
    bool observer = true;
    std::optional<Offer> formats;  // what --format chooses from; none without --format
    std::optional<Offer> files;    // the extensions --output goes by, for pictures and PDF
};

// The command's row; nullptr for a name that is no command.
const CommandHelpEntry* FindCommandHelp(std::string_view command);

// "quorva COMMAND --help": synopsis, summary, options, formats and exit statuses.
std::string CommandHelpText(const CommandHelpEntry& command);

// "quorva --help": every command's synopsis and summary, the shared options.
std::string GeneralHelpText();

}  // namespace quorva
