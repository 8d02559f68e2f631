// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sky at one instant of an almanac day, as the hover over the day strip and the day picture
// tells it: the local time, the phase of the day, both bodies' places and the Moon as
// photographers plan by it.

#include <string>

#include "almanac/AlmanacTable.h"
#include "ephemeris/NextEvent.h"
#include "seams/Wording.h"

namespace quorva {

struct SkyMoment {
    JulianDate utc;
    ephemeris::SkyState sky;              // apparent altitudes, azimuths from north through east
    ephemeris::DayPhase phase = ephemeris::DayPhase::Night;  // by the Sun's centre, geometric
    bool golden = false, blue = false;    // the Sun's centre within the request's bands, geometric
    ephemeris::MoonPlanning moon;         // distance, apparent diameter, optical libration
    double moonAgeDays = 0;               // since the latest new Moon
};

// The values at utc, an instant of day (the precise engine's, as ephemeris::ComputeSky and
// ephemeris::PlanMoon give them). The age is the day's at local noon moved by the time from
// noon, or searched afresh when a new Moon of the day lies between the two.
SkyMoment SkyMomentAt(const ephemeris::AlmanacDay& day, const AlmanacRequest& request, const JulianDate& utc);

// "14:05  day, golden hour   Sun 32.1° alt, 201.4° az   Moon -12.0° alt, 80.2° az, 384400 km,
// 31.1′, age 12.4 d, libr. +3.2° -5.1°": local clock, altitudes apparent, the Moon's distance from
// the Earth's centre, its diameter seen from here, the libration in longitude then latitude; in
// the wording's language and numbers.
std::string SkyReadoutText(const SkyMoment& moment, const ZoneRule& zone, const Wording& wording = EnglishWording());

}  // namespace quorva
