// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ResultsPages.h"

#include "results/ResultsTable.h"

namespace quorva {

// Lays the results table out as pages of positioned text lines, without drawing anything.
// PrintLineStep turns the printable height into a line step, and LayoutResultsPages uses such a
// step to place each page's header and then its rows, carrying y and a line count from row to row.
const char* const kPrintDocumentName = "HardCopy";
const char* const kPrintTitle = "           Quorva Results";

namespace {

constexpr std::size_t kPrintedRowWidth = 70;
constexpr std::size_t kPrintedRowLead = 9;  // blanks before the first cell

// Starts a page with its header at y = 1; y is left on the first row's line.
PrintedPage BeginPage(int lineStep, int& y) {
    // With a line step of 50 the header lies at y 1, 51, 101 and 151, and y is left at 201.
    PrintedPage page;
    y = kPrintFirstLineY;
    for (const char* text : {" ", " ", kPrintTitle, " "}) {
        page.lines.push_back({kPrintLineX, y, text});
        y += lineStep;
    }
    return page;
}

}  // namespace

std::string PrintedRowText(const RowCells& cells) {
    return JoinedCells(cells, &ColumnInfo::pageGap, kPrintedRowLead).substr(0, kPrintedRowWidth);
}

int PrintLineStep(int printableHeight) { return printableHeight / kPrintLinesPerPage; }

std::vector<PrintedPage> LayoutResultsPages(const ResultsTable& table, int lineStep) {
    std::vector<PrintedPage> pages;
    int y = 0;
    pages.push_back(BeginPage(lineStep, y));
    int linesOnPage = kPrintHeaderLines;
    for (const TableRow& row : table.Rows()) {
        ++linesOnPage;
        pages.back().lines.push_back({kPrintLineX, y, PrintedRowText(row.cells)});
        y += lineStep;
        if (linesOnPage == kPrintLinesPerPage) {
            // BeginPage sets y back to the top, so the step just added is dropped.
            pages.push_back(BeginPage(lineStep, y));
            linesOnPage = kPrintHeaderLines;
        }
    }
    return pages;
}

}  // namespace quorva
