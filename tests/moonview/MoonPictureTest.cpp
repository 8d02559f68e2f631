// SPDX-License-Identifier: GPL-3.0-or-later
#include "moonview/MoonPicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "graphics/GraphicsServer.h"
#include "settings/AppSettings.h"
#include "support/CallRecorder.h"
#include "support/TextFiles.h"

namespace quorva {
namespace {

using test::Lines;
using test::Words;

double Number(const std::string& word) { return std::stod(word); }

MoonSample Sample(std::int16_t clock, float phase, float tilt, std::int16_t sky) {
    return MoonSample{clock, tilt, phase, sky, std::numeric_limits<float>::quiet_NaN()};
}

// The calls of one drawing, read back from the recorder: the order of the operations, the
// places of the views, the disc's calls and the texts.
TEST(MoonPictureTest, CallsInOrderForEachKindOfView) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const MoonSamples samples{Sample(0, 999.9f, 10, 0),   Sample(300, -120, -30, 0), Sample(600, -60, -30, 11),
                              Sample(900, 200, 10, 11),   Sample(1200, nan, 10, 11), Sample(1500, 999.9f, 0, 11),
                              Sample(1800, 999.9f, 0, 11), Sample(2100, 999.9f, 0, 0)};
    AppSettings settings;
    std::ostringstream calls;
    CallRecorder recorder(calls);
    MoonSurface surface{1, 450, 430, 0};
    DrawMoonPicture(recorder, settings, samples, surface);
    const std::vector<std::string> lines = Lines(calls.str());

    std::size_t at = 0;
    const auto next = [&]() -> std::string { return at < lines.size() ? lines[at++] : "<end>"; };
    EXPECT_EQ(next(), "UseView 1 0");
    EXPECT_EQ(next(), "SetBg 8");
    EXPECT_EQ(next(), "ClearView 1");
    // Cells clockwise from the top middle, in surface units of 450 × 430: edges at 0, 0.333,
    // 0.667 and 1 of each side rounded to whole units, shared by neighbours.
    const double places[8][4] = {{150, 287, 150, 143}, {300, 287, 150, 143}, {300, 143, 150, 144},
                                 {300, 0, 150, 143},   {150, 0, 150, 143},   {0, 0, 150, 143},
                                 {0, 143, 150, 144},   {0, 287, 150, 143}};
    const char* labels[8] = {"\"   0\"", "\" 300\"", "\" 600\"", "\" 900\"", "\"1200\"", "\"1500\"", "\"1800\"", "\"2100\""};
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(testing::Message() << "view " << i + 1);
        const std::string sky = std::to_string(samples[i].skyColour);
        EXPECT_EQ(next(), "SetBg " + sky);
        const std::vector<std::string> view = Words(next());
        ASSERT_EQ(view.size(), 9u);
        EXPECT_EQ(view[0], "OpenView");
        EXPECT_EQ(view[1], "1");
        EXPECT_NEAR(Number(view[2]), places[i][0], 1e-9);
        EXPECT_NEAR(Number(view[3]), places[i][1], 1e-9);
        EXPECT_NEAR(Number(view[4]), places[i][2], 1e-9);
        EXPECT_NEAR(Number(view[5]), places[i][3], 1e-9);
        // The disc is round: x offsets from its centre shrink by height / width.
        const double kx = places[i][3] / places[i][2];
        EXPECT_EQ(view[6], "1");
        EXPECT_EQ(next(), "ClearView 1");
        EXPECT_EQ(next(), "UseView 1 1");
        if (samples[i].phaseAngle <= 360 || std::isnan(samples[i].phaseAngle)) {
            EXPECT_EQ(next(), "Circle 0.5 0.6 0.25 2 0 15");
            if (std::abs(samples[i].phaseAngle) <= 180) {
                for (int k = 0; k < 26; ++k) {
                    const std::vector<std::string> line = Words(next());
                    ASSERT_EQ(line.size(), 8u);
                    EXPECT_EQ(line[0], "LineAbs");
                    EXPECT_EQ(line[7], sky);
                }
                const std::vector<std::string> shade = Words(next());
                ASSERT_EQ(shade.size(), 5u);
                EXPECT_EQ(shade[0], "Shade");
                // The crescent fills from the centre; the gibbous Moon from P1, (R + b) / 2 below
                // and right of it across the cusp line turned by −30°.
                const double m = (0.25 + 0.125) / 2, t = -30 * 0.017453292;
                const double x = i == 1 ? 0.5 : 0.5 + kx * m * std::sin(t), y = i == 1 ? 0.6 : 0.6 - m * std::cos(t);
                EXPECT_NEAR(Number(shade[1]), x, 1e-7);
                EXPECT_NEAR(Number(shade[2]), y, 1e-7);
                EXPECT_EQ(shade[4], sky);
                // The limb drawn again over the stubs, 24 lines 2 wide on the round disc each:
                // the dark half in the sky's colour, then the bright half in the disc's.
                for (const std::string& colour : {sky, std::string("15")}) {
                    for (int k = 0; k < 24; ++k) {
                        const std::vector<std::string> line = Words(next());
                        ASSERT_EQ(line.size(), 8u);
                        EXPECT_EQ(line[0], "LineAbs");
                        for (const int end : {1, 3}) {
                            const double dx = (Number(line[static_cast<std::size_t>(end)]) - 0.5) / kx;
                            const double dy = Number(line[static_cast<std::size_t>(end) + 1]) - 0.6;
                            EXPECT_NEAR(std::hypot(dx, dy), 0.25, 1e-7);
                        }
                        EXPECT_EQ(line[6], "2");
                        EXPECT_EQ(line[7], colour);
                    }
                }
            }
        }
        EXPECT_EQ(next(), std::string("VText 0 0 0.4 0.15 0 0 1 7 ") + labels[i]);
    }
    // The two lines in boxes inside the centre cell, on the cells' own edges.
    EXPECT_EQ(next(), "OpenView 1 150 143 150 144 1 -> 1");
    EXPECT_EQ(next(), "VText 0.04 0.65 0.92 0.18 0 2 32 12 \"21 Jun 1994\"");
    EXPECT_EQ(next(), "VText 0.04 0.35 0.92 0.18 0 2 32 11 \"   32.32 N  106.78 W\"");
    EXPECT_EQ(next(), "<end>");
    EXPECT_EQ(surface.currentView, 1);
}

}  // namespace
}  // namespace quorva
