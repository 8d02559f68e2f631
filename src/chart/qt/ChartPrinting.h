#pragma once
// Printing a surface on the system's default printer, or, when there is none or the job
// fails, the offer of a PDF file of the same page.

#include <QByteArray>
#include <memory>
#include <optional>
#include <string>

#include "chart/ChartModel.h"
#include "chart/GraphicsServer.h"

class QPrinter;

namespace quorva {

struct PrintLayout;
class UserPrompt;

// The default printer (QPrinterInfo::defaultPrinter); its page in points.
class DefaultPrinterPort : public PrinterPort {
public:
    explicit DefaultPrinterPort(std::string documentName);
    ~DefaultPrinterPort() override;
    bool Open() override;
    double PageWidth() const override;
    double PageHeight() const override;
    bool Print(const Surface& surface, const PrintRect& rect) override;
    void Close() override;

private:
    std::string documentName_;
    std::unique_ptr<QPrinter> printer_;
};

// One A4 page of PDF in memory, with 10 mm margins.
class PdfPagePort : public PrinterPort {
public:
    explicit PdfPagePort(std::string title) : title_(std::move(title)) {}
    bool Open() override { return true; }
    double PageWidth() const override;
    double PageHeight() const override;
    bool Print(const Surface& surface, const PrintRect& rect) override;
    void Close() override {}
    const QByteArray& Bytes() const { return bytes_; }

private:
    std::string title_;
    QByteArray bytes_;
};

// The page of surface, laid out as printed, as PDF bytes.
QByteArray PrintedPagePdf(DisplayListServer& server, std::int16_t surface, const PrintLayout& layout,
                          const std::string& title);

// Prints on the default printer; on failure tells the user (owner) and offers the same page as
// a PDF through the save dialog and the overwrite question.
void PrintOrOfferPdf(DisplayListServer& server, std::int16_t surface, const PrintLayout& layout, UserPrompt& prompt,
                     Owner owner, const std::string& documentName);

}  // namespace quorva
