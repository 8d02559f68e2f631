// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/qt/SurfacePainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <span>

#include "graphics/SeedFill.h"

namespace quorva {

namespace {

// Surface units (y upward) to the painter's coordinates of target.
class Mapping {
public:
    Mapping(const Surface& surface, const QRectF& target)
        : target_(target), sx_(target.width() / surface.width), sy_(target.height() / surface.height),
          height_(surface.height) {}
    QPointF Point(double x, double y) const { return {target_.x() + x * sx_, target_.y() + (height_ - y) * sy_}; }
    QRectF Rect(const SurfaceRect& r) const {
        return QRectF(Point(r.x, r.y + r.height), QSizeF(r.width * sx_, r.height * sy_));
    }
    double Length(double units) const { return units * std::min(sx_, sy_); }
    double ScaleX() const { return sx_; }
    double ScaleY() const { return sy_; }

private:
    QRectF target_;
    double sx_, sy_, height_;
};

Qt::PenStyle PenStyleOf(LinePattern pattern) {
    switch (pattern) {
        case LinePattern::Dotted: return Qt::DotLine;
        case LinePattern::Dashed: return Qt::DashLine;
        case LinePattern::DashDot: return Qt::DashDotLine;
        case LinePattern::Solid: break;
    }
    return Qt::SolidLine;
}

QColor SchemeQColor(const PaletteRgb& rgb, ColourScheme scheme) {
    const PaletteRgb c = SchemeColour(rgb, scheme);
    return QColor(c.red, c.green, c.blue);
}

QColor SchemeQColor(int index, ColourScheme scheme) { return SchemeQColor(PaletteColour(index), scheme); }

QPen PenOf(int colour, double width, LinePattern pattern, const Mapping& map, bool exact, ColourScheme scheme) {
    QPen pen(SchemeQColor(colour, scheme));
    // On the exact raster every line is at least one whole pixel, so a fill cannot pass it.
    pen.setWidthF(std::max(map.Length(width), exact ? 1.0 : 0.5));
    pen.setStyle(PenStyleOf(pattern));
    pen.setCapStyle(pattern == LinePattern::Solid ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void PaintText(QPainter& painter, const TextOp& op, const Mapping& map, bool exact, ColourScheme scheme) {
    QRectF box = map.Rect(op.box);
    const bool upward = std::abs(op.angle - 90) < 1e-6;
    const double along = upward ? box.height() : box.width();
    const double across = upward ? box.width() : box.height();
    if (along <= 0 || across <= 0 || op.text.empty()) return;

    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(op.bold);
    if (exact) font.setStyleStrategy(QFont::NoAntialias);
    const QString text = QString::fromStdString(op.text);
    double pixels = across * 0.82;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    const double width = QFontMetricsF(font).horizontalAdvance(text);
    if (width > along) {
        pixels = pixels * along / width;
        font.setPixelSize(std::max(1, static_cast<int>(std::floor(pixels))));
    }

    painter.save();
    painter.setFont(font);
    painter.setPen(SchemeQColor(op.colour, scheme));
    Qt::Alignment align = Qt::AlignVCenter;
    align |= op.align == TextAlign::Right ? Qt::AlignRight : (op.align == TextAlign::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
    if (upward) {
        painter.translate(box.center());
        painter.rotate(-90);
        box = QRectF(-along / 2, -across / 2, along, across);
    }
    painter.drawText(box, static_cast<int>(align) | Qt::TextDontClip, text);
    painter.restore();
}

void PaintGradient(QPainter& painter, const GradientOp& op, const Mapping& map, ColourScheme scheme) {
    const QRectF rect = map.Rect(op.rect);
    if (rect.isEmpty()) return;
    // Along the width from the left edge, along the height from the bottom edge (y runs down here).
    QLinearGradient gradient(op.alongWidth ? rect.topLeft() : rect.bottomLeft(),
                             op.alongWidth ? rect.topRight() : rect.topLeft());
    // Two stops at one place make a step; the gradient keeps only the last stop of a place.
    double previous = -1;
    for (const GradientStop& stop : op.stops) {
        const double at = std::clamp(std::max(stop.at, previous + 1e-6), 0.0, 1.0);
        gradient.setColorAt(at, SchemeQColor(stop.colour, scheme));
        previous = at;
    }
    gradient.setSpread(QGradient::PadSpread);
    painter.fillRect(rect, QBrush(gradient));
}

// Paints one operation other than a shade.
void PaintOp(QPainter& painter, const DrawOp& op, const Mapping& map, bool exact, ColourScheme scheme) {
    if (const auto* fill = std::get_if<FillOp>(&op)) {
        painter.fillRect(map.Rect(fill->rect), SchemeQColor(fill->colour, scheme));
    } else if (const auto* gradient = std::get_if<GradientOp>(&op)) {
        PaintGradient(painter, *gradient, map, scheme);
    } else if (const auto* line = std::get_if<LineOp>(&op)) {
        painter.setPen(PenOf(line->colour, line->width, line->pattern, map, exact, scheme));
        painter.drawLine(map.Point(line->x1, line->y1), map.Point(line->x2, line->y2));
    } else if (const auto* poly = std::get_if<PolylineOp>(&op)) {
        QPolygonF points;
        for (std::size_t k = 0; k + 1 < poly->xy.size(); k += 2) points << map.Point(poly->xy[k], poly->xy[k + 1]);
        painter.setPen(PenOf(poly->colour, poly->width, poly->pattern, map, exact, scheme));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(points);
    } else if (const auto* ellipse = std::get_if<EllipseOp>(&op)) {
        const QPointF centre = map.Point(ellipse->cx, ellipse->cy);
        const double rx = ellipse->rx * map.ScaleX(), ry = ellipse->ry * map.ScaleY();
        if (ellipse->fillColour >= 0) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(SchemeQColor(ellipse->fillColour, scheme));
        } else {
            painter.setPen(PenOf(ellipse->edgeColour, 1, LinePattern::Solid, map, exact, scheme));
            painter.setBrush(Qt::NoBrush);
        }
        painter.drawEllipse(centre, rx, ry);
    } else if (const auto* text = std::get_if<TextOp>(&op)) {
        PaintText(painter, *text, map, exact, scheme);
    }
}

bool HasShade(const Surface& surface) {
    return std::any_of(surface.ops.begin(), surface.ops.end(),
                       [](const DrawOp& op) { return std::holds_alternative<ShadeOp>(op); });
}

// Fills image at the seed; the filled pixels in the shade colour on transparent, when wanted.
QImage ShadeRaster(QImage& image, const ShadeOp& shade, const Mapping& map, bool wantMask) {
    const QPointF seed = map.Point(shade.x, shade.y);
    const int x = static_cast<int>(std::floor(seed.x())), y = static_cast<int>(std::floor(seed.y()));
    const QRgb colour = PaletteQColor(shade.colour).rgb();
    auto* bits = reinterpret_cast<std::uint32_t*>(image.bits());
    const auto count = static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height());
    std::vector<bool> filled;
    SeedFill(std::span<std::uint32_t>(bits, count), image.width(), image.height(), x, y, colour,
             wantMask ? &filled : nullptr);
    if (!wantMask) return {};
    QImage mask(image.size(), QImage::Format_ARGB32);
    if (mask.isNull()) return mask;
    mask.fill(Qt::transparent);
    for (int row = 0; row < image.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(mask.scanLine(row));
        for (int col = 0; col < image.width(); ++col)
            if (filled[static_cast<std::size_t>(row) * static_cast<std::size_t>(image.width()) + static_cast<std::size_t>(col)])
                line[col] = colour;
    }
    return mask;
}

}  // namespace

namespace {
ColourScheme screenScheme = ColourScheme::Normal;
}  // namespace

ColourScheme ScreenColourScheme() { return screenScheme; }
void SetScreenColourScheme(ColourScheme scheme) { screenScheme = scheme; }

ColourScheme ShownScheme(const Surface& surface, ColourScheme asked) {
    return surface.scheme == ColourScheme::Night ? ColourScheme::Night : asked;
}

QColor SchemeColourOf(int index, ColourScheme scheme) { return SchemeQColor(index, scheme); }

QColor PaletteQColor(int index) {
    const PaletteRgb rgb = PaletteColour(index);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

void RecolourImage(QImage& image, ColourScheme scheme) {
    if (scheme == ColourScheme::Normal) return;
    for (int row = 0; row < image.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int col = 0; col < image.width(); ++col) {
            const QRgb pixel = line[col];
            const PaletteRgb c = SchemeColour(PaletteRgb{static_cast<std::uint8_t>(qRed(pixel)),
                                                         static_cast<std::uint8_t>(qGreen(pixel)),
                                                         static_cast<std::uint8_t>(qBlue(pixel))},
                                              scheme);
            line[col] = qRgba(c.red, c.green, c.blue, qAlpha(pixel));
        }
    }
}

bool PaintSurface(const Surface& surface, QPainter& painter, const QRectF& target, double shadeScale,
                  ColourScheme asked) {
    const ColourScheme scheme = ShownScheme(surface, asked);
    if (surface.width <= 0 || surface.height <= 0 || target.isEmpty()) return true;
    const bool raster = painter.paintEngine() != nullptr && painter.paintEngine()->type() == QPaintEngine::Raster;
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);

