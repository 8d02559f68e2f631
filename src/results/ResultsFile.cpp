// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ResultsFile.h"

#include "files/FileFormats.h"
#include "results/ResultsTable.h"
#include "seams/Wording.h"
#include "settings/AppSettings.h"

namespace quorva {

namespace {

constexpr std::size_t kLineWidth = 70;
constexpr std::size_t kLineLead = 9;  // blanks before the first cell
constexpr std::size_t kCreditWidth = 52;
const char* const kCredit = "  Moon and Sun positions for one observer and date";
// Two bare line feeds close the banner, then the first line end of the file's kind.
const char* const kBannerEnd = "\n\n";

}  // namespace

std::string ResultsFileLine(const RowCells& cells) {
    return JoinedCells(cells, &ColumnInfo::fileGap, kLineLead).substr(0, kLineWidth);
}

std::string ResultsBanner() {
    std::string credit = kCredit;
    credit.resize(kCreditWidth, ' ');
    return std::string(11, ' ') + "QUORVA" + credit;
}

std::string ResultsText(const ResultsTable& table, LineEnds lineEnds) {
    const char* const lineEnd = lineEnds == LineEnds::File ? "\r\n" : "\n";
    std::string text = ResultsBanner() + kBannerEnd + lineEnd;
    for (const TableRow& row : table.Rows()) text += ResultsFileLine(row.cells) + lineEnd;
    return text;
}

void WriteResults(const ResultsTable& table, std::ostream& out) { out << ResultsText(table); }

std::optional<std::string> WriteResultsFile(ResultsTable& table, const std::string& path) {
    if (auto failure = WriteFileAtomically(path, ResultsText(table))) return failure;
    table.dataChanged = false;
    return std::nullopt;
}

namespace {

enum class SaveOutcome { Written, Failed, Cancelled };

SaveOutcome WriteChosenFile(ResultsTable& table, SaveState& state, UserPrompt& prompt) {
    if (auto failure = WriteConfirmedFile(Owner::MainWindow, state, ResultsText(table), prompt)) {
        prompt.Ask(Owner::MainWindow, *failure, QUORVA_TEXT("Messages", "Save failed"), Buttons::Ok, Icon::Stop);
        return SaveOutcome::Failed;
    }
    table.dataChanged = false;
    return SaveOutcome::Written;
}

// Asks for a name until one may be written or the dialog is cancelled; with stopOnCancel a
// Cancel to the overwrite question ends it as well.
SaveOutcome SaveWithDialog(ResultsTable& table, SaveState& state, UserPrompt& prompt, bool stopOnCancel,
                           const std::string& suggestedName) {
    SaveFileRequest request;
    request.suggestedName = suggestedName;
    for (;;) {
        state.currentFileName.clear();
        const std::optional<std::string> chosen = prompt.ChooseSaveFile(Owner::MainWindow, request);
        if (!chosen || chosen->empty()) return SaveOutcome::Cancelled;
        state.currentFileName = *chosen;
        if (ConfirmOverwrite(Owner::MainWindow, state, prompt)) return WriteChosenFile(table, state, prompt);
        if (stopOnCancel && state.overwriteAnswer == Answer::Cancel) return SaveOutcome::Cancelled;
    }
}

}  // namespace

std::string ResultsSuggestedName(const AppSettings& settings) {
    const CivilDate date{settings.timeOfDay.year, settings.timeOfDay.month, settings.timeOfDay.day};
    const std::optional<Place>& place = settings.observer.place;
    return SuggestedFileName("results", place ? place->name : std::string(), date, date, ".txt");
}

bool SaveResultsAs(ResultsTable& table, SaveState& state, UserPrompt& prompt, const std::string& suggestedName) {
    return SaveWithDialog(table, state, prompt, true, suggestedName) == SaveOutcome::Written;
}

bool ConfirmClose(ResultsTable& table, SaveState& state, UserPrompt& prompt, const std::string& suggestedName) {
    if (!table.dataChanged) return true;
    const Answer answer =
        prompt.Ask(Owner::MainWindow, QUORVA_TEXT("Messages", "Do you want to save?"),
                   QUORVA_TEXT("Messages", "Data have changed!"), Buttons::YesNoCancel, Icon::Question);
    if (answer == Answer::No) return true;
    if (answer != Answer::Yes) return false;
    // Here No and Cancel to the overwrite question both reopen the save dialog.
    return SaveWithDialog(table, state, prompt, false, suggestedName) == SaveOutcome::Written;
}

}  // namespace quorva
