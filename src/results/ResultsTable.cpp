// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ResultsTable.h"

#include "settings/AppSettings.h"
#include "settings/MessageText.h"

namespace quorva {

namespace {

constexpr std::size_t kInitialRows = 100;

constexpr bool ColumnsInRowOrder() {
    for (std::size_t k = 0; k < kColumns.size(); ++k)
        if (ColumnIndex(kColumns[k].column) != k) return false;
    return true;
}
static_assert(ColumnsInRowOrder(), "kColumns lists each column at its own index");

}  // namespace


std::string JoinedCells(const RowCells& cells, std::size_t ColumnInfo::*gap, std::size_t lead) {
    std::string line(lead, ' ');
    for (const ColumnInfo& info : kColumns) line += std::string(info.*gap, ' ') + cells[ColumnIndex(info.column)];
    return line;
}

TableRow MakeRow(std::int16_t lineNumber, const RowCells& cells) {
    TableRow row;
    row.lineNumber = lineNumber;
    // Texts from outside (the hemisphere letters) must not bring control bytes into the display or the file.
    for (std::size_t k = 0; k < cells.size(); ++k) row.cells[k] = PrintableAscii(cells[k].substr(0, kCellWidth));
    return row;
}

ResultsTable::ResultsTable() { rows_.reserve(kInitialRows); }

void ResultsTable::AppendRow(std::int16_t lineNumber, const RowCells& cells) {
    rows_.push_back(MakeRow(lineNumber, cells));
}

void ClearResults(ResultsTable& table, RunState& runState) {
    // A fresh table: rows released, lineCount and linesSinceHeading 0, dataChanged false.
    table = ResultsTable();
    runState.riseSetStale = true;
    runState.chartWindowOpen = false;
    runState.moonViewOpen = false;
    runState.moonViewComputed = false;
    runState.tableComputed = false;
    runState.solarEclipsePossible = false;
    runState.lunarEclipsePossible = false;
}

}  // namespace quorva
