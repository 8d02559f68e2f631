// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Moon picture: eight views around the date and position, drawn through the graphics layer.

#include <cstdint>
#include <string_view>

#include "moonview/MoonGeometry.h"
#include "moonview/MoonSamples.h"

namespace quorva {

class DisplayListServer;
class GraphicsServer;
struct AppSettings;
struct Surface;

struct PictureSize {
    int width = 0, height = 0;
};

// The picture of the window on a 1024 × 768 screen: its client area below the menu bar.
constexpr PictureSize kDefaultPictureSize{720, 669};

// What the picture is drawn into: a window's surface and its extents, and the last view opened.
struct MoonSurface {
    std::int16_t surfaceHandle = 0;
    double surfaceWidth = 0, surfaceHeight = 0;
    std::int16_t currentView = 0;
};

// Clears the surface to colour 8, draws the eight views, each in its sky colour with its disc
// (unless the Moon is below) and its time label, and writes the date and position lines, and
// below them modelLabel (the model that drew the samples) unless it is empty.
void DrawMoonPicture(GraphicsServer& server, const AppSettings& settings, const MoonSamples& samples,
                     MoonSurface& surface, std::string_view modelLabel = {});

// The picture drawn afresh on a new surface of server, as a window of size client pixels shows
// it; the surface lives as long as server.
const Surface& DrawMoonPictureSurface(DisplayListServer& server, const AppSettings& settings,
                                      const MoonSamples& samples, PictureSize size, std::string_view modelLabel = {});

// The boundary of lit and unlit: n + 1 lines of a stub, the half ellipse (a along the cusps,
// b across, turned by tilt, from the start angle) and a stub, on the round disc of the scale in
// the current view's units.
void DrawTerminator(GraphicsServer& server, double cx, double cy, double a, double b, float tiltDegrees,
                    float startDegrees, int n, std::int16_t colour, DiscScale scale = {});

}  // namespace quorva
