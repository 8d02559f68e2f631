// SPDX-License-Identifier: GPL-3.0-or-later
#include "moonview/MoonPicture.h"

#include "graphics/GraphicsServer.h"
#include "moonview/MoonGeometry.h"

namespace quorva {

void DrawTerminator(GraphicsServer& server, double cx, double cy, double a, double b, float tiltDegrees,
                    float startDegrees, int n, std::int16_t colour, DiscScale scale) {
    const std::vector<PlanePoint> points = TerminatorPoints(cx, cy, a, b, tiltDegrees, startDegrees, n);
    for (std::size_t k = 1; k < points.size(); ++k) {
        const PlanePoint from = OnDisc(points[k - 1], scale), to = OnDisc(points[k], scale);
        server.LineAbs(from.x, from.y, to.x, to.y, 0, 0, colour);
    }
}

namespace {

void DrawDisc(GraphicsServer& server, const MoonSample& sample, DiscScale scale) {
    server.Circle(kDiscCentreX, kDiscCentreY, kDiscRadius, 2, 0, kDiscColour);
    if (!DiscHasFill(sample.phaseAngle)) return;
    const DiscDrawing d = ChooseDiscDrawing(sample.phaseAngle, sample.tiltAngle, sample.sunDirection);
    DrawTerminator(server, kDiscCentreX, kDiscCentreY, kDiscRadius, d.b, sample.tiltAngle, d.startAngle,
                   kTerminatorPoints, sample.skyColour, scale);
    const PlanePoint seed = OnDisc(d.seed, scale);
    server.Shade(seed.x, seed.y, 0, sample.skyColour);
    // The stubs that close the cusps for the fill cut the limb and leave bits of white beside
    // the cusps outside the fill: the dark half of the limb, a little past the cusps, takes them,
    // then the bright half is drawn again.
    const auto drawLimb = [&](float direction, double span, std::int16_t width, std::int16_t colour) {
        const std::vector<PlanePoint> limb = LimbArcPoints(direction, span, scale, kTerminatorPoints - 1);
        for (std::size_t k = 1; k < limb.size(); ++k)
            server.LineAbs(limb[k - 1].x, limb[k - 1].y, limb[k].x, limb[k].y, 0, width, colour);
    };
    drawLimb(d.litSideDirection + 180, kDarkLimbSpan, 2, sample.skyColour);
    drawLimb(d.litSideDirection, 180, 2, kDiscColour);
}

}  // namespace

void DrawMoonPicture(GraphicsServer& server, const AppSettings& settings, const MoonSamples& samples,
                     MoonSurface& surface, std::string_view modelLabel) {
    // The whole surface, not a view left from an earlier drawing.
    server.UseView(surface.surfaceHandle, 0);
    server.SetBg(kSurfaceBackgroundColour);
    server.ClearView(1);

    const double w = surface.surfaceWidth, h = surface.surfaceHeight;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const MoonSample& sample = samples[i];
        const ViewRect cell = ViewRectOf(i, w, h);
        server.SetBg(sample.skyColour);
        surface.currentView =
            server.OpenView(static_cast<double>(surface.surfaceHandle), cell.x, cell.y, cell.width, cell.height, 1.0);
        server.ClearView(1);
        server.UseView(surface.surfaceHandle, surface.currentView);
        if (DiscIsDrawn(sample.phaseAngle)) DrawDisc(server, sample, DiscScaleOf(cell.width, cell.height));
        server.VText(0, 0, 0.4, 0.15, 0, 0, 1, kTimeLabelColour, TimeLabel(sample.clock));
    }
    // In the free centre cell, each line centred in a box a little inside it: the layer shrinks
    // a text to its box, so no line reaches a neighbouring view at any size.
    const ViewRect centre = CentreCellOf(w, h);
    server.OpenView(static_cast<double>(surface.surfaceHandle), centre.x, centre.y, centre.width, centre.height, 1.0);
    server.VText(kTextMargin, 0.65, 1 - 2 * kTextMargin, 0.18, 0, 2, 32, kDateLineColour, DateLine(settings));
    server.VText(kTextMargin, 0.35, 1 - 2 * kTextMargin, 0.18, 0, 2, 32, kPositionLineColour, PositionLine(settings));
    if (!modelLabel.empty())
        server.VText(kTextMargin, 0.12, 1 - 2 * kTextMargin, 0.12, 0, 2, 1, kTimeLabelColour, std::string(modelLabel));
}

const Surface& DrawMoonPictureSurface(DisplayListServer& server, const AppSettings& settings,
                                      const MoonSamples& samples, PictureSize size, std::string_view modelLabel) {
    const std::int16_t window = server.AddWindow(size.width, size.height);
    MoonSurface surface;
    surface.surfaceWidth = AxExtent(server, window);
    surface.surfaceHeight = AyExtent(server, window);
    surface.surfaceHandle =
        server.OpenChildWin(window, 0.0, 0.0, surface.surfaceWidth, surface.surfaceHeight, 1000, 0, 259, "");
    server.SetBg(15);
    server.ClearView(1);
    DrawMoonPicture(server, settings, samples, surface, modelLabel);
    return *server.FindSurface(surface.surfaceHandle);
}

}  // namespace quorva
