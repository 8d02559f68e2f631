// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Print command: the results pages drawn on the default printer, or offered as a PDF.

#include "printing/qt/PrintOrPdf.h"

namespace quorva {

class ResultsTable;

// Draws the pages of the printout on a painter begun on device; false when a page was refused.
bool PaintResultsPages(const ResultsTable& table, QPainter& painter, QPagedPaintDevice& device);

// The job "HardCopy" of the table's pages, owned by the main window; table outlives the job.
PrintJob ResultsPrintJob(const ResultsTable& table);

// Prints the table; when nothing could be printed the user is told and offered a PDF.
PrintOutcome PrintResults(const ResultsTable& table, UserPrompt& prompt);

}  // namespace quorva
