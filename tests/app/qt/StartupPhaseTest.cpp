// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartupPhase.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

// Steps the startup phase by hand, one Tick at a time, and checks what each outcome asks for. Tick
// counts toward a limit of five, and its outcome says whether to draw the picture or to end the
// phase. Without a picture the first tick moves the count past the limit; with one, the first of
// the five ticks draws and the last ends. EndEarly leads to the same finished state.
TEST(StartupPhaseTest, WithoutAPictureThePhaseEndsAtTheFirstTick) {
    StartupPhase phase;
    EXPECT_TRUE(phase.Running());
    const StartupPhase::TickOutcome first = phase.Tick();
    EXPECT_TRUE(first.endPhase);
    EXPECT_FALSE(first.drawPicture);
    EXPECT_FALSE(phase.Running());
    EXPECT_EQ(phase.TickCount(), 6);  // limit + 1
    // A tick still queued after the end changes nothing and ends nothing twice.
    EXPECT_FALSE(phase.Tick().endPhase);
    EXPECT_EQ(phase.TickCount(), 6);
}

TEST(StartupPhaseTest, APictureIsDrawnAtTickOneAndThePhaseEndsAtTickFive) {
    StartupPhase phase(true);
    EXPECT_TRUE(phase.PicturePending());
    std::vector<std::pair<bool, bool>> outcomes;  // draw, end
    for (int tick = 1; tick <= 5; ++tick) {
        const StartupPhase::TickOutcome outcome = phase.Tick();
        outcomes.emplace_back(outcome.drawPicture, outcome.endPhase);
        EXPECT_EQ(phase.Running(), tick < 5) << tick;
    }
    const std::vector<std::pair<bool, bool>> expected{
        {true, false}, {false, false}, {false, false}, {false, false}, {false, true}};
    EXPECT_EQ(outcomes, expected);
    EXPECT_FALSE(phase.PicturePending());
}

TEST(StartupPhaseTest, ARunEndsThePhaseEarly) {
    for (bool pictureFound : {false, true}) {
        SCOPED_TRACE(pictureFound ? "with picture" : "without picture");
        StartupPhase phase(pictureFound);
        // Uses up the drawing tick, so the phase is cut off at tick one of five. Without a picture
        // one tick would already end it.
        if (pictureFound) phase.Tick();
        phase.EndEarly();
        EXPECT_FALSE(phase.Running());
        EXPECT_EQ(phase.TickCount(), phase.TickLimit() + 1);
        const StartupPhase::TickOutcome late = phase.Tick();
        EXPECT_FALSE(late.drawPicture);
        EXPECT_FALSE(late.endPhase);
    }
}

}  // namespace
}  // namespace quorva
