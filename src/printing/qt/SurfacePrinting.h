// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A surface printed through the printer operations onto the pages of a Qt print job: the
// default printer, with the offer of a PDF of the same page when there is none.

#include <QPagedPaintDevice>
#include <QPainter>
#include <string>

#include "graphics/GraphicsServer.h"
#include "printing/qt/PrintOrPdf.h"

namespace quorva {

struct PrintLayout;

// The printer operations over a painter begun on a page device: its page is the device's
// printable area in points.
class PagePrinterPort : public PrinterPort {
public:
    PagePrinterPort(QPainter& painter, QPagedPaintDevice& device) : painter_(painter), device_(device) {}
    bool Open() override { return true; }
    double PageWidth() const override;
    double PageHeight() const override;
    bool Print(const Surface& surface, const PrintRect& rect) override;
    void Close() override {}

private:
    QPainter& painter_;
    QPagedPaintDevice& device_;
};

// The print job of a surface laid out by the print sequence; server and layout outlive it.
PrintJob SurfacePrintJob(DisplayListServer& server, std::int16_t surface, const PrintLayout& layout, Owner owner,
                         const QString& documentName);

}  // namespace quorva
