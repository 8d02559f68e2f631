// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/LabelPlacer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quorva {

namespace {

// Finds room for labels by plane geometry on boxes, discs and thick line segments. Placement tries
// candidate boxes outward from a disc, drops those that leave the bounds and tests the rest
// against the obstacles through the distance and overlap helpers. Nothing is kept between calls,
// so the caller has to add a placed box to the obstacles itself, or a later label may land on it.
// The leader line is worked out afterwards from the finished box.
double PointToBox(double x, double y, const LabelBox& box) {
    const double dx = std::max({box.x - x, 0.0, x - (box.x + box.width)});
    const double dy = std::max({box.y - y, 0.0, y - (box.y + box.height)});
    return std::hypot(dx, dy);
}

double PointToSegment(double x, double y, const LabelSegment& s) {
    const double ux = s.x2 - s.x1, uy = s.y2 - s.y1;
    const double length2 = ux * ux + uy * uy;
    // The clamp keeps the nearest point between the two ends; a segment of no length counts as its
    // first point, which avoids dividing by zero.
    const double t = length2 > 0 ? std::clamp(((x - s.x1) * ux + (y - s.y1) * uy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(x - (s.x1 + t * ux), y - (s.y1 + t * uy));
}

// Whether the segment passes through the box (Liang and Barsky's clipping of a line).
bool SegmentCrossesBox(const LabelSegment& s, const LabelBox& box) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const std::array<double, 4> p{-dx, dx, -dy, dy};
    const std::array<double, 4> q{s.x1 - box.x, box.x + box.width - s.x1, s.y1 - box.y, box.y + box.height - s.y1};
    double enter = 0, leave = 1;
    for (std::size_t k = 0; k < 4; ++k) {
        // Parallel to this edge: the segment lies wholly on one side of it, and a negative q means
        // the outer side.
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        // From (0, 1) to (4, 1) against a box spanning x 1 to 3 and y 0 to 2, enter becomes 0.25
        // and leave 0.75, so they cross.
        const double t = q[k] / p[k];
        if (p[k] < 0) enter = std::max(enter, t);
        else leave = std::min(leave, t);
        if (enter > leave) return false;
    }
    return true;
}

}  // namespace

void LabelObstacles::AddPolyline(std::span<const double> xy, double halfWidth) {
    // Adding to k rather than subtracting from the unsigned size keeps an empty or one-point list
    // from wrapping round.
    for (std::size_t k = 0; k + 3 < xy.size(); k += 2)
        segments.push_back({xy[k], xy[k + 1], xy[k + 2], xy[k + 3], halfWidth});
}

bool BoxesOverlap(const LabelBox& a, const LabelBox& b) {
    // Strict comparisons let boxes that only share an edge stand side by side.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool BoxTouchesDisc(const LabelBox& box, const LabelDisc& disc) {
    return PointToBox(disc.x, disc.y, box) < disc.radius;
}

bool BoxTouchesSegment(const LabelBox& box, const LabelSegment& s) {
    // Needed first, as a line through the box's middle can have its ends and all four corners far
    // away.
    if (SegmentCrossesBox(s, box)) return true;
    double nearest = std::min(PointToBox(s.x1, s.y1, box), PointToBox(s.x2, s.y2, box));
    for (const auto& [cx, cy] : {std::pair{box.x, box.y}, std::pair{box.x + box.width, box.y},
                                 std::pair{box.x, box.y + box.height}, std::pair{box.x + box.width, box.y + box.height}})
        nearest = std::min(nearest, PointToSegment(cx, cy, s));
    return nearest < s.halfWidth;
}

bool BoxTouchesAny(const LabelBox& box, const LabelObstacles& obstacles) {
    return std::any_of(obstacles.discs.begin(), obstacles.discs.end(),
                       [&](const LabelDisc& d) { return BoxTouchesDisc(box, d); }) ||
           std::any_of(obstacles.segments.begin(), obstacles.segments.end(),
                       [&](const LabelSegment& s) { return BoxTouchesSegment(box, s); }) ||
           std::any_of(obstacles.boxes.begin(), obstacles.boxes.end(),
                       [&](const LabelBox& b) { return BoxesOverlap(box, b); });
}

LabelBox PlaceLabelBox(const LabelDisc& at, std::span<const LabelDirection> directions, double width, double height,
                       const LabelObstacles& obstacles, const LabelBox& bounds, const LabelReach& reach) {
    LabelBox box;
    for (int step = 0; step < reach.tries; ++step)
        for (const LabelDirection& d : directions) {
            // Alternate the two sides of the direction once the first side is crowded.
            const double side = step % 2 == 0 ? 1 : -1;
            // Integer division gives both sides the same distance: with radius 5, gap 2 and step
            // 3, tries 0 and 1 use 7, tries 2 and 3 use 10.
            const double out = at.radius + reach.gap + reach.step * (step / 2);
            const double cx = at.x + side * d.dx * (out + width / 2), cy = at.y + side * d.dy * (out + height / 2);
            box = {cx - width / 2, cy - height / 2, width, height};
            if (box.x < bounds.x || box.y < bounds.y || box.x + width > bounds.x + bounds.width ||
                box.y + height > bounds.y + bounds.height)
                continue;
            if (!BoxTouchesAny(box, obstacles)) return box;
        }
    // This box may overlap obstacles or leave the bounds; with no directions or no tries it has
    // zero size.
    return box;
}

std::optional<LabelSegment> LeaderLine(const LabelDisc& at, const LabelBox& box, double slack) {
    const double boxX = box.x + box.width / 2, boxY = box.y + box.height / 2;
    const double apart = std::hypot(boxX - at.x, boxY - at.y);
    // With sizes and slack not negative, passing this test means apart is above zero, so the
    // divisions below are sound.
    if (apart <= at.radius + 0.6 * box.height + slack) return std::nullopt;
    return LabelSegment{at.x + (boxX - at.x) / apart * at.radius, at.y + (boxY - at.y) / apart * at.radius, boxX,
                        box.y + (boxY > at.y ? 0 : box.height), 0};
}

}  // namespace quorva
