// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ResultsTable.h"

#include <gtest/gtest.h>

#include "settings/AppSettings.h"

namespace quorva {
namespace {

// The tests here cover the table that holds the results: MakeRow cuts and cleans the texts of a
// row, AppendRow stores such rows in order, and ClearResults resets the table together with the
// run state. Because texts are cut on entry, the rows read back may be shorter than what was
// passed in.
TEST(ResultsTableTest, RowKeepsTheFirstSevenCharactersOfEachText) {
    const TableRow row = MakeRow(12, {"123456789", "abcdefg", "", "  -30", "xyzxyzx!", "1", "22", "Observ.."});
    EXPECT_EQ(row.lineNumber, 12);
    const std::array<std::string, 8> expected{"1234567", "abcdefg", "", "  -30", "xyzxyzx", "1", "22", "Observ."};
    EXPECT_EQ(row.cells, expected);
}

TEST(ResultsTableTest, OnlyPrintableCharactersEnterTheTable) {
    const TableRow row = MakeRow(1, {"  \x1b[2J", "\xc3", " 32.3 \x07", "", "", "", "", " 10.0 \xff"});
    // Each unprintable byte becomes one question mark, so the text keeps its length and its
    // columns. Without its escape byte, the sequence in the first cell is plain text.
    const std::array<std::string, 8> expected{"  ?[2J", "?", " 32.3 ?", "", "", "", "", " 10.0 ?"};
    EXPECT_EQ(row.cells, expected);
}

TEST(ResultsTableTest, AppendKeepsOrderAndCutsCells) {
    ResultsTable table;
    table.AppendRow(1, {"first", "", "", "", "", "", "", ""});
    table.AppendRow(2, {"second row", "", "", "", "", "", "", ""});
    ASSERT_EQ(table.Rows().size(), 2u);
    EXPECT_EQ(table.Rows()[0].cells[0], "first");
    // The cut counts characters and trims nothing, so the blank after the word stays as the
    // seventh.
    EXPECT_EQ(table.Rows()[1].cells[0], "second ");
    EXPECT_EQ(table.Rows()[1].lineNumber, 2);
}

TEST(ResultsTableTest, ClearResultsEmptiesTheTableAndRestartsEveryRunFlag) {
    ResultsTable table;
    table.AppendRow(1, {"a", "b", "c", "d", "e", "f", "g", "h"});
    // Every field is first set to the opposite of its cleared value, so one that ClearResults
    // skipped would fail its check.
    table.lineCount = 57;
    table.linesSinceHeading = 9;
    table.dataChanged = true;
    RunState state;
    state.riseSetStale = false;
    state.moonViewComputed = true;
    state.tableComputed = true;
    state.solarEclipsePossible = true;
    state.lunarEclipsePossible = true;
    state.chartWindowOpen = true;
    state.moonViewOpen = true;

    ClearResults(table, state);

    EXPECT_TRUE(table.Rows().empty());
    EXPECT_EQ(table.lineCount, 0);
    EXPECT_EQ(table.linesSinceHeading, 0);
    EXPECT_FALSE(table.dataChanged);
    // This flag is cleared to true, unlike the others: after a reset the rise and set times must
    // be searched again.
    EXPECT_TRUE(state.riseSetStale);
    EXPECT_FALSE(state.moonViewComputed);
    EXPECT_FALSE(state.tableComputed);
    EXPECT_FALSE(state.solarEclipsePossible);
    EXPECT_FALSE(state.lunarEclipsePossible);
    EXPECT_FALSE(state.chartWindowOpen);
    EXPECT_FALSE(state.moonViewOpen);
}

}  // namespace
}  // namespace quorva
