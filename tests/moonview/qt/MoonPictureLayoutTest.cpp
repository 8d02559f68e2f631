// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon picture as pixels at several window shapes: round discs, cells that meet, texts in
// the centre cell and smooth bright limbs.
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "graphics/GraphicsServer.h"
#include "graphics/qt/SurfacePainter.h"
#include "moonview/MoonGeometry.h"
#include "moonview/MoonPicture.h"
#include "settings/AppSettings.h"

namespace quorva {
namespace {

constexpr int kNight = 0, kDay = 11, kWhite = 15;

struct Shape { int width, height; };
// The view at 1024 × 768 and at 1920 × 1080, and a tall window.
constexpr Shape kShapes[] = {{720, 688}, {1470, 900}, {400, 700}};

QImage DrawPicture(Shape shape, const MoonSamples& samples, const AppSettings& settings = AppSettings{}) {
    DisplayListServer server;
    const std::int16_t window = server.AddWindow(shape.width, shape.height);
    MoonSurface surface{server.OpenChildWin(window, 0, 0, shape.width, shape.height, 1000, 0, 259, ""),
                        static_cast<double>(shape.width), static_cast<double>(shape.height), 0};
    server.AgOpen();
    DrawMoonPicture(server, settings, samples, surface);
    server.AgClose();
    return RenderSurfaceImage(*server.FindSurface(surface.surfaceHandle), QSize(shape.width, shape.height));
}

MoonSamples AllSamples(float phase, float tilt, std::int16_t sky) {
    MoonSamples samples;
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = MoonSample{static_cast<std::int16_t>(300 * i), tilt, phase, sky,
                                std::numeric_limits<float>::quiet_NaN()};
    return samples;
}

// Image rectangle (y downward) of a cell of the picture.
QRect CellPixels(const ViewRect& cell, int imageHeight) {
    return QRect(static_cast<int>(cell.x), imageHeight - static_cast<int>(cell.y + cell.height),
                 static_cast<int>(cell.width), static_cast<int>(cell.height));
}

bool Is(const QImage& image, int x, int y, int colour) { return image.pixelColor(x, y) == PaletteQColor(colour); }

TEST(MoonPictureLayoutTest, DiscsAreRoundInEveryWindowShape) {
    for (const Shape shape : kShapes) {
        SCOPED_TRACE(testing::Message() << shape.width << " x " << shape.height);
        // A phase past 180: the disc alone, white on the night sky, with no terminator.
        const QImage image = DrawPicture(shape, AllSamples(200, 0, kNight));
        for (std::size_t view = 0; view < 8; ++view) {
            SCOPED_TRACE(testing::Message() << "view " << view + 1);
            const QRect cell = CellPixels(ViewRectOf(view, shape.width, shape.height), shape.height);
            int left = cell.right(), right = cell.left(), top = cell.bottom(), bottom = cell.top();
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    if (Is(image, x, y, kWhite)) {
                        left = std::min(left, x), right = std::max(right, x);
                        top = std::min(top, y), bottom = std::max(bottom, y);
                    }
            ASSERT_LT(left, right);
            EXPECT_LE(std::abs((right - left) - (bottom - top)), 1) << right - left << " x " << bottom - top;
            // Half the smaller side across, less the antialiased rim that is not pure white.
            EXPECT_NEAR(right - left + 1, 0.5 * std::min(cell.width(), cell.height()), 2.5);
        }
    }
}

TEST(MoonPictureLayoutTest, CellsMeetWithoutSeamsAndTheTextsStayInTheCentre) {
    AppSettings settings;
    settings.observer.longitude = -106.78f;  // the widest position line: three digits of degrees
    for (const Shape shape : kShapes) {
        SCOPED_TRACE(testing::Message() << shape.width << " x " << shape.height);
        const QRect centre = CellPixels(CentreCellOf(shape.width, shape.height), shape.height);
        // Day skies: the background shows nowhere but in the centre. Night skies: the lines'
        // light red and light cyan appear nowhere but in the centre.
        for (const int sky : {kDay, kNight}) {
            const QImage image = DrawPicture(shape, AllSamples(999.9f, 0, static_cast<std::int16_t>(sky)), settings);
            int stray = 0, inside = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const bool textColour = Is(image, x, y, 12) || Is(image, x, y, 11);
                    const bool strayPixel = sky == kDay ? Is(image, x, y, 8) : textColour;
                    if (centre.contains(x, y)) inside += textColour;
                    else stray += strayPixel;
                }
            EXPECT_EQ(stray, 0) << (sky == kDay ? "background between the cells" : "text outside the centre");
            EXPECT_GT(inside, 50);
        }
    }
}

// White pixels of the cell that are not 4-connected to the white at the disc's centre.
int CutOffWhitePixels(const QImage& image, const QRect& cell, QPoint centre) {
    std::vector<char> seen(static_cast<std::size_t>(cell.width() * cell.height()), 0);
    const auto index = [&](QPoint p) {
        return static_cast<std::size_t>((p.y() - cell.top()) * cell.width() + (p.x() - cell.left()));
    };
    std::vector<QPoint> stack{centre};
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        if (!cell.contains(p) || seen[index(p)] || !Is(image, p.x(), p.y(), kWhite)) continue;
        seen[index(p)] = 1;
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) stack.push_back(p + step);
    }
    int cutOff = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            cutOff += Is(image, x, y, kWhite) && !seen[index(QPoint(x, y))];
    return cutOff;
}

TEST(MoonPictureLayoutTest, GibbousLimbsHaveNoNotchAtTheCusps) {
    // A stub that closes a cusp for the fill cuts through the bright limb and leaves a white
    // pixel or two on its far side, cut off from the disc.
    for (const Shape shape : kShapes) {
        SCOPED_TRACE(testing::Message() << shape.width << " x " << shape.height);
        for (const float tilt : {-35.0f, -20.0f, 20.0f, 35.0f}) {
            for (const float phase : {-60.0f, -40.0f, 40.0f, 60.0f}) {
                SCOPED_TRACE(testing::Message() << "phase " << phase << " tilt " << tilt);
                const QImage image = DrawPicture(shape, AllSamples(phase, tilt, kNight));
                for (std::size_t view = 0; view < 8; ++view) {
                    const ViewRect cell = ViewRectOf(view, shape.width, shape.height);
                    const QPoint centre(static_cast<int>(cell.x + 0.5 * cell.width),
                                        static_cast<int>(shape.height - (cell.y + 0.6 * cell.height)));
                    // One pixel where the terminator grazes the limb at a cusp may stay apart.
                    EXPECT_LE(CutOffWhitePixels(image, CellPixels(cell, shape.height), centre), 1) << "view " << view;
                }
            }
        }
    }
}

}  // namespace
}  // namespace quorva
