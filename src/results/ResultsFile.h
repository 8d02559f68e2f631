// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results text file, and the save questions around it.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "files/SaveFile.h"
#include "results/ResultsTable.h"
#include "seams/UserPrompt.h"

namespace quorva {

struct AppSettings;

// One line of the file for a row, 70 characters, without the line end.
std::string ResultsFileLine(const RowCells& cells);
// The 69 characters of the banner, without its line ends.
std::string ResultsBanner();

// The file's line ends (CR LF), or plain line feeds for a terminal.
enum class LineEnds { File, Plain };
// The whole file: banner, then every row.
std::string ResultsText(const ResultsTable& table, LineEnds lineEnds = LineEnds::File);
void WriteResults(const ResultsTable& table, std::ostream& out);

// Writes atomically (a temporary beside the target, then renamed). On success clears
// dataChanged; on failure returns the message and leaves the file and the table as they were.
std::optional<std::string> WriteResultsFile(ResultsTable& table, const std::string& path);
// The name the save dialog suggests for the settings' run: "results-Sydney-2027-01-05.txt",
// without the place when none was chosen by name.
std::string ResultsSuggestedName(const AppSettings& settings);
// The Save As command, the dialog offering suggestedName (none when empty). Returns true when a
// file was written.
bool SaveResultsAs(ResultsTable& table, SaveState& state, UserPrompt& prompt, const std::string& suggestedName = {});
// True when the program may close (nothing unsaved, No, or saved).
bool ConfirmClose(ResultsTable& table, SaveState& state, UserPrompt& prompt, const std::string& suggestedName = {});

}  // namespace quorva
