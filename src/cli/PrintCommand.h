// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `quorva print`: the results pages on the default printer, or as a PDF file, through the
// backend's printing.

#include <optional>
#include <ostream>
#include <string>

namespace quorva {

class Backend;
class ResultsTable;
class UserPrompt;

// Sends the table's pages to the default printer, or with output writes them there as a PDF
// (after the overwrite question). Works without a display. The exit status: 0 printed or
// written, 1 nothing printed or not written.
int PrintTableCommand(const ResultsTable& table, const std::optional<std::string>& output, UserPrompt& prompt,
                      std::ostream& err, Backend& backend);

}  // namespace quorva
