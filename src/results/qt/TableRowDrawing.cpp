// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/qt/TableRowDrawing.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>

namespace quorva {

// Measures the table's font and draws table rows with the result. MeasureTableFont gathers widths
// and line spacing for ComputeFontMeasures, and DrawTableRows places cells by the measures it
// returns. Drawing is in table coordinates, so a scrolled caller shifts the painter first.
FontMeasures MeasureTableFont(const QFont& font) {
    const QFontMetrics metrics(font);
    const int narrow = metrics.horizontalAdvance(QLatin1Char('i'));
    const int wide = metrics.horizontalAdvance(QLatin1Char('W'));
    const int digit = metrics.horizontalAdvance(QLatin1Char('8'));
    FontMetricsInput input;
    input.averageCharWidth = metrics.averageCharWidth();
    input.lineSpacing = metrics.lineSpacing();
    input.proportional = narrow != wide || wide != digit;
    input.digitAdvance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('8'));
    return ComputeFontMeasures(input);
}

void DrawTableRows(QPainter& painter, std::span<const TableRow> rows, const FontMeasures& measures) {
    const int lineHeight = measures.lineHeight;
    for (const TableRow& row : rows) {
        // The height follows from the line number, not the place in the span, so a span of one row
        // still lands on its own line.
        const int y = (row.lineNumber - 1) * lineHeight;
        for (int cell = static_cast<int>(row.cells.size()); cell >= 1; --cell) {
            // The third argument is a width: every box starts at the left margin and right
            // alignment puts the text at its column's edge. A text wider than its column therefore
            // runs to the left.
            const QRect box(measures.leftMargin, y, CellRightEdge(measures.columnUnit, cell), lineHeight);
            painter.drawText(box, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine,
                             QString::fromStdString(row.cells[static_cast<std::size_t>(cell - 1)]));
        }
    }
}

}  // namespace quorva
