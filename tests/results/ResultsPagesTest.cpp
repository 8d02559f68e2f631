// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ResultsPages.h"

#include <gtest/gtest.h>

#include <string>

#include "results/PositionRun.h"
#include "results/ResultsTable.h"
#include "settings/AppSettings.h"
#include "support/ScriptedPrompt.h"

namespace quorva {
namespace {

// These tests check how a results table is laid out for printing: the text of a row, the distance
// between lines, the split into pages and the position of each line. PrintLineStep derives the
// distance from the printable height, and LayoutResultsPages uses it to place four header lines
// and up to 62 rows on a page. The made-up tables number their rows, so a lost, repeated or
// misplaced row shows in its text.
const std::string kBlank = " ";
const std::string kTitle = "           Quorva Results";

std::array<std::string, 8> NumberedCells(int i) { return {std::to_string(i), "b", "c", "d", "e", "f", "g", "h"}; }

// A table of n rows whose first cell carries the row's number.
ResultsTable NumberedTable(int n) {
    ResultsTable table;
    for (int i = 1; i <= n; ++i) table.AppendRow(static_cast<std::int16_t>(i), NumberedCells(i));
    return table;
}

void ExpectHeader(const PrintedPage& page, int lineStep) {
    // A fatal assertion leaves only this helper, not the test that called it; it protects the
    // indexing below.
    ASSERT_GE(page.lines.size(), 4u);
    const std::string texts[] = {kBlank, kBlank, kTitle, kBlank};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(testing::Message() << "header line " << i);
        // With a step of 50 the header stands at y = 1, 51, 101 and 151, which puts the first row
        // at 201.
        EXPECT_EQ(page.lines[static_cast<std::size_t>(i)], (PrintedLine{1, 1 + i * lineStep, texts[i]}));
    }
}

TEST(ResultsPagesTest, RowHasOneBlankBeforeEachOfTheLastFourCellsAndIsCutToSeventy) {
    const std::array<std::string, 8> cells{"1111111", "2222222", "3333333", "4444444",
                                           "5555555", "6666666", "7777777", "8888888"};
    // There is one blank before cell 5, where the results file has two, so a full row is 69
    // characters and not 70.
    EXPECT_EQ(PrintedRowText(cells), "         1111111222222233333334444444 5555555 6666666 7777777 8888888");
    EXPECT_EQ(PrintedRowText(cells).size(), 69u);
    const std::array<std::string, 8> wide{"123456789", "", "", "", "", "", "", std::string(60, 'x')};
    // Cells are not cut to seven here, only the whole row to 70: 9 blanks, 9 digits and the 4
    // separating blanks leave room for 48 of the 60 letters.
    EXPECT_EQ(PrintedRowText(wide), "         123456789    " + std::string(48, 'x'));
}

TEST(ResultsPagesTest, LineStepIsTheWholePartOfASixtySixth) {
    struct Case { int height, step; };
    // 3365 / 66 is just under 51 and gives 50, while 3366 is exactly 51 * 66. Heights below 66
    // give a step of 0.
    for (const Case& c : {Case{3300, 50}, Case{3365, 50}, Case{3366, 51}, Case{65, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.height);
        EXPECT_EQ(PrintLineStep(c.height), c.step);
    }
}

TEST(ResultsPagesTest, PageCountsAndRowsPerPage) {
    struct Case { int rows; std::vector<std::size_t> linesPerPage; };
    // A page is full at 66 lines, 4 of header and 62 of rows. Filling it starts the next page at
    // once, so 62 rows give a second page with the header alone; 200 rows are 3 * 62 + 14, and the
    // last page has 18 lines.
    for (const Case& c : {Case{0, {4}}, Case{19, {23}}, Case{61, {65}}, Case{62, {66, 4}}, Case{63, {66, 5}},
                          Case{124, {66, 66, 4}}, Case{200, {66, 66, 66, 18}}}) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows");
        const std::vector<PrintedPage> pages = LayoutResultsPages(NumberedTable(c.rows), 50);
        ASSERT_EQ(pages.size(), c.linesPerPage.size());
        for (std::size_t p = 0; p < pages.size(); ++p) {
            EXPECT_EQ(pages[p].lines.size(), c.linesPerPage[p]) << "page " << p + 1;
            ExpectHeader(pages[p], 50);
        }
    }
}

TEST(ResultsPagesTest, FullPageRowsStandAtTheirLineSteps) {
    // A printable height of 3300 pixels: rows at y = 201, 251, ..., 3251.
    const std::vector<PrintedPage> pages = LayoutResultsPages(NumberedTable(63), PrintLineStep(3300));
    ASSERT_EQ(pages.size(), 2u);
    const std::vector<PrintedLine>& first = pages[0].lines;
    EXPECT_EQ(first[4].y, 201);
    EXPECT_EQ(first.back().y, 3251);
    for (std::size_t i = 4; i < first.size(); ++i) {
        EXPECT_EQ(first[i].x, 1);
        EXPECT_EQ(first[i].y, 201 + static_cast<int>(i - 4) * 50);
        // Index 4 holds row 1, hence i - 3.
        EXPECT_EQ(first[i].text, PrintedRowText(NumberedCells(static_cast<int>(i) - 3)));
    }
    // Row 63 is the first on the second page, where y starts again at 201.
    EXPECT_EQ(pages[1].lines[4], (PrintedLine{1, 201, PrintedRowText(NumberedCells(63))}));
}

TEST(ResultsPagesTest, DefaultRunIsOnePageInTableOrder) {
    AppSettings settings;
    ResultsTable table;
    test::ScriptedPrompt prompt;
    ASSERT_TRUE(RunPositionTable(settings, table, prompt));
    const std::vector<PrintedPage> pages = LayoutResultsPages(table, 40);
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].lines.size(), 4u + 19u);
    for (std::size_t i = 0; i < 19; ++i) EXPECT_EQ(pages[0].lines[4 + i].text, PrintedRowText(table.Rows()[i].cells));
}

}  // namespace
}  // namespace quorva
