// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing a picture straight into a surface's display list, for the pictures laid out in the
// core (the day, the Moon calendar, the year): a surface of a size and the
// operations appended one call each, in surface units with y upward.

#include <string>
#include <vector>

#include "graphics/GraphicsServer.h"

namespace quorva::draw {

// A surface width × height surface units, its one view the whole of it, no operations yet.
Surface NewSurface(double width, double height);

// The text in the box with lower left corner (x, y), w × h.
void Text(std::vector<DrawOp>& ops, double x, double y, double w, double h, TextAlign align, int colour,
          const std::string& text, bool bold = false);
void Fill(std::vector<DrawOp>& ops, const SurfaceRect& rect, int colour);
void Line(std::vector<DrawOp>& ops, double x1, double y1, double x2, double y2, int colour, double width,
          LinePattern pattern = LinePattern::Solid);

}  // namespace quorva::draw
