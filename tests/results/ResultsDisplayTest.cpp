// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ResultsDisplay.h"

#include <gtest/gtest.h>

#include "results/ResultsTable.h"

namespace quorva {
namespace {

// A proportional font widens the average by half, rounded down, and the column unit is half as
// much again of that already rounded width. With average 5 the capitals are 7 and the unit is 10;
// working from the unrounded 7.5 would give 11. A fixed-pitch font skips the first step. Zero
// measures are raised to 1.
TEST(FontMeasuresTest, ProportionalFontsWidenTheCapitalsBeforeTheColumnUnit) {
    struct Case { int average, spacing; bool proportional; int caps, unit, line; };
    for (const Case& c : {Case{7, 15, true, 10, 15, 15},   // 10.5 → 10, 15
                          Case{8, 16, true, 12, 18, 16},
                          Case{5, 12, true, 7, 10, 12},     // 7.5 → 7, 10.5 → 10
                          Case{8, 17, false, 8, 12, 17},    // fixed pitch: caps = average
                          Case{7, 14, false, 7, 10, 14},
                          Case{0, 0, false, 1, 1, 1}}) {    // degenerate font: no zero divisor later
        SCOPED_TRACE(testing::Message() << c.average << (c.proportional ? " proportional" : " fixed"));
        const FontMeasures m = ComputeFontMeasures({c.average, c.spacing, c.proportional});
        EXPECT_EQ(m.capsWidth, c.caps);
        EXPECT_EQ(m.columnUnit, c.unit);
        EXPECT_EQ(m.lineHeight, c.line);
    }
}

// The right edges lie at 4, 10, 16, 21, 28, 34, 40 and 46 column units. Cells are counted from 1
// and the arrays from 0, hence the shifted indexes. The second loop uses a unit of 1, so it checks
// the multiples themselves.
TEST(CellRightEdgeTest, GapsAreSixSixFiveSevenSixSixSixUnits) {
    const int expected[8] = {48, 120, 192, 252, 336, 408, 480, 552};  // 12 × 4, 10, 16, 21, 28, ...
    for (int cell = 1; cell <= 8; ++cell) EXPECT_EQ(CellRightEdge(12, cell), expected[cell - 1]) << cell;
    const int gaps[7] = {6, 6, 5, 7, 6, 6, 6};
    for (int cell = 2; cell <= 8; ++cell)
        EXPECT_EQ(CellRightEdge(1, cell) - CellRightEdge(1, cell - 1), gaps[cell - 2]) << cell;
}

// One is added to the client size before the division and one line or column is taken off the
// result; columns are 8 pixels wide. A height of 318 with 16-pixel lines gives 319 / 16 = 19 and
// so 18. Results below zero become 0, and a line height of 0 is treated as 1, which gives 101 - 1
// = 100 lines.
TEST(PageSizeTest, IntegerDivisionOfTheClientAreaLessOne) {
    struct Case { int width, height, lineHeight, lines, columns; };
    for (const Case& c : {Case{489, 300, 15, 19, 60},   // 301 / 15 = 20; 490 / 8 = 61
                          Case{640, 319, 16, 19, 79},   // 320 / 16 = 20
                          Case{640, 318, 16, 18, 79},   // 319 / 16 = 19
                          Case{0, 0, 15, 0, 0},         // too small for one line: no page
                          Case{100, 100, 0, 100, 11}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " / " << c.lineHeight);
        const PageSize page = PageSizeFromClient(c.width, c.height, c.lineHeight);
        EXPECT_EQ(page.lines, c.lines);
        EXPECT_EQ(page.columns, c.columns);
    }
}

// Positions are written as column, then line. Left and Right move five columns within 0 to 80, and
// the line stays within 0 to 200.
TEST(ScrollByKeyTest, EachKeyMovesThroughTheClamp) {
    const PageSize page{20, 50};
    struct Case { const char* name; ScrollKey key; ScrollPosition from; int lineCount; ScrollPosition to; };
    // Apart from the End and Home cases, the line count is 0 and the position still moves, so
    // these keys are not limited by the length of the table. End also returns to column 0.
    const Case cases[] = {
        {"end of 30 lines", ScrollKey::End, {7, 3}, 30, {0, 8}},  // 30 − 20 − 2
        {"end of a short table", ScrollKey::End, {0, 0}, 10, {0, 0}},
        {"end of an empty table", ScrollKey::End, {12, 0}, 0, {0, 0}},
        {"end of a full table", ScrollKey::End, {0, 0}, 200, {0, 178}},
        {"home", ScrollKey::Home, {40, 100}, 200, {0, 0}},
        {"page down", ScrollKey::PageDown, {3, 0}, 0, {3, 20}},
        {"page down at the bottom", ScrollKey::PageDown, {0, 190}, 0, {0, 200}},
        {"page up", ScrollKey::PageUp, {0, 45}, 0, {0, 25}},
        {"page up near the top", ScrollKey::PageUp, {0, 5}, 0, {0, 0}},
        {"left at column 0", ScrollKey::Left, {0, 4}, 0, {0, 4}},
        {"left", ScrollKey::Left, {12, 4}, 0, {7, 4}},
        {"right", ScrollKey::Right, {0, 4}, 0, {5, 4}},
        {"right stops at 80", ScrollKey::Right, {78, 4}, 0, {80, 4}},
        {"up at line 0", ScrollKey::Up, {2, 0}, 0, {2, 0}},
        {"up", ScrollKey::Up, {2, 9}, 0, {2, 8}},
        {"down", ScrollKey::Down, {2, 9}, 0, {2, 10}},
        {"down stops at 200", ScrollKey::Down, {0, 200}, 0, {0, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScrollPosition to = ScrollTargetForKey(c.key, c.from, page, c.lineCount);
        EXPECT_EQ(to.column, c.to.column);
        EXPECT_EQ(to.line, c.to.line);
    }
}

TEST(ScrollByKeyTest, EndOfARunShowsTheLastLines) {
    EXPECT_EQ(EndOfRunPosition(50, {20, 0}), (ScrollPosition{0, 29}));  // 50 − 20 − 1
    EXPECT_EQ(EndOfRunPosition(19, {20, 0}), (ScrollPosition{0, 0}));
    EXPECT_EQ(EndOfRunPosition(0, {0, 0}), (ScrollPosition{0, 0}));
}

// The rows carry numbers from 1 up and empty cells, since only the line numbers matter for
// choosing what to paint.
ResultsTable TableOfLines(int lines) {
    ResultsTable table;
    for (int line = 1; line <= lines; ++line) table.AppendRow(static_cast<std::int16_t>(line), {});
    table.lineCount = static_cast<std::int16_t>(lines);
    return table;
}

// Row numbers start at 1 but the paint bands count lines from 0, hence the subtraction. The order
// and any repeated line are kept, so the comparisons would show a row painted twice.
std::vector<int> PaintedLines(const ResultsTable& table, const PaintBands& bands) {
    std::vector<int> lines;
    for (std::size_t index : RowsToPaint(table, bands)) lines.push_back(table.Rows()[index].lineNumber - 1);
    return lines;
}

// Both ends are included, and a last line below the first gives an empty list.
std::vector<int> Range(int first, int last) {
    std::vector<int> lines;
    for (int line = first; line <= last; ++line) lines.push_back(line);
    return lines;
}

TEST(PaintBandsTest, AWholeUnscrolledPageDrawsThePageAndOneSpareLine) {
    const ResultsTable table = TableOfLines(200);
    // 15-pixel lines, 20-line page, update rectangle 0..300: lines 0..20 and one spare.
    const PaintBands bands = ComputePaintBands(0, 300, 15, 0, {20, 60});
    EXPECT_EQ(PaintedLines(table, bands), Range(0, 21));
}

TEST(PaintBandsTest, AStripWhileScrolledDrawsOnlyThePageAroundIt) {
    const ResultsTable table = TableOfLines(200);
    // Scrolled to line 100; one line uncovered at the top, in table coordinates 1500..1515.
    const PaintBands bands = ComputePaintBands(1500, 1515, 15, 100, {10, 60});
    EXPECT_EQ(PaintedLines(table, bands), Range(99, 111));
}

TEST(PaintBandsTest, AnUpdateBelowTheFirstPageIsStillDrawn) {
    const ResultsTable table = TableOfLines(200);
    // Window enlarged after the first size: page stays 10 lines, update reaches line 40.
    const PaintBands bands = ComputePaintBands(300, 600, 15, 0, {10, 60});
    std::vector<int> expected = Range(0, 11);
    for (int line : Range(19, 41)) expected.push_back(line);
    EXPECT_EQ(PaintedLines(table, bands), expected);
}

TEST(PaintBandsTest, AnEmptyTableDrawsNothing) {
    // The bands are those of a full page, so the empty result comes from the table having no rows.
    EXPECT_TRUE(RowsToPaint(ResultsTable(), ComputePaintBands(0, 300, 15, 0, {20, 60})).empty());
}

}  // namespace
}  // namespace quorva
