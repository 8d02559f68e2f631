// SPDX-License-Identifier: GPL-3.0-or-later
// The printed almanac's columns: smaller type first, then each row over several lines.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "almanac/AlmanacTable.h"

namespace quorva {
namespace {

// Columns of 10, 20 and 30 characters, two apart: 66 characters, 277.2 points at 7 points with a
// digit 0.6 of the type (4.2 points); at 5 points a digit is 3 points.
TEST(AlmanacPrintLayoutTest, SmallerTypeThenMoreLinesAndEveryColumnWhole) {
    using Bands = std::vector<std::pair<std::size_t, std::size_t>>;
    struct Case {
        double pageWidth;
        double pointSize;
        Bands bands;
        std::vector<int> offsets;
    };
    const std::vector<int> widths{10, 20, 30};
    for (const Case& c : {
             Case{300, 7, {{0, 3}}, {0, 12, 34}},
             // 277.2 points do not fit 270: 270 / 39.6 points.
             Case{270, 270 / 39.6, {{0, 3}}, {0, 12, 34}},
             // 33 characters at 5 points: the third column goes to an indented second line.
             Case{100, 5, {{0, 2}, {2, 3}}, {0, 12, 4}},
             // 10 characters: each column on a line of its own, none cut.
             Case{30, 5, {{0, 1}, {1, 2}, {2, 3}}, {0, 4, 4}},
         }) {
        SCOPED_TRACE(c.pageWidth);
        const AlmanacPrintLayout layout = LayOutAlmanacPrint(widths, c.pageWidth, 0.6);
        EXPECT_DOUBLE_EQ(layout.pointSize, c.pointSize);
        EXPECT_EQ(layout.bands, c.bands);
        EXPECT_EQ(layout.offsets, c.offsets);
    }
}

TEST(AlmanacPrintLayoutTest, ColumnsAreAsWideAsTheirWidestTextInCharacters) {
    AlmanacTableRow row;
    row.cells = {"2024-04-08", "33.8\xE2\x80\xB2", "x"};
    // "′" is three bytes and one character.
    EXPECT_EQ(AlmanacPrintColumns({"Date", "Diam.", "Eclipse"}, {row}), (std::vector<int>{10, 5, 7}));
}

}  // namespace
}  // namespace quorva
