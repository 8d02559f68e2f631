// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/qt/PictureEncoding.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <span>

#include "graphics/SeedFill.h"
#include "graphics/qt/SurfaceOutput.h"
#include "graphics/qt/SurfacePainter.h"

namespace quorva {

namespace {

Rgb RgbOf(const PaletteRgb& c) { return (static_cast<Rgb>(c.red) << 16) | (static_cast<Rgb>(c.green) << 8) | c.blue; }

Rgb RgbOf(int colour, ColourScheme scheme) { return RgbOf(SchemeColour(PaletteColour(colour), scheme)); }

Rgb RgbOf(int colour) {
    const PaletteRgb c = PaletteColour(colour);
    return (static_cast<Rgb>(c.red) << 16) | (static_cast<Rgb>(c.green) << 8) | c.blue;
}

Raster RasterOf(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Raster raster{rgb.width(), rgb.height(), {}};
    raster.pixels.reserve(static_cast<std::size_t>(rgb.width()) * static_cast<std::size_t>(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) raster.pixels.push_back(line[x] & 0xFFFFFF);
    }
    return raster;
}

// A 4-bit bitmap when every pixel is a palette colour, as on the exact raster; else 24 bits.
std::string BitmapOf(const Raster& raster) {
    std::vector<std::uint8_t> indices;
    indices.reserve(raster.pixels.size());
    for (Rgb pixel : raster.pixels) {
        int index = 0;
        while (index < 16 && RgbOf(index) != pixel) ++index;
        if (index == 16) return BmpFromRaster(raster);
        indices.push_back(static_cast<std::uint8_t>(index));
    }
    return BmpFromIndices(raster.width, raster.height, indices);
}

// Surface units (y upward) to whole pixels of the picture (y downward).
class PixelMap {
public:
    PixelMap(const Surface& surface, QSize size)
        : sx_(size.width() / surface.width), sy_(size.height() / surface.height), height_(surface.height) {}
    int X(double x) const { return static_cast<int>(std::nearbyint(x * sx_)); }
    int Y(double y) const { return static_cast<int>(std::nearbyint((height_ - y) * sy_)); }
    double ScaleX() const { return sx_; }
    double ScaleY() const { return sy_; }

private:
    double sx_, sy_, height_;
};

// The text as the painter lays it out: as tall as fits the box, shrunk to its width, centred
// vertically; the metafile's own font stands in for the painter's.
MetaText TextRecord(const TextOp& op, const PixelMap& map, ColourScheme scheme) {
    const int left = map.X(op.box.x), right = map.X(op.box.x + op.box.width);
    const int top = map.Y(op.box.y + op.box.height), bottom = map.Y(op.box.y);
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(op.bold);
    const QString text = QString::fromStdString(op.text);
    double pixels = (bottom - top) * 0.82;
    font.setPixelSize(std::max(1, static_cast<int>(std::nearbyint(pixels))));
    double width = QFontMetricsF(font).horizontalAdvance(text);
    if (width > right - left && width > 0) {
        pixels = pixels * (right - left) / width;
        font.setPixelSize(std::max(1, static_cast<int>(std::floor(pixels))));
        width = QFontMetricsF(font).horizontalAdvance(text);
    }
    const QFontMetricsF metrics(font);
    MetaText record;
    record.height = font.pixelSize();
    record.bold = op.bold;
    record.colour = RgbOf(op.colour, scheme);
    record.text = text.toLatin1().toStdString();
    record.baseline = static_cast<int>(std::nearbyint((top + bottom) / 2.0 + (metrics.ascent() - metrics.descent()) / 2));
    const double free = (right - left) - width;
    const double shift = op.align == TextAlign::Right ? free : (op.align == TextAlign::Centre ? free / 2 : 0);
    record.left = static_cast<int>(std::nearbyint(left + shift));
    return record;
}

// What a shade gave: its image, none when it fills nothing, or nothing made at all.
struct ShadeArea {
    bool made = false;  // false: the raster could not be made
    std::optional<MetaImage> image;
};

// The area a shade fills, as the exact raster of everything before it shows it after the fill:
// the bounding box of the filled pixels and a margin, cut from that raster.
ShadeArea ShadeImage(const Surface& surface, std::size_t shadeIndex, QSize size) {
    // The fill stops at the surface's own colours; the area takes the scheme's after it.
    Surface before = surface;
    before.scheme = ColourScheme::Normal;
    before.ops.resize(shadeIndex);
    // A shade outside the picture changes nothing but makes the painter use its exact raster.
    before.ops.push_back(ShadeOp{-1e9, -1e9, 0});
    QImage image = RenderSurfaceImage(before, size).convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) return {};
    const auto& shade = std::get<ShadeOp>(surface.ops[shadeIndex]);
    const PixelMap map(surface, size);
    const int x = static_cast<int>(std::floor(shade.x * map.ScaleX()));
    const int y = static_cast<int>(std::floor((surface.height - shade.y) * map.ScaleY()));
    auto* bits = reinterpret_cast<std::uint32_t*>(image.bits());
    const auto count = static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height());
    std::vector<bool> filled;
    const QRgb colour = PaletteQColor(shade.colour).rgb();
    if (SeedFill(std::span<std::uint32_t>(bits, count), image.width(), image.height(), x, y, colour, &filled) == 0)
        return {true, std::nullopt};
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int row = 0; row < image.height(); ++row)
        for (int col = 0; col < image.width(); ++col)
            if (filled[static_cast<std::size_t>(row) * static_cast<std::size_t>(image.width()) + static_cast<std::size_t>(col)]) {
                left = std::min(left, col);
                right = std::max(right, col);
                top = std::min(top, row);
                bottom = std::max(bottom, row);
            }
    // A margin of the raster around the area covers the edges the vector shapes draw a little
    // wider (smoothed, or as polygons).
    constexpr int kMargin = 2;
    left = std::max(0, left - kMargin);
    top = std::max(0, top - kMargin);
    right = std::min(image.width() - 1, right + kMargin);
    bottom = std::min(image.height() - 1, bottom + kMargin);
    const QImage area = image.copy(left, top, right - left + 1, bottom - top + 1);
    if (area.isNull()) return {};
    Raster raster = RasterOf(area);
    for (Rgb& pixel : raster.pixels)
        pixel = RgbOf(SchemeColour({static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                                    static_cast<std::uint8_t>(pixel)},
                                   surface.scheme));
    return {true, MetaImage{left, top, std::move(raster)}};
}

