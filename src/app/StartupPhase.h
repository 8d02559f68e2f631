// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up phase: the first ticks of timer 1, during which the table is not shown.

#include <cstdint>

namespace quorva {

constexpr int kStartupTimerMs = 1000;  // period of timer 1

class StartupPhase {
public:
    // pictureFound: a start-up picture was found and is to be drawn at the first tick.
    explicit StartupPhase(bool pictureFound = false);

    // What the window does for one tick of timer 1.
    struct TickOutcome {
        bool drawPicture = false;  // draw the picture once, now
        bool endPhase = false;     // stop the timer, repaint and Reset
    };
    TickOutcome Tick();

    // A Run during the phase ends it at once; the caller stops the timer.
    void EndEarly();

    // The results display paints only once the phase is over.
    bool Running() const { return tickCount_ < tickLimit_; }

    bool PicturePending() const { return picturePending_; }
    std::int16_t TickCount() const { return tickCount_; }
    std::int16_t TickLimit() const { return tickLimit_; }

private:
    bool pictureFound_;
    bool picturePending_;
    std::int16_t tickCount_ = 0;
    std::int16_t tickLimit_ = 5;
};

}  // namespace quorva
