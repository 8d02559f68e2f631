// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartupPhase.h"

namespace quorva {

StartupPhase::StartupPhase(bool pictureFound) : pictureFound_(pictureFound), picturePending_(pictureFound) {}

StartupPhase::TickOutcome StartupPhase::Tick() {
    TickOutcome outcome;
    // Ticks that arrive after the end (a queued timer event) change nothing.
    if (!Running()) return outcome;
    if (!pictureFound_) {
        tickCount_ = static_cast<std::int16_t>(tickLimit_ + 1);
        outcome.endPhase = true;
        return outcome;
    }
    if (picturePending_) {
        picturePending_ = false;
        outcome.drawPicture = true;
    }
    ++tickCount_;
    outcome.endPhase = tickCount_ >= tickLimit_;
    return outcome;
}

void StartupPhase::EndEarly() {
    picturePending_ = false;
    tickCount_ = static_cast<std::int16_t>(tickLimit_ + 1);
}

}  // namespace quorva
