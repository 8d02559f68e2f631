// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/Alignments.h"

#include <algorithm>
#include <cmath>

namespace quorva {

namespace {

using ephemeris::EventKind;

// The two azimuths apart, degrees [0, 180]: 359° and 1° are 2° apart.
double AzimuthApart(double a, double b) {
    const double d = std::fabs(std::remainder(a - b, 360.0));
    return d;
}

void InTimeOrder(std::vector<Alignment>& found) {
    std::stable_sort(found.begin(), found.end(),
                     [](const Alignment& a, const Alignment& b) { return DaysBetween(a.event.utc, b.event.utc) > 0; });
}

}  // namespace

std::vector<Alignment> FindAzimuthAlignments(const std::vector<ephemeris::AlmanacDay>& days,
                                             const AzimuthWindow& window) {
    std::vector<Alignment> found;
    for (const ephemeris::AlmanacDay& day : days)
        for (EventKind kind : {EventKind::Sunrise, EventKind::Sunset, EventKind::Moonrise, EventKind::Moonset}) {
            const bool sun = kind == EventKind::Sunrise || kind == EventKind::Sunset;
            if (!(sun ? window.sun : window.moon)) continue;
            for (const ephemeris::SkyEvent& event : day.events.Of(kind))
                if (AzimuthApart(event.azimuth, window.azimuth) <= window.within)
                    found.push_back({kind, event, std::nullopt});
        }
    InTimeOrder(found);
    return found;
}

std::vector<Alignment> FindMoonWithSunset(const std::vector<ephemeris::AlmanacDay>& days, double minutes) {
    std::vector<ephemeris::QuarterEvent> fulls;
    for (const ephemeris::AlmanacDay& day : days)
        for (const ephemeris::QuarterEvent& quarter : day.quarters)
            if (quarter.quarter == ephemeris::Quarter::Full) fulls.push_back(quarter);
    std::vector<Alignment> found;
    for (const ephemeris::AlmanacDay& day : days)
        for (const ephemeris::SkyEvent& moonrise : day.events.Of(EventKind::Moonrise)) {
            const bool full = std::any_of(fulls.begin(), fulls.end(), [&](const ephemeris::QuarterEvent& q) {
                return std::fabs(DaysBetween(q.utc, moonrise.utc)) <= 1;
            });
            if (!full) continue;
            for (const ephemeris::SkyEvent& sunset : day.events.Of(EventKind::Sunset))
                if (std::fabs(DaysBetween(sunset.utc, moonrise.utc)) * 1440 <= minutes) {
                    found.push_back({EventKind::Moonrise, moonrise, sunset});
                    break;
                }
        }
    InTimeOrder(found);
    return found;
}

}  // namespace quorva