    if (!HasShade(surface)) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        const Mapping map(surface, target);
        for (const DrawOp& op : surface.ops) PaintOp(painter, op, map, false, scheme);
        painter.restore();
        return true;
    }

    // The exact raster keeps the surface's own colours, so that a shade stops where its colours
    // end; it takes the scheme's only where it is shown.
    // The exact raster: device pixels of target on a raster device, else shadeScale per unit.
    const QTransform device = painter.deviceTransform();
    const QRectF deviceTarget = device.mapRect(target);
    const QSize size = raster ? deviceTarget.size().toSize()
                              : QSize(static_cast<int>(std::ceil(surface.width * shadeScale)),
                                      static_cast<int>(std::ceil(surface.height * shadeScale)));
    QImage shadow(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    // Without the raster a shade would fill nothing: whole discs where a crescent belongs.
    if (shadow.isNull()) {
        painter.restore();
        return false;
    }
    shadow.fill(PaletteQColor(15));
    const Mapping shadowMap(surface, QRectF(QPointF(0, 0), QSizeF(shadow.size())));
    const Mapping map(surface, target);
    QPainter shadowPainter(&shadow);
    shadowPainter.setRenderHint(QPainter::Antialiasing, false);
    shadowPainter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::Antialiasing, true);
    bool complete = true;
    for (const DrawOp& op : surface.ops) {
        if (const auto* shade = std::get_if<ShadeOp>(&op)) {
            shadowPainter.end();
            QImage mask = ShadeRaster(shadow, *shade, shadowMap, !raster);
            complete = complete && (raster || !mask.isNull());
            if (!raster) RecolourImage(mask, scheme);
            if (!raster) painter.drawImage(target, mask);
            shadowPainter.begin(&shadow);
            shadowPainter.setRenderHint(QPainter::Antialiasing, false);
            shadowPainter.setRenderHint(QPainter::TextAntialiasing, false);
            continue;
        }
        PaintOp(shadowPainter, op, shadowMap, true, ColourScheme::Normal);
        if (!raster) PaintOp(painter, op, map, false, scheme);
    }
    shadowPainter.end();
    if (raster) {
        RecolourImage(shadow, scheme);
        painter.resetTransform();
        painter.drawImage(deviceTarget, shadow);
    }
    painter.restore();
    return complete;
}

QImage RenderSurfaceImage(const Surface& surface, QSize size, ColourScheme scheme) {
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(SchemeQColor(15, ShownScheme(surface, scheme)));
    QPainter painter(&image);
    if (!PaintSurface(surface, painter, QRectF(QPointF(0, 0), QSizeF(image.size())), 3.0, scheme)) return QImage();
    return image;
}

}  // namespace quorva
