// SPDX-License-Identifier: GPL-3.0-or-later
// The label placer's geometry on hand-made cases.

#include "graphics/LabelPlacer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorva {
namespace {

// A box 10 × 4 at (0, 0); segments that cross it with both ends outside, pass within their half
// width of it, or keep clear.
TEST(LabelPlacerTest, SegmentsTouchABoxWhenTheyCrossItOrComeWithinTheirHalfWidth) {
    const LabelBox box{0, 0, 10, 4};
    const struct {
        LabelSegment segment;
        bool touches;
    } cases[] = {
        {{-5, 2, 15, 2, 0}, true},    // straight through, no end inside
        {{-1, -1, 11, 5, 0}, true},   // corner to corner
        {{-1, 5, 3, 9, 0}, false},    // above the top left corner
        {{-1, 5, 3, 9, 1.5}, true},   // the same, thick enough to reach the corner (1.41 away)
        {{12, -3, 12, 7, 1.9}, false},  // beside the right edge, 2 away
        {{12, -3, 12, 7, 2.1}, true},
        {{5, 2, 5, 2, 0.1}, true},    // a point inside
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.segment.x1 << "," << c.segment.y1 << " to " << c.segment.x2 << ","
                                        << c.segment.y2 << " half width " << c.segment.halfWidth);
        EXPECT_EQ(BoxTouchesSegment(box, c.segment), c.touches);
    }
}

// A label that would sit on a line across the first place is moved out to the first clear one,
// with a leader back to its point; one with nothing in the way stays beside its point.
TEST(LabelPlacerTest, ALabelMovesPastALineAndGetsALeader) {
    const LabelDisc at{50, 50, 2};
    const LabelDirection up[] = {{0, 1}};
    const LabelBox bounds{0, 0, 100, 100};
    const LabelReach reach{1, 5, 24};
    LabelObstacles clear;
    const LabelBox beside = PlaceLabelBox(at, up, 20, 6, clear, bounds, reach);
    EXPECT_DOUBLE_EQ(beside.y, 53);  // radius 2 and gap 1 above the centre
    EXPECT_FALSE(LeaderLine(at, beside, 2));

    LabelObstacles crossed;
    crossed.segments.push_back({0, 56, 100, 56, 1});  // a line through the first place, and below it
    crossed.segments.push_back({0, 44, 100, 44, 1});
    const LabelBox moved = PlaceLabelBox(at, up, 20, 6, crossed, bounds, reach);
    EXPECT_FALSE(BoxTouchesAny(moved, crossed));
    EXPECT_GT(std::fabs(moved.y + 3 - at.y), 8);  // well off its point, above or below
    ASSERT_TRUE(LeaderLine(at, moved, 2));
}

}  // namespace
}  // namespace quorva
