// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/qt/SurfaceOutput.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include "files/SaveFile.h"
#include "graphics/qt/SurfacePainter.h"
#include "settings/TextNumber.h"

namespace quorva {

std::optional<std::string> EncodeSurface(const Surface& surface, FileFormat format, QSize size, ColourScheme scheme) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    switch (format) {
        case FileFormat::Png:
        case FileFormat::Bmp: {
            const QImage image = RenderSurfaceImage(surface, size, scheme);
            if (!image.save(&buffer, format == FileFormat::Png ? "PNG" : "BMP")) return std::nullopt;
            break;
        }
        case FileFormat::Svg: {
            QSvgGenerator svg;
            svg.setOutputDevice(&buffer);
            svg.setSize(size);
            svg.setViewBox(QRect(QPoint(0, 0), size));
            svg.setTitle(QStringLiteral("Quorva"));
            QPainter painter;
            if (!painter.begin(&svg)) return std::nullopt;
            painter.fillRect(QRect(QPoint(0, 0), size), SchemeColourOf(15, ShownScheme(surface, scheme)));
            if (!PaintSurface(surface, painter, QRectF(QPointF(0, 0), QSizeF(size)), 3.0, scheme)) return std::nullopt;
            painter.end();
            break;
        }
        case FileFormat::Pdf: {
            QPdfWriter pdf(&buffer);
            pdf.setCreator(QStringLiteral("Quorva"));
            pdf.setTitle(QStringLiteral("Quorva"));
            pdf.setPageSize(QPageSize(QSizeF(size), QPageSize::Point));
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
            pdf.setResolution(288);
            QPainter painter;
            if (!painter.begin(&pdf)) return std::nullopt;
            const QRectF page(QPointF(0, 0), QSizeF(pdf.width(), pdf.height()));
            if (!PaintSurface(surface, painter, page, 3.0, scheme)) return std::nullopt;
            painter.end();
            break;
        }
        case FileFormat::Text:
        case FileFormat::Csv:
        case FileFormat::Json:
        case FileFormat::Ics:
        case FileFormat::Wmf:
        case FileFormat::PlainWmf: return std::nullopt;
    }
    buffer.close();
    if (format == FileFormat::Svg) {
        // The generator gives the size in millimetres, which viewers round differently: the
        // picture's own pixels instead.
        const QRegularExpression sizeInMillimetres(QStringLiteral("<svg width=\"[0-9.]+mm\" height=\"[0-9.]+mm\""));
        const QString header = QStringLiteral("<svg width=\"%1\" height=\"%2\"").arg(size.width()).arg(size.height());
        QString text = QString::fromUtf8(bytes);
        text.replace(sizeInMillimetres, header);
        return text.toStdString();
    }
    return bytes.toStdString();
}

std::optional<std::string> WriteSurfaceFile(const Surface& surface, FileFormat format, QSize size,
                                            const std::string& fileName, ColourScheme scheme) {
    const std::optional<std::string> bytes = EncodeSurface(surface, format, size, scheme);
    if (!bytes) return "could not encode the picture for " + fileName;
    return WriteFileAtomically(fileName, *bytes);
}

std::int16_t QtPictureSink::Write(const Surface& surface, std::int16_t format, const std::string& fileName) {
    const std::optional<FileFormat> chosen = FormatOfPictureCode(format, Offer::PicWrite);
    if (!chosen) return 1;
    const QSize size(static_cast<int>(std::lround(surface.width)), static_cast<int>(std::lround(surface.height)));
    return WriteSurfaceFile(surface, *chosen, size, fileName) ? 1 : 0;
}

}  // namespace quorva
