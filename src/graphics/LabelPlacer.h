// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a picture's labels go: beside the point they name, clear of the discs, lines and labels
// already there and inside the picture, with a leader line back to the point when a label had
// to stand further off. Any units with y upward, the same for everything given.

#include <optional>
#include <span>
#include <vector>

namespace quorva {

// A label's box: lower left corner and size.
struct LabelBox {
    double x = 0, y = 0, width = 0, height = 0;
};
struct LabelDisc {
    double x = 0, y = 0, radius = 0;
};
// A stretch of a line or curve, as thick as twice halfWidth.
struct LabelSegment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, halfWidth = 0;
};
struct LabelObstacles {
    std::vector<LabelDisc> discs;
    std::vector<LabelSegment> segments;
    std::vector<LabelBox> boxes;  // the labels placed so far
    // Every stretch of a polyline x0, y0, x1, y1, ... as segments.
    void AddPolyline(std::span<const double> xy, double halfWidth);
};
// A direction to move a label out along, a unit vector.
struct LabelDirection {
    double dx = 0, dy = 0;
};
// How far out: first gap beyond the disc's edge, then step further at every second try (the
// two sides of a direction take turns), tries times in all.
struct LabelReach {
    double gap = 0, step = 0;
    int tries = 24;
};

bool BoxesOverlap(const LabelBox& a, const LabelBox& b);
// Whether the box comes nearer than the disc's radius to its centre.
bool BoxTouchesDisc(const LabelBox& box, const LabelDisc& disc);
// Whether the box comes nearer than the segment's half width to it.
bool BoxTouchesSegment(const LabelBox& box, const LabelSegment& segment);
// Whether the box touches any of the obstacles.
bool BoxTouchesAny(const LabelBox& box, const LabelObstacles& obstacles);

// The box for a label of the given size beside the disc at: out along each direction in turn
// (and its opposite), first just clear of the disc, then further out, until it touches no
// obstacle and lies inside bounds. The last try when none is clear.
LabelBox PlaceLabelBox(const LabelDisc& at, std::span<const LabelDirection> directions, double width, double height,
                       const LabelObstacles& obstacles, const LabelBox& bounds, const LabelReach& reach);

// The leader from the disc's edge to the near side of the box, when the box's centre stands
// further than slack beyond the disc's edge and the box's half height; none when it is close.
std::optional<LabelSegment> LeaderLine(const LabelDisc& at, const LabelBox& box, double slack);

}  // namespace quorva
