/*
 * Writes a chart surface to a picture file, or sends it to the default printer, from a process
 * that may have no Qt application yet. Both entry points first make sure an application object
 * exists, then hand the work to the shared surface output and printing code. Failures come back as
 * a text.
 */
#include "chart/qt/QtChartRenderer.h"

#include <QGuiApplication>

#include "printing/qt/SurfacePrinting.h"
#include "graphics/qt/SurfaceOutput.h"

namespace quorva {

namespace {
// QGuiApplication keeps a reference to the count and the argument array, so they must outlive it
// and cannot be locals of EnsureApplication.
int argumentCount = 1;
char programName[] = "quorva";
char* arguments[] = {programName, nullptr};
}  // namespace

QtChartRenderer::~QtChartRenderer() {
    // An application that was already running belongs to someone else and is left alone.
    if (ownApplication_) delete QCoreApplication::instance();
}

void QtChartRenderer::EnsureApplication() {
    if (QCoreApplication::instance() != nullptr) return;
    // Fonts and printers, no display: the offscreen platform works everywhere.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(argumentCount, arguments);
    ownApplication_ = true;
}

std::optional<std::string> QtChartRenderer::WritePicture(const Surface& surface, const std::string& path, int width,
                                                         int height) {
    EnsureApplication();
    // The path decides the format, and an unknown one is refused before anything is written.
    const std::optional<PictureFormat> format = PictureFormatOf(path);
    if (!format) return path + ": the chart is written as .png, .svg or .pdf";
    return WriteSurfaceFile(surface, *format, QSize(width, height), path);
}

std::optional<std::string> QtChartRenderer::Print(DisplayListServer& server, std::int16_t surface,
                                                  const PrintLayout& layout) {
    EnsureApplication();
    return PrintOnDefaultPrinter(
        SurfacePrintJob(server, surface, layout, Owner::ChartWindow, QStringLiteral("Quorva Graphs")));
}

}  // namespace quorva
