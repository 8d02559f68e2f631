// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results table's rows drawn with QPainter, shared by the display and any other painter.

#include <QFont>
#include <span>

#include "results/ResultsDisplay.h"
#include "results/ResultsTable.h"

class QPainter;

namespace quorva {

// The measures of a table font. The pitch is taken from the advances of "i", "W" and "8":
// some monospace fonts do not declare themselves fixed-pitch.
FontMeasures MeasureTableFont(const QFont& font);

// Draws each row's cells right-aligned at their column edges, the row of line number n in the
// band [(n − 1) · lineHeight, n · lineHeight) from the painter's origin, with the painter's
// font and pen.
void DrawTableRows(QPainter& painter, std::span<const TableRow> rows, const FontMeasures& measures);

}  // namespace quorva
