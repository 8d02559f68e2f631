// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replays a surface's recorded operations with QPainter, at any resolution: the screen, a
// QImage, QSvgGenerator, QPdfWriter or QPrinter.

#include <QImage>
#include <QRectF>
#include <QSize>

#include "graphics/GraphicsServer.h"

class QPainter;

namespace quorva {

QColor PaletteQColor(int index);
// The image's pixels in the scheme's colours (32-bit formats).
void RecolourImage(QImage& image, ColourScheme scheme);

// The scheme a surface is painted in when asked for one: the night's when either is.
ColourScheme ShownScheme(const Surface& surface, ColourScheme asked);
// The palette colour in the scheme.
QColor SchemeColourOf(int index, ColourScheme scheme);

// The scheme the windows show their pictures in (night mode or not); files keep their own.
ColourScheme ScreenColourScheme();
void SetScreenColourScheme(ColourScheme scheme);

// Paints surface stretched over target (the painter's coordinates). On a raster device a
// surface with shade operations is painted through an exact raster without antialiasing; on a
// vector device lines, discs and texts stay vectors and each shaded area is an embedded bitmap
// of shadeScale pixels per surface unit. False when that raster or a shaded area's bitmap
// could not be made (no memory for it): the painting is then incomplete. Every colour is
// painted in the scheme's (a shade still fills the area of its surface colour).
bool PaintSurface(const Surface& surface, QPainter& painter, const QRectF& target, double shadeScale = 3.0,
                  ColourScheme scheme = ColourScheme::Normal);

// The surface as an image of size pixels; a null image when it could not be made whole.
QImage RenderSurfaceImage(const Surface& surface, QSize size, ColourScheme scheme = ColourScheme::Normal);

}  // namespace quorva
