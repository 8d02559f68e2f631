// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Arithmetic of the results display: column edges, paint bands and the scroll positions
// reached by keys. No Qt here.

#include <array>
#include <cstdint>
#include <vector>

#include "results/ResultsTable.h"

namespace quorva {

constexpr int kHorizontalUnit = 8;     // pixels per horizontal scroll unit (a "column")
constexpr int kHorizontalRange = 80;   // columns
constexpr int kVerticalRange = kTableCapacity;  // lines
constexpr int kArrowColumns = 5;       // Left and Right move this many columns

// Right edge of cell k (1-8) in column units; the gap after cell 3 is one unit narrower.
constexpr std::array<int, 8> kCellRightUnits{4, 10, 16, 21, 28, 34, 40, 46};

// What the display needs from the font it draws with.
struct FontMetricsInput {
    int averageCharWidth = 0;  // pixels
    int lineSpacing = 0;       // pixels: height plus leading
    bool proportional = false; // false for a fixed-pitch font
    double digitAdvance = 0;   // pixels, a digit's advance unrounded; 0 when unknown
};

struct FontMeasures {
    std::int16_t charWidth = 0;   // pixels
    std::int16_t capsWidth = 0;   // charWidth, or Trunc(3/2 charWidth) for a proportional font
    std::int16_t lineHeight = 0;  // pixels, at least 1
    std::int16_t columnUnit = 0;  // Trunc(3/2 capsWidth), pixels
    // Pixels before the cells, so that cell 1's first ink ("  Local", "    600") lies at least
    // one character from the left edge: max(0, ceil(6 digitAdvance) − right edge of cell 1).
    std::int16_t leftMargin = 0;
};

FontMeasures ComputeFontMeasures(const FontMetricsInput& font);

// Pixel x of the right edge of cell k (1-8).
int CellRightEdge(int columnUnit, int cell);

struct PageSize {
    int lines = 0;    // (client height + 1) / lineHeight − 1
    int columns = 0;  // (client width + 1) / 8 − 1
};

// The page of a client area of the given pixel size; never negative.
PageSize PageSizeFromClient(int clientWidth, int clientHeight, int lineHeight);

struct ScrollPosition {
    int column = 0;  // horizontal units of 8 pixels, 0..kHorizontalRange
    int line = 0;    // lines, 0..kVerticalRange
    bool operator==(const ScrollPosition&) const = default;
};

// Both coordinates clamped to 0..range.
ScrollPosition ClampScroll(ScrollPosition position);

enum class ScrollKey { PageDown, PageUp, End, Home, Left, Right, Up, Down };

// Where a key moves the view, clamped. End aims at line lineCount − page lines − 2.
ScrollPosition ScrollTargetForKey(ScrollKey key, ScrollPosition current, PageSize page, int lineCount);

// Where the view goes after a run: column 0, line lineCount − page lines − 1, clamped.
ScrollPosition EndOfRunPosition(int lineCount, PageSize page);

// The rows a paint draws: those whose line (lineNumber − 1) lies in the update band or in the
// visible page, each band widened by one line at both ends.
struct PaintBands {
    int updateFirst = 0, updateLast = -1;  // lines
    int pageFirst = 0, pageLast = -1;      // lines
    bool Contains(int line) const;
};

// updateTop and updateBottom are pixel rows of the update rectangle in table coordinates
// (already moved by the scroll position); bottom is exclusive.
PaintBands ComputePaintBands(int updateTop, int updateBottom, int lineHeight, int topLine, PageSize page);

// Indexes into table.Rows() of the rows to draw, in table order.
std::vector<std::size_t> RowsToPaint(const ResultsTable& table, const PaintBands& bands);

}  // namespace quorva