// Built in place: a record converted to the variant first trips a false uninitialised warning.
template <typename Record>
void Add(MetaPicture& picture, Record record) {
    picture.records.emplace_back(std::in_place_type<Record>, std::move(record));
}

QString Colour(Rgb c) { return QStringLiteral("#%1").arg(c, 6, 16, QLatin1Char('0')); }

QString Escaped(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped(); }

// The metafile's records as SVG elements in the same order; images as embedded PNG.
std::string SvgOf(const MetaPicture& picture) {
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"%1\" height=\"%2\" "
                                 "viewBox=\"0 0 %1 %2\">\n<title>Views of the moon</title>\n")
                      .arg(picture.width)
                      .arg(picture.height);
    const auto points = [](const std::vector<std::array<int, 2>>& list) {
        QStringList texts;
        for (const auto& [x, y] : list) texts << QStringLiteral("%1,%2").arg(x).arg(y);
        return texts.join(QLatin1Char(' '));
    };
    for (const MetaRecord& record : picture.records) {
        if (const auto* r = std::get_if<MetaRectangle>(&record)) {
            svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                       .arg(r->left).arg(r->top).arg(r->right - r->left).arg(r->bottom - r->top).arg(Colour(r->fill));
        } else if (const auto* e = std::get_if<MetaEllipse>(&record)) {
            svg += QStringLiteral("<ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\" fill=\"%5\"/>\n")
                       .arg((e->left + e->right) / 2.0).arg((e->top + e->bottom) / 2.0)
                       .arg((e->right - e->left) / 2.0).arg((e->bottom - e->top) / 2.0).arg(Colour(e->fill));
        } else if (const auto* p = std::get_if<MetaPolyline>(&record)) {
            svg += QStringLiteral("<polyline points=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"1\"/>\n")
                       .arg(points(p->points), Colour(p->colour));
        } else if (const auto* t = std::get_if<MetaText>(&record)) {
            svg += QStringLiteral("<text x=\"%1\" y=\"%2\" font-family=\"sans-serif\" font-size=\"%3\" "
                                  "font-weight=\"%4\" fill=\"%5\" xml:space=\"preserve\">%6</text>\n")
                       .arg(t->left).arg(t->baseline).arg(t->height)
                       .arg(t->bold ? QStringLiteral("bold") : QStringLiteral("normal"), Colour(t->colour), Escaped(t->text));
        } else if (const auto* i = std::get_if<MetaImage>(&record)) {
            QImage image(i->raster.width, i->raster.height, QImage::Format_RGB32);
            for (int y = 0; y < i->raster.height; ++y)
                for (int x = 0; x < i->raster.width; ++x) image.setPixel(x, y, 0xFF000000 | i->raster.At(x, y));
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            svg += QStringLiteral("<image x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" "
                                  "style=\"image-rendering:pixelated\" href=\"data:image/png;base64,%5\"/>\n")
                       .arg(i->left).arg(i->top).arg(i->raster.width).arg(i->raster.height)
                       .arg(QString::fromLatin1(png.toBase64()));
        }
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toStdString();
}

}  // namespace

