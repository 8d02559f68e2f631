// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainWindowGeometry.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

TEST(MainWindowGeometryTest, ScalesTheReferenceRectangleByTheScreen) {
    // Expected: 50, 50, 490, 400 times width / 640 and height / 480, truncated, by hand.
    struct Case { int screenWidth, screenHeight, x, y, width, height; };
    for (const Case& c : {Case{640, 480, 50, 50, 490, 400}, Case{1024, 768, 80, 80, 784, 640},
                          Case{800, 600, 62, 62, 612, 500},     // 62.5, 612.5 truncate
                          Case{1152, 864, 90, 90, 882, 720},    // 1.8 is inexact in float
                          Case{1920, 1080, 150, 112, 1470, 900}}) {
        SCOPED_TRACE(testing::Message() << c.screenWidth << "x" << c.screenHeight);
        const MainWindowGeometry g = ComputeMainWindowGeometry(c.screenWidth, c.screenHeight);
        EXPECT_EQ(g.x, c.x);
        EXPECT_EQ(g.y, c.y);
        EXPECT_EQ(g.width, c.width);
        EXPECT_EQ(g.height, c.height);
        EXPECT_FLOAT_EQ(g.screenScaleX, static_cast<float>(c.screenWidth) / 640.0f);
        EXPECT_FLOAT_EQ(g.screenScaleY, static_cast<float>(c.screenHeight) / 480.0f);
    }
}

TEST(MainWindowGeometryTest, AbsurdScreenSizesSaturateInsteadOfOverflowing) {
    const MainWindowGeometry huge = ComputeMainWindowGeometry(1 << 30, 1 << 30);
    EXPECT_EQ(huge.width, 32767);
    EXPECT_EQ(huge.height, 32767);
    const MainWindowGeometry none = ComputeMainWindowGeometry(0, 0);
    EXPECT_EQ(none.width, 0);
    EXPECT_EQ(none.x, 0);
}

// A window keeps its size where nine tenths of the free area hold it, else shrinks by one factor,
// truncated: the day view's 1000 × 700 on 1920 × 1080 at scale 2 (960 × 540) by 486 / 700, to
// 694 × 486; on 1024 × 768 by 921.6 / 1000, to 921 × 645.
TEST(FitToScreenTest, ShrinksOnlyWhatDoesNotFitAndKeepsTheShape) {
    struct Case {
        WindowSize wanted, available, expected;
    };
    for (const Case& c : {Case{{1000, 700}, {1920, 1080}, {1000, 700}},
                          Case{{1000, 700}, {1024, 768}, {921, 645}},
                          Case{{1000, 700}, {960, 540}, {694, 486}},
                          Case{{480, 505}, {960, 540}, {461, 486}},
                          Case{{1180, 720}, {3840, 2160}, {1180, 720}},
                          Case{{1000, 700}, {0, 0}, {1000, 700}}}) {
        SCOPED_TRACE(testing::Message() << c.available.width << "x" << c.available.height);
        EXPECT_EQ(FitToScreen(c.wanted, c.available), c.expected);
    }
    // A table takes each side on its own: the almanac's 1180 × 720 on 1024 × 768 is 921 × 691.
    EXPECT_EQ(FitToScreen({1180, 720}, {1024, 768}, false), (WindowSize{921, 691}));
    EXPECT_EQ(FitToScreen({620, 520}, {1920, 1080}, false), (WindowSize{620, 520}));
}

}  // namespace
}  // namespace quorva
