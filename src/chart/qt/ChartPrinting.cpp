/*
 * Prints a chart surface through interchangeable printer ports, one for the system's default
 * printer and one that writes a PDF page into memory. A port is attached to the server, PrintChart
 * lays the surface out and drives the port, and the port is detached again before it goes out of
 * scope. Page sizes are reported in points, and each port turns the resulting rectangle into its
 * own device units. When the printer job does not succeed, the same surface and layout are run
 * through the PDF port and the bytes saved to a file the user picks.
 */
#include "chart/qt/ChartPrinting.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "chart/qt/SurfaceOutput.h"
#include "chart/qt/SurfacePainter.h"
#include "files/SaveFile.h"
#include "settings/AppSettings.h"
#include "settings/UserPrompt.h"

namespace quorva {

namespace {

// One shared layout serves both the reported page size and the written page, so a rectangle
// computed from the first fits the second. A4 less 10 mm on each side leaves about 538 by 785
// points.
const QPageLayout& PdfPage() {
    static const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                  QPageLayout::Millimeter);
    return page;
}

constexpr const char* kNoPrinterText = "No printer is ready, so the chart was not printed.";
constexpr const char* kPrintFailedText = "The printer could not print the chart.";
constexpr const char* kPdfOfferText = " Save the same page as a PDF file instead?";
constexpr const char* kPrintCaption = "Print";

}  // namespace

DefaultPrinterPort::DefaultPrinterPort(std::string documentName) : documentName_(std::move(documentName)) {}
// Defined here because the header only forward-declares QPrinter, and unique_ptr needs the
// complete type to delete it.
DefaultPrinterPort::~DefaultPrinterPort() = default;

bool DefaultPrinterPort::Open() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return false;
    printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer_->setDocName(QString::fromStdString(documentName_));
    if (!printer_->isValid()) {
        // Dropping the invalid printer keeps the rule that printer_ is set only while a usable one
        // is open; the size methods then return 0 and Print returns false.
        printer_.reset();
        return false;
    }
    return true;
}

double DefaultPrinterPort::PageWidth() const {
    return printer_ ? printer_->pageLayout().paintRect(QPageLayout::Point).width() : 0.0;
}

double DefaultPrinterPort::PageHeight() const {
    return printer_ ? printer_->pageLayout().paintRect(QPageLayout::Point).height() : 0.0;
}

bool DefaultPrinterPort::Print(const Surface& surface, const PrintRect& rect) {
    return printer_ && PrintSurfaceOn(*printer_, surface, rect);
}

void DefaultPrinterPort::Close() { printer_.reset(); }

double PdfPagePort::PageWidth() const { return PdfPage().paintRect(QPageLayout::Point).width(); }
double PdfPagePort::PageHeight() const { return PdfPage().paintRect(QPageLayout::Point).height(); }

bool PdfPagePort::Print(const Surface& surface, const PrintRect& rect) {
    // Bytes of an earlier page are discarded, so a failed run cannot leave an old page behind as
    // its result.
    bytes_.clear();
    QBuffer buffer(&bytes_);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    // Page layout and resolution have to be set before the painter begins, since they define the
    // page it starts on.
    pdf.setPageLayout(PdfPage());
    pdf.setResolution(600);
    pdf.setTitle(QString::fromStdString(title_));
    pdf.setCreator(QStringLiteral("Quorva"));
    QPainter painter;
    if (!painter.begin(&pdf)) return false;
    // Points become device units: 600 / 72 is about 8.33 per point, so an edge at 72 points lies
    // at 600. The rectangle is normalized afterwards because its corners may come in either order.
    const double perPoint = pdf.resolution() / 72.0;
    PaintSurface(surface, painter,
                 QRectF(QPointF(rect.x1 * perPoint, rect.y1 * perPoint), QPointF(rect.x2 * perPoint, rect.y2 * perPoint))
                     .normalized());
    // Ending the painter finishes the PDF document in the buffer; bytes_ is complete only after
    // this.
    return painter.end();
}

QByteArray PrintedPagePdf(DisplayListServer& server, std::int16_t surface, const PrintLayout& layout,
                          const std::string& title) {
    PdfPagePort pdf(title);
    server.SetPrinter(&pdf);
    const ChartPrintOutcome outcome = PrintChart(server, surface, layout);
    // The port lives on this stack frame, so the server must let go of it before the function
    // returns.
    server.SetPrinter(nullptr);
    return outcome == ChartPrintOutcome::Printed ? pdf.Bytes() : QByteArray();
}

// Tries the printer once, then asks whether to save a PDF. Declining the offer or cancelling the
// file dialog ends it without a further message.
void PrintOrOfferPdf(DisplayListServer& server, std::int16_t surface, const PrintLayout& layout, UserPrompt& prompt,
                     Owner owner, const std::string& documentName) {
    DefaultPrinterPort printer(documentName);
    server.SetPrinter(&printer);
    const ChartPrintOutcome outcome = PrintChart(server, surface, layout);
    server.SetPrinter(nullptr);
    if (outcome == ChartPrintOutcome::Printed) return;

    const std::string text = std::string(outcome == ChartPrintOutcome::NoPrinter ? kNoPrinterText : kPrintFailedText) +
                             kPdfOfferText;
    if (prompt.Ask(owner, text, kPrintCaption, Buttons::YesNo, Icon::Question) != Answer::Yes) return;
    const SaveFileRequest request{"Save Chart as PDF", {{"PDF files", "*.pdf *.PDF"}}};
    // Repeats only when the user answers No to overwriting, which leads back to the file dialog
    // for another name; other refusals leave. The page is made after the name is settled, and a
    // failed write is reported without another round.
    for (;;) {
        const std::optional<std::string> path = prompt.ChooseSaveFile(owner, request);
        if (!path) return;
        SaveState state;
        state.currentFileName = *path;
        if (!ConfirmOverwrite(owner, state, prompt)) {
            if (state.overwriteAnswer == Answer::No) continue;
            return;
        }
        const QByteArray bytes = PrintedPagePdf(server, surface, layout, documentName);
        // An empty array means the page could not be made, and nothing is written then, so an
        // existing file is not replaced by an empty one.
        const std::optional<std::string> failure =
            bytes.isEmpty() ? std::optional<std::string>("could not make the PDF page")
                            : WriteFileAtomically(*path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        if (failure) prompt.Ask(owner, *failure, "Save failed", Buttons::Ok, Icon::Stop);
        return;
    }
}

}  // namespace quorva