std::optional<MetaPicture> MetaPictureOfSurface(const Surface& surface, QSize size) {
    MetaPicture picture{size.width(), size.height(), 96, {}};
    const PixelMap map(surface, size);
    const ColourScheme scheme = surface.scheme;
    picture.records.reserve(surface.ops.size() + 1);
    Add(picture, MetaRectangle{0, 0, size.width(), size.height(), RgbOf(15, scheme)});
    for (std::size_t k = 0; k < surface.ops.size(); ++k) {
        const DrawOp& op = surface.ops[k];
        if (const auto* fill = std::get_if<FillOp>(&op)) {
            const SurfaceRect& r = fill->rect;
            Add(picture, MetaRectangle{map.X(r.x), map.Y(r.y + r.height), map.X(r.x + r.width), map.Y(r.y), RgbOf(fill->colour, scheme)});
        } else if (const auto* gradient = std::get_if<GradientOp>(&op)) {
            // The metafile has no gradient: bands a pixel or two wide, each of its middle's colour.
            const SurfaceRect& r = gradient->rect;
            const int left = map.X(r.x), right = map.X(r.x + r.width), top = map.Y(r.y + r.height), bottom = map.Y(r.y);
            const int length = gradient->alongWidth ? right - left : bottom - top;
            constexpr int kBand = 2;
            for (int from = 0; from < length; from += kBand) {
                const int to = std::min(length, from + kBand);
                const double share = (from + to) / 2.0 / length;
                const PaletteRgb c = GradientColourAt(gradient->stops, gradient->alongWidth ? share : 1 - share);
                const Rgb rgb = RgbOf(SchemeColour(c, scheme));
                Add(picture, gradient->alongWidth ? MetaRectangle{left + from, top, left + to, bottom, rgb}
                                                  : MetaRectangle{left, top + from, right, top + to, rgb});
            }
        } else if (const auto* line = std::get_if<LineOp>(&op)) {
            Add(picture, MetaPolyline{{{map.X(line->x1), map.Y(line->y1)}, {map.X(line->x2), map.Y(line->y2)}}, RgbOf(line->colour, scheme)});
        } else if (const auto* poly = std::get_if<PolylineOp>(&op)) {
            MetaPolyline record{{}, RgbOf(poly->colour, scheme)};
            for (std::size_t i = 0; i + 1 < poly->xy.size(); i += 2)
                record.points.push_back({map.X(poly->xy[i]), map.Y(poly->xy[i + 1])});
            Add(picture, std::move(record));
        } else if (const auto* ellipse = std::get_if<EllipseOp>(&op)) {
            const int left = map.X(ellipse->cx - ellipse->rx), right = map.X(ellipse->cx + ellipse->rx);
            const int top = map.Y(ellipse->cy + ellipse->ry), bottom = map.Y(ellipse->cy - ellipse->ry);
            if (ellipse->fillColour >= 0) {
                Add(picture, MetaEllipse{left, top, right, bottom, RgbOf(ellipse->fillColour, scheme)});
            } else {
                MetaPolyline outline{{}, RgbOf(ellipse->edgeColour, scheme)};
                for (int i = 0; i <= 72; ++i) {
                    const double angle = i * 3.14159265358979323846 / 36;
                    outline.points.push_back({map.X(ellipse->cx + ellipse->rx * std::cos(angle)),
                                              map.Y(ellipse->cy + ellipse->ry * std::sin(angle))});
                }
                Add(picture, std::move(outline));
            }
        } else if (std::holds_alternative<ShadeOp>(op)) {
            ShadeArea area = ShadeImage(surface, k, size);
            if (!area.made) return std::nullopt;
            if (area.image) Add(picture, std::move(*area.image));
        } else if (const auto* text = std::get_if<TextOp>(&op)) {
            Add(picture, TextRecord(*text, map, scheme));
        }
    }
    return picture;
}

std::optional<std::string> EncodeSurfacePicture(const Surface& surface, FileFormat format, QSize size,
                                                 std::string& bytes) {
    constexpr const char* kNotEncoded = "The picture could not be encoded.";
    switch (format) {
        case FileFormat::Bmp: {
            const QImage image = RenderSurfaceImage(surface, size);
            if (image.isNull()) return std::string(kNotEncoded);
            bytes = BitmapOf(RasterOf(image));
            return std::nullopt;
        }
        case FileFormat::Wmf:
        case FileFormat::PlainWmf:
        case FileFormat::Svg: {
            const std::optional<MetaPicture> picture = MetaPictureOfSurface(surface, size);
            if (!picture) return std::string(kNotEncoded);
            bytes = format == FileFormat::Svg ? SvgOf(*picture) : WmfBytes(*picture, format == FileFormat::Wmf);
            return std::nullopt;
        }
        case FileFormat::Png: {
            std::optional<std::string> encoded = EncodeSurface(surface, FileFormat::Png, size);
            if (!encoded) return std::string(kNotEncoded);
            bytes = std::move(*encoded);
            return std::nullopt;
        }
        case FileFormat::Text:
        case FileFormat::Csv:
        case FileFormat::Json:
        case FileFormat::Ics:
        case FileFormat::Pdf: break;
    }
    return std::string("Requested file type is not available!");
}

}  // namespace quorva
