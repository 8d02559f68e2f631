// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/qt/PrintOrPdf.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "files/ChooseFile.h"
#include "files/FileFormats.h"
#include "files/SaveFile.h"
#include "printing/qt/PrintQueue.h"
#include "settings/MessageText.h"

namespace quorva {

const char* const kPrintFailedCaption = "Not printed";
const char* const kPdfSaveCaption = "Save Pages as PDF";

namespace {

constexpr int kPdfDotsPerInch = 300;
// How long the print server may take to answer before it counts as not answering.
constexpr double kSpoolerWaitSeconds = 3;
constexpr qreal kPdfMarginMm = 10;

enum class PaintResult { Done, NotOpened, Failed };

PaintResult PaintJob(const PrintJob& job, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) return PaintResult::NotOpened;
    const bool painted = job.paint(painter, device);
    // end() sends the job; a spooler that refuses it makes end() fail.
    const bool ended = painter.end();
    return painted && ended ? PaintResult::Done : PaintResult::Failed;
}

}  // namespace

std::optional<std::string> PrintOnDefaultPrinter(const PrintJob& job) {
    // Asked first and briefly: Qt's own look-up of the default printer waits minutes for a
    // frozen server and then reports no printer.
    if (!SpoolerAnswers(kSpoolerWaitSeconds)) return "The print server does not answer.";
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull() || info.printerName().isEmpty()) return "No printer is set up on this computer.";
    const std::string name = info.printerName().toStdString();
    const std::string shown = "\"" + EscapedForMessage(name) + "\"";
    const std::string notOpened = "The printer " + shown + " could not be opened.";
    const std::string failed = "Printing on " + shown + " failed during the job; pages may be missing.";
    // A queue that refuses jobs would lose this one without a word from Qt.
    if (QueueAcceptsJobs(name) == false) return "The printer " + shown + " does not accept jobs now.";
    // A stopped queue takes the job and holds it: nothing would come out, and nobody be told.
    if (QueueStopped(name)) return "The printer " + shown + " is stopped; the job was not sent.";
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(job.documentName);
    if (!printer.isValid()) return notOpened;
    if (job.landscape && job.landscape(printer.pageLayout())) printer.setPageOrientation(QPageLayout::Landscape);

    const std::optional<int> jobsBefore = LatestJobId(name);
    switch (PaintJob(job, printer)) {
        case PaintResult::NotOpened: return notOpened;
        case PaintResult::Failed: return failed;
        case PaintResult::Done: break;
    }
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted) return failed;
    // The spooler must hold the job now; Qt does not report a refused one.
    if (jobsBefore && !JobArrivedSince(name, *jobsBefore, job.documentName.toStdString())) return failed;
    return std::nullopt;
}

std::optional<QByteArray> RenderPdf(const PrintJob& job) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return std::nullopt;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfDotsPerInch);
        writer.setTitle(job.documentName);
        writer.setCreator(QStringLiteral("Quorva"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm),
                                         QPageLayout::Millimeter));
        if (job.landscape && job.landscape(writer.pageLayout())) writer.setPageOrientation(QPageLayout::Landscape);
        if (PaintJob(job, writer) != PaintResult::Done) return std::nullopt;
    }
    buffer.close();
    return bytes;
}

std::optional<std::string> WritePdfFile(const PrintJob& job, SaveState& state, UserPrompt& prompt) {
    const std::optional<QByteArray> pdf = RenderPdf(job);
    if (!pdf) return "Could not make the PDF pages for " + EscapedForMessage(state.currentFileName) + ".";
    return WriteConfirmedFile(job.owner, state,
                              std::string_view(pdf->constData(), static_cast<std::size_t>(pdf->size())), prompt);
}

PrintOutcome PrintOrOfferPdf(const PrintJob& job, UserPrompt& prompt) {
    const std::optional<std::string> failure = PrintOnDefaultPrinter(job);
    if (!failure) return PrintOutcome::Printed;
    const std::string text = *failure + "\n\nWrite the same pages to a PDF file instead?";
    if (prompt.Ask(job.owner, text, kPrintFailedCaption, Buttons::YesNo, Icon::Exclamation) != Answer::Yes)
        return PrintOutcome::NotPrinted;

    SaveState state;
    const SaveFileRequest request{kPdfSaveCaption, {FormatFilter("PDF files", Offer::PdfFile)}, ""};
    for (;;) {
        const std::optional<std::string> path = ChooseFileToWrite(job.owner, request, state, prompt, InfoOf(FileFormat::Pdf).extension);
        if (!path) return PrintOutcome::NotPrinted;
        const std::optional<std::string> written = WritePdfFile(job, state, prompt);
        if (!written) return PrintOutcome::SavedAsPdf;
        // A folder without rights or a full disk: say so and let the user choose again.
        prompt.Ask(job.owner, *written, "Save failed", Buttons::Ok, Icon::Stop);
    }
}

}  // namespace quorva
