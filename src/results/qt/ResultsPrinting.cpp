// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/qt/ResultsPrinting.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "results/ResultsPages.h"

namespace quorva {

namespace {

constexpr qreal kPrintPointSize = 10;

// A fixed-pitch font, as the device fonts of line printers were, so that the right-aligned
// cells stay in columns; made smaller when its lines would overlap at this line step.
QFont PrintFont(QPaintDevice& device, int lineStep) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(kPrintPointSize);
    if (lineStep > 0 && QFontMetrics(font, &device).height() > lineStep)
        font.setPixelSize(std::max(1, lineStep * 4 / 5));
    return font;
}

}  // namespace

bool PaintResultsPages(const ResultsTable& table, QPainter& painter, QPagedPaintDevice& device) {
    const int lineStep = PrintLineStep(device.height());
    painter.setFont(PrintFont(device, lineStep));
    painter.setPen(Qt::black);
    const int ascent = painter.fontMetrics().ascent();
    const std::vector<PrintedPage> pages = LayoutResultsPages(table, lineStep);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0 && !device.newPage()) return false;
        for (const PrintedLine& line : pages[p].lines)
            painter.drawText(QPoint(line.x, line.y + ascent), QString::fromStdString(line.text));
    }
    return true;
}

PrintJob ResultsPrintJob(const ResultsTable& table) {
    PrintJob job;
    job.documentName = QString::fromLatin1(kPrintDocumentName);
    job.owner = Owner::MainWindow;
    job.paint = [&table](QPainter& painter, QPagedPaintDevice& device) {
        return PaintResultsPages(table, painter, device);
    };
    return job;
}

PrintOutcome PrintResults(const ResultsTable& table, UserPrompt& prompt) {
    return PrintOrOfferPdf(ResultsPrintJob(table), prompt);
}

}  // namespace quorva
