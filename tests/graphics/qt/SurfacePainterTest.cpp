// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/qt/SurfacePainter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QPicture>

#include "graphics/qt/SurfaceWidget.h"

namespace quorva {
namespace {

// A disc on a sky, its left half shaded back to sky by a fill from inside, bounded by a
// vertical line through the centre drawn in the sky colour.
struct HalfDisc {
    DisplayListServer server;
    std::int16_t surface = 0;
    HalfDisc() {
        const std::int16_t window = server.AddWindow(300, 200);
        surface = server.OpenChildWin(window, 0, 0, 300, 200, 1000, 0, 259, "");
        server.SetBg(8);
        server.ClearView(1);
        server.SetBg(11);
        server.OpenView(surface, 100, 0, 100, 100, 1.0);  // lower middle third
        server.ClearView(1);
        server.Circle(0.5, 0.5, 0.4, 2, 0, 15);
        server.LineAbs(0.5, 0.0, 0.5, 1.0, 0, 0, 11);
        server.Shade(0.3, 0.5, 0, 11);
    }
};

QColor Pixel(const QImage& image, double x, double y) { return image.pixelColor(static_cast<int>(x), static_cast<int>(y)); }

void ExpectHalfDisc(const QImage& image, double scale) {
    SCOPED_TRACE(scale);
    // Surface y is upward; image rows count down from the top (200 units high).
    const auto at = [&](double x, double y) { return Pixel(image, x * scale, (200 - y) * scale); };
    EXPECT_EQ(at(150, 150), PaletteQColor(8));   // outside the view
    EXPECT_EQ(at(105, 5), PaletteQColor(11));    // the view's sky
    EXPECT_EQ(at(130, 50), PaletteQColor(11));   // shaded half of the disc
    EXPECT_EQ(at(170, 50), PaletteQColor(15));   // lit half stays white
    EXPECT_EQ(at(150, 80), PaletteQColor(11));   // the line through the centre
}

TEST(SurfacePainterTest, ShadeFillsTheConnectedAreaAtAnyResolution) {
    HalfDisc picture;
    const Surface& surface = *picture.server.FindSurface(picture.surface);
    for (const double scale : {1.0, 2.5})
        ExpectHalfDisc(RenderSurfaceImage(surface, QSize(static_cast<int>(300 * scale), static_cast<int>(200 * scale))),
                       scale);
}

TEST(SurfacePainterTest, VectorDeviceCarriesTheShadedAreaAsABitmap) {
    HalfDisc picture;
    const Surface& surface = *picture.server.FindSurface(picture.surface);
    QPicture recorded;
    {
        QPainter painter(&recorded);
        PaintSurface(surface, painter, QRectF(0, 0, 600, 400));
    }
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        recorded.play(&painter);
    }
    ExpectHalfDisc(image, 2.0);
}

TEST(SurfaceWidgetTest, RepaintsShowTheKeptPictureWithoutDrawingAgain) {
    HalfDisc picture;
    SurfaceWidget widget(picture.server);
    widget.resize(300, 200);
    widget.ShowSurface(picture.surface);
    widget.grab();
    const QImage shown = widget.grab().toImage();
    EXPECT_EQ(widget.RenderCount(), 1);
    ExpectHalfDisc(shown, shown.width() / 300.0);
    // A new operation on the surface shows at the next repaint.
    picture.server.UseView(picture.surface, 0);
    picture.server.SetBg(4);
    picture.server.ClearView(1);
    EXPECT_EQ(widget.grab().toImage().pixelColor(10, 10), PaletteQColor(4));
    EXPECT_EQ(widget.RenderCount(), 2);
}

}  // namespace
}  // namespace quorva
