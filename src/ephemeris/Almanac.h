// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rows of an almanac: the events of each local day, the Moon's phase and its quarters.

#include <functional>
#include <string>
#include <vector>

#include "clock/ZoneRule.h"
#include "ephemeris/DayLight.h"
#include "ephemeris/Eclipses.h"
#include "ephemeris/MoonPlanning.h"
#include "ephemeris/Seasons.h"
#include "ephemeris/SkyEvents.h"
#include "ephemeris/SkyPositions.h"
#include "ephemeris/SkyTime.h"
#include "ephemeris/SkyTrack.h"

namespace quorva::ephemeris {

enum class Quarter { New, First, Full, Last };
const char* QuarterName(Quarter quarter);  // "New Moon", "First Quarter", "Full Moon", "Last Quarter"

struct QuarterEvent {
    Quarter quarter = Quarter::New;
    JulianDate utc;
};

// Quarter phases (geocentric apparent elongation in ecliptic longitude of date 0°, 90°, 180°,
// 270°, Meeus, Astronomical Algorithms, ch. 49) in [start, end): bracketed on the track's 6-hour
// samples (the series' Moon), then regula falsi (RegulaFalsi.h) on the full lunar theory and the
// Sun of a short arc (ShortArc), on the true ecliptic of date, to a 0.01 s bracket. The
// theory's 0.2″ median and 0.8″ at most against JPL's DE405 are 0.4 s and 2 s of the Moon's
// motion; against the 487 quarters of DE405 from 2017 to 2026 (scripts/de405-moon-events,
// tests/ephemeris/SkyEngineTest) 0.5 s median and 0.6 s at most; the U.S. Naval Observatory's
// published minutes agree (tests/ephemeris/SkyEngineTest).
std::vector<QuarterEvent> FindQuarters(const SkyTrack& track, const JulianDate& start, const JulianDate& end);

// The name of the phase: a quarter on the day names it; otherwise crescent or gibbous,
// waxing or waning, from the elongation in degrees.
std::string PhaseName(double elongation, const std::vector<QuarterEvent>& quartersOfDay);

struct AlmanacDay {
    CivilDate date;
    JulianDate start, end;         // the local day in UTC
    int utcOffsetSeconds = 0;      // in force at local noon, east positive
    DayEvents events;
    double moonIllumination = 0;   // at local noon, seen from the observer, 0 to 1
    std::string moonPhase;
    std::vector<QuarterEvent> quarters;
    std::vector<EclipseEntry> eclipses;  // seen from the place, on the local day of their greatest
    DayLight light;
    std::vector<SeasonEvent> seasons;    // an equinox or solstice on the day
    MoonDay moon;                        // distance, size, age, libration, apsides, supermoon
};

// One row per local day from first to last, both included; a date the zone skips has none.
std::vector<AlmanacDay> ComputeAlmanac(const Observer& observer, const ZoneRule& zone, const CivilDate& first,
                                       const CivilDate& last, const LightRequest& light = {});

// Days computed on one track: every caller splits a range at the same dates, so a range gives
// the same rows to the second whoever computes it.
constexpr int kAlmanacChunkDays = 16;

// The rows of ComputeAlmanac, handed over chunk by chunk in date order. stop is asked before
// each day; once it says yes, the chunk under way is dropped and the work ends. False when
// stopped before the last day.
bool ComputeAlmanacChunks(const Observer& observer, const ZoneRule& zone, const CivilDate& first, const CivilDate& last,
                          const std::function<void(std::vector<AlmanacDay>&&)>& onChunk,
                          const std::function<bool()>& stop = {}, const LightRequest& light = {});

}  // namespace quorva::ephemeris
