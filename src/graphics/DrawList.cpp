// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/DrawList.h"

namespace quorva::draw {

Surface NewSurface(double width, double height) {
    Surface surface;
    surface.width = width;
    surface.height = height;
    surface.views.push_back(View{{0, 0, width, height}, 1});
    return surface;
}

void Text(std::vector<DrawOp>& ops, double x, double y, double w, double h, TextAlign align, int colour,
          const std::string& text, bool bold) {
    TextOp op;
    op.box = {x, y, w, h};
    op.align = align;
    op.colour = colour;
    op.bold = bold;
    op.text = text;
    ops.emplace_back(std::move(op));
}

void Fill(std::vector<DrawOp>& ops, const SurfaceRect& rect, int colour) { ops.emplace_back(FillOp{rect, colour}); }

void Line(std::vector<DrawOp>& ops, double x1, double y1, double x2, double y2, int colour, double width,
          LinePattern pattern) {
    ops.emplace_back(LineOp{x1, y1, x2, y2, colour, width, pattern});
}

}  // namespace quorva::draw
