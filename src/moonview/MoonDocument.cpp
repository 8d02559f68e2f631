// SPDX-License-Identifier: GPL-3.0-or-later
#include "moonview/MoonDocument.h"

#include <cmath>
#include <vector>

#include "clock/IanaZone.h"
#include "ephemeris/MoonPlanning.h"
#include "moonview/MoonGeometry.h"
#include "settings/AppSettings.h"

namespace quorva {

namespace {

// What a photographer plans by at the sample's instant, from the precise engine: the Moon's
// distance from the Earth's centre and from the observer (on the ellipsoid), its apparent
// diameter, its age since new Moon and its optical libration.
Json PlanningJson(const ephemeris::Site& site, const JulianDate& utc, double ageDays) {
    const ephemeris::MoonPlanning moon = ephemeris::PlanMoon(ephemeris::ComputeNode(utc), utc, site);
    return {{"geocentricKm", RoundedTo(moon.geocentricKm, 1)},
            {"topocentricKm", RoundedTo(moon.topocentricKm, 1)},
            {"apparentDiameter", RoundedTo(moon.apparentDiameter, 4)},
            {"ageDays", RoundedTo(ageDays, 3)},
            {"libration", {{"longitude", RoundedTo(moon.libration.longitude, 3)},
                           {"latitude", RoundedTo(moon.libration.latitude, 3)}}}};
}

// The Moon's age at each instant (in time order): the new Moon before the first found once,
// and searched for each instant only where another new Moon falls among them.
std::vector<double> MoonAges(const std::vector<JulianDate>& utc) {
    const double first = ephemeris::MoonAgeDays(utc.front());
    const JulianDate newMoon = utc.front().Plus(-first);
    const double last = ephemeris::MoonAgeDays(utc.back());
    const bool oneNewMoon = std::fabs(DaysBetween(newMoon, utc.back()) - last) < 1.0 / 86400;
    std::vector<double> ages;
    for (const JulianDate& t : utc) ages.push_back(oneNewMoon ? DaysBetween(newMoon, t) : ephemeris::MoonAgeDays(t));
    return ages;
}

}  // namespace

Json MoonDocument(const OutputContext& context, const AppSettings& settings, const MoonSamples& samples) {
    const TimeOfDaySettings& time = settings.timeOfDay;
    const int offset = OutputOffsetSeconds(settings.observer);
    Json document = OutputHeader(context);
    document["date"] = IsoDate(time.year, time.month, time.day);
    document["zoneOffset"] = UtcOffsetText(offset);
    std::vector<JulianDate> instants;
    for (const MoonSample& s : samples)
        instants.push_back(
            MidnightUtc(time.year, time.month, time.day).Plus((ClockMinutes(s.clock) * 60.0 - offset) / 86400));
    const std::vector<double> ages = MoonAges(instants);
    const ephemeris::Site site(ephemeris::Observer{settings.observer.latitude, settings.observer.longitude, 0});
    Json list = Json::array();
    for (std::size_t k = 0; k < samples.size(); ++k) {
        const MoonSample& s = samples[k];
        const bool above = s.phaseAngle != kBelowHorizonPhase;
        const bool lit = above && DiscIsDrawn(s.phaseAngle) && DiscHasFill(s.phaseAngle);
        list.push_back(
            {{"clock", ClockText(ClockMinutes(s.clock))},
             {"localTime", IsoLocalTime(time.year, time.month, time.day, ClockMinutes(s.clock), offset)},
             {"aboveHorizon", above},
             {"tiltAngle", above ? JsonReal(s.tiltAngle) : Json(nullptr)},
             {"phaseAngle", above ? JsonReal(s.phaseAngle) : Json(nullptr)},
             {"skyColour", s.skyColour},
             {"litSide", lit ? JsonReal(ChooseDiscDrawing(s.phaseAngle, s.tiltAngle, s.sunDirection).litSideDirection)
                             : Json(nullptr)},
             {"planning", PlanningJson(site, instants[k], ages[k])}});
    }
    document["samples"] = list;
    return document;
}

}  // namespace quorva
