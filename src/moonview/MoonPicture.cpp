#include "moonview/MoonPicture.h"

#include "graphics/GraphicsServer.h"
#include "moonview/MoonGeometry.h"

namespace quorva {

void DrawTerminator(GraphicsServer& server, double cx, double cy, double a, double b, float tiltDegrees,
                    float startDegrees, int n, std::int16_t colour) {
    const std::vector<PlanePoint> points = TerminatorPoints(cx, cy, a, b, tiltDegrees, startDegrees, n);
    for (std::size_t k = 1; k < points.size(); ++k)
        server.LineAbs(points[k - 1].x, points[k - 1].y, points[k].x, points[k].y, 0, 0, colour);
}

namespace {

void DrawDisc(GraphicsServer& server, const MoonSample& sample) {
    server.Circle(kDiscCentreX, kDiscCentreY, kDiscRadius, 2, 0, kDiscColour);
    if (!DiscHasFill(sample.phaseAngle)) return;
    const DiscDrawing d = ChooseDiscDrawing(sample.phaseAngle, sample.tiltAngle, sample.sunDirection);
    DrawTerminator(server, kDiscCentreX, kDiscCentreY, kDiscRadius, d.b, sample.tiltAngle, d.startAngle,
                   kTerminatorPoints, sample.skyColour);
    server.Shade(d.seed.x, d.seed.y, 0, sample.skyColour);
}

}  // namespace

void DrawMoonPicture(GraphicsServer& server, const AppSettings& settings, const MoonSamples& samples,
                     MoonSurface& surface) {
    // The whole surface, not a view left from an earlier drawing.
    server.UseView(surface.surfaceHandle, 0);
    server.SetBg(kSurfaceBackgroundColour);
    server.ClearView(1);

    const double w = surface.surfaceWidth, h = surface.surfaceHeight;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const MoonSample& sample = samples[i];
        const ViewOffset offset = ViewOffsetFraction(i);
        server.SetBg(sample.skyColour);
        surface.currentView = server.OpenView(static_cast<double>(surface.surfaceHandle), offset.x * w, offset.y * h,
                                              kViewFraction * w, kViewFraction * h, 1.0);
        server.ClearView(1);
        server.UseView(surface.surfaceHandle, surface.currentView);
        if (DiscIsDrawn(sample.phaseAngle)) DrawDisc(server, sample);
        server.VText(0, 0, 0.4, 0.15, 0, 0, 1, kTimeLabelColour, TimeLabel(sample.clock));
    }
    // After the views, on the whole surface: the boxes reach past the centre cell, whose right
    // neighbour would otherwise cover the lines' ends.
    server.UseView(surface.surfaceHandle, 0);
    server.VText(475, 550, 200, 60, 0, 2, 32, kDateLineColour, DateLine(settings));
    server.VText(425, 450, 250, 60, 0, 2, 32, kPositionLineColour, PositionLine(settings));
}

const Surface& DrawMoonPictureSurface(DisplayListServer& server, const AppSettings& settings,
                                      const MoonSamples& samples, PictureSize size) {
    const std::int16_t window = server.AddWindow(size.width, size.height);
    MoonSurface surface;
    surface.surfaceWidth = AxExtent(server, window);
    surface.surfaceHeight = AyExtent(server, window);
    surface.surfaceHandle =
        server.OpenChildWin(window, 0.0, 0.0, surface.surfaceWidth, surface.surfaceHeight, 1000, 0, 259, "");
    server.SetBg(15);
    server.ClearView(1);
    DrawMoonPicture(server, settings, samples, surface);
    return *server.FindSurface(surface.surfaceHandle);
}

}  // namespace quorva
