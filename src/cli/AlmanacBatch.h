// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quorva almanac --batch FILE: many observers in one run, each line of the input an almanac of
// its own, computed in parallel and written as one JSON document a line in the input's order.

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorva {

class Backend;

// One line of the input as the almanac's options ("--place", "Sydney", "--from", ...), or why
// it is refused. The input is CSV with a header row naming its columns (place, lat, lon, zone,
// tz, height, from, to, days) or JSON lines, objects with the same names; a line that opens
// with '{' is JSON, blank lines and lines opening with '#' are skipped (nullopt options and no
// error).
struct BatchLine {
    std::size_t number = 0;  // in the input, from 1
    std::optional<std::vector<std::string>> options;
    std::string error;
};
std::vector<BatchLine> ReadBatchLines(std::istream& in);

// The document on one line: the blanks and line breaks outside its strings dropped.
std::string OneLineJson(std::string_view text);

// Runs `quorva almanac --batch FILE|- [--jobs N] [almanac options]`: args are the command line's
// words after the program's name, --batch among them. The other options are every line's, a
// line's own columns taking their place; --format is json. The exit status: 0 when every line
// gave its almanac, 1 when some gave an error record, 2 when the batch itself is refused.
int RunAlmanacBatch(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err,
                    Backend* backend);

// Whether the command line asks for a batch: the almanac with --batch or --jobs, and neither
// --help nor --version.
bool IsAlmanacBatch(const std::vector<std::string_view>& args);

}  // namespace quorva
