#pragma once
// The position table: rows of eight 7-character texts.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorva {

struct RunState;

constexpr std::size_t kCellWidth = 7;
constexpr std::int16_t kTableCapacity = 200;  // lines

struct TableRow {
    std::int16_t lineNumber = 0;  // from 1 since the table was last emptied
    std::array<std::string, 8> cells;  // each at most 7 characters
};

// A row from a line number and eight texts, each cut to its first 7 characters, every byte
// outside printable ASCII made '?'.
TableRow MakeRow(std::int16_t lineNumber, const std::array<std::string, 8>& cells);

class ResultsTable {
public:
    ResultsTable();

    void AppendRow(std::int16_t lineNumber, const std::array<std::string, 8>& cells);
    const std::vector<TableRow>& Rows() const { return rows_; }

    std::int16_t lineCount = 0;          // rows appended (or refused) since the table was emptied
    std::int16_t linesSinceHeading = 0;  // kept by the run
    bool dataChanged = false;            // holds results not yet saved

private:
    std::vector<TableRow> rows_;
};

// Empties the table and restarts the run state.
void ClearResults(ResultsTable& table, RunState& runState);

}  // namespace quorva
