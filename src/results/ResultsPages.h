// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printout of the results table as plain data: which text goes on which page at which y.
// The printer, the PDF and the tests all draw from the same pages.

#include <string>
#include <vector>

#include "results/ResultsTable.h"

namespace quorva {

constexpr int kPrintLinesPerPage = 66;  // line steps of a page, header included
constexpr int kPrintHeaderLines = 4;
constexpr int kPrintLineX = 1;          // pixels from the left of the printable area
constexpr int kPrintFirstLineY = 1;     // pixels from its top
extern const char* const kPrintDocumentName;  // "HardCopy"
extern const char* const kPrintTitle;         // the header's third line

// One printed row: 9 blanks, then each cell after its column's pageGap (the four clocks and
// positions joined, a blank before each of the others); cut to 70 characters.
std::string PrintedRowText(const RowCells& cells);

// Whole part of the printable height in device pixels / 66; 0 for a height under 66.
int PrintLineStep(int printableHeight);

struct PrintedLine {
    int x = 0, y = 0;  // device pixels; y is the top of the line
    std::string text;
    bool operator==(const PrintedLine&) const = default;
};

struct PrintedPage {
    std::vector<PrintedLine> lines;  // in printing order, the four header lines first
};

// Every page of the printout: the header on each page, then 62 rows a page. A page is begun
// after the 62nd row of a page even when no row follows, so 62 rows give a second page with
// only its header; an empty table gives one page with only the header.
std::vector<PrintedPage> LayoutResultsPages(const ResultsTable& table, int lineStep);

}  // namespace quorva
