// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The precise engine behind the position table and the rise and set report.

#include "results/SkyModel.h"
#include "sky/SkyTime.h"

namespace quorva::sky {

// The years the precise engine's time scales are made for, the almanac's range as well.
constexpr int kPreciseFirstYear = 1800, kPreciseLastYear = 2200;

// UTC instant of a Universal Time clock value (hhmm, may leave the date) on a date.
JulianDate UtcOfClock(CalendarDate date, float utClock);

// Positions: topocentric, apparent (refracted) elevations, the phase angle seen from the
// observer with the table's sign (negative while waxing). Rise and set: the almanac's events
// of the local standard day, to the nearest minute.
class PreciseSky : public SkyModel {
public:
    explicit PreciseSky(double heightMetres = 0) : heightMetres_(heightMetres) {}

    std::string_view Name() const override { return "precise"; }
    std::string_view Title() const override { return "Precise sky"; }
    BodyPositions Positions(CalendarDate date, float utClock, float longitude, float latitude) const override;
    // Topocentric: the lit fraction from the Sun–Moon–observer angle, the bright limb's position
    // angle turned by the Moon's parallactic angle into the view's up.
    MoonLook Moon(CalendarDate date, float utClock, float longitude, float latitude) const override;
    void RiseSet(AppSettings& settings, RiseSetResult& result, UserPrompt& prompt) const override;
    // Dates outside kPreciseFirstYear to kPreciseLastYear.
    std::optional<std::string> Refusal(CalendarDate date) const override;

private:
    double heightMetres_;
};

}  // namespace quorva::sky
