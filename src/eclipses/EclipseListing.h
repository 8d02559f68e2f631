// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The eclipses of a span for an observer, listed as text, CSV, JSON or an iCalendar of the
// visible ones: each one's global facts and what the observer sees of it.

#include <string>
#include <vector>

#include "clock/CivilTime.h"
#include "clock/ZoneRule.h"
#include "ephemeris/Almanac.h"
#include "ephemeris/Eclipses.h"
#include "ephemeris/Horizon.h"
#include "files/FileFormats.h"
#include "output/OutputDocument.h"

namespace quorva {

// What a listing says of itself: the schema 1 header's context and the search's range and
// choices; heading names the observer and the zone in the text and the calendar.
struct EclipseListingHeader {
    OutputContext context;
    CivilDate from, to;
    ephemeris::EclipseBodies bodies = ephemeris::EclipseBodies::All;
    bool visibleOnly = false;
    bool ownHorizon = false;  // up, down and the horizon's cuts over the observer's own horizon
    std::string heading;
};

// The eclipses from start to end (UTC) of the bodies, in time order; only those with some part
// above the observer's horizon when visibleOnly. With a horizon that is not level, what is seen
// is seen over it (EclipseHorizon.h).
std::vector<ephemeris::EclipseEntry> ListedEclipses(const JulianDate& start, const JulianDate& end,
                                                    const ephemeris::Observer& observer,
                                                    ephemeris::EclipseBodies bodies, bool visibleOnly,
                                                    const ephemeris::Horizon* horizon = nullptr);

// "32.78°N 96.80°W": the observer's latitude and longitude to a hundredth of a degree.
std::string PlaceText(double latitude, double longitude);

// "Eclipses for 32.32°N 106.78°W, height 0 m, zone America/Denver, from 2024-01-01 to
// 2024-12-31; local times".
std::string EclipseListingHeading(const ephemeris::Observer& observer, const std::string& zoneLabel,
                                  const CivilDate& first, const CivilDate& last);

// The entries in a format (text, CSV, JSON or ICS), their local times in the zone.
std::string EclipseListing(const std::vector<ephemeris::EclipseEntry>& entries, const ZoneRule& zone, FileFormat format,
                           const EclipseListingHeader& header);

}  // namespace quorva
