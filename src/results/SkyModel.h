// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a run and the rise and set report compute with; without one, the built-in engine.

#include <optional>
#include <string>

#include "engine/AngleTime.h"
#include "engine/Positions.h"

namespace quorva {

struct AppSettings;
struct RiseSetResult;
class UserPrompt;

class SkyModel {
public:
    virtual ~SkyModel() = default;
    // Positions at a Universal Time clock value (hhmm; negative or ≥ 2400 leave the date).
    virtual BodyPositions Positions(CalendarDate date, float utClock, float longitude, float latitude) const = 0;
    // Fills result for the settings' observer and date, and the run state's eclipse flags.
    virtual void RiseSet(AppSettings& settings, RiseSetResult& result, UserPrompt& prompt) const = 0;
    // Why the model cannot compute for date, as the box tells it; nothing when it can.
    virtual std::optional<std::string> Refusal(CalendarDate) const { return std::nullopt; }
};

}  // namespace quorva
