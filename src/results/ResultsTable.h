// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The position table: rows of eight 7-character texts.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "clock/ObserverClock.h"

namespace quorva {

struct RunState;

constexpr std::size_t kCellWidth = 7;
constexpr std::int16_t kTableCapacity = 200;  // lines

// The columns of a row, left to right.
enum class Column : std::uint8_t {
    LocalTime, UniversalTime, MoonAzimuth, MoonElevation, MoonPhase, SunAzimuth, SunElevation, Observer
};
constexpr std::size_t kColumnCount = 8;
constexpr std::size_t ColumnIndex(Column column) { return static_cast<std::size_t>(column); }

struct ColumnInfo {
    Column column;
    std::string_view key;         // the field's name in the CSV and JSON records; empty when it has none
    std::string_view heading[2];  // the two heading lines, 7 characters each
    std::string_view unit;
    std::size_t fileGap;          // blanks before the cell in a line of the results file
    std::size_t pageGap;          // blanks before it in a printed line
};

// Every column once, in row order.
inline constexpr std::array<ColumnInfo, kColumnCount> kColumns{{
    {Column::LocalTime, "localClock", {"  Local", "   time"}, "hhmm, local standard time", 0, 0},
    // The record keeps the clock as computed (it may pass 2400); the cell shows it mod 2400.
    {Column::UniversalTime, "utClock", {" Global", "   time"}, "hhmm, Universal Time", 0, 0},
    {Column::MoonAzimuth, "moonAzimuth", {"  Lunar", "  Azim."}, "degrees from north through east", 0, 0},
    {Column::MoonElevation, "moonElevation", {"  Lunar", "  Elev."}, "degrees above the horizon", 0, 0},
    {Column::MoonPhase, "phaseAngle", {"  Lunar", "  Phase"}, "degrees", 2, 1},
    {Column::SunAzimuth, "sunAzimuth", {"  Solar", "  Azim."}, "degrees from north through east", 1, 1},
    {Column::SunElevation, "sunElevation", {"  Solar", "  Elev."}, "degrees above the horizon", 1, 1},
    // Year, date, latitude and longitude on the first four data rows of a block.
    {Column::Observer, "", {"Observ.", "Params."}, "", 1, 1},
}};

constexpr const ColumnInfo& InfoOf(Column column) { return kColumns[ColumnIndex(column)]; }

// A row's texts, one per column, in row order.
using RowCells = std::array<std::string, kColumnCount>;

struct TableRow {
    std::int16_t lineNumber = 0;  // from 1 since the table was last emptied
    RowCells cells;               // each at most 7 characters

    const std::string& Cell(Column column) const { return cells[ColumnIndex(column)]; }
};

// A row from a line number and eight texts, each cut to its first 7 characters, every byte
// outside printable ASCII made '?'.
TableRow MakeRow(std::int16_t lineNumber, const RowCells& cells);

// The row's cells side by side, each after its gap (fileGap or pageGap) and a lead of blanks.
std::string JoinedCells(const RowCells& cells, std::size_t ColumnInfo::*gap, std::size_t lead);

class ResultsTable {
public:
    ResultsTable();

    void AppendRow(std::int16_t lineNumber, const RowCells& cells);
    const std::vector<TableRow>& Rows() const { return rows_; }

    std::int16_t lineCount = 0;          // rows appended (or refused) since the table was emptied
    std::int16_t linesSinceHeading = 0;  // kept by the run
    bool dataChanged = false;            // holds results not yet saved
    std::string clockWords = kLocalStandardTimeWords;  // the clock of the rows' local times, in words

private:
    std::vector<TableRow> rows_;
};

// Empties the table and restarts the run state.
void ClearResults(ResultsTable& table, RunState& runState);

}  // namespace quorva
