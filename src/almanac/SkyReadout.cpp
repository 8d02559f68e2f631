// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/SkyReadout.h"

#include "output/TimeTexts.h"

namespace quorva {

namespace {

constexpr int kNoonMinutes = 720;

// The phases of the day as the readout names them, by DayPhase.
constexpr Phrase kPhaseNames[] = {
    QUORVA_TEXT("Pictures", "night"), QUORVA_TEXT("Pictures", "astronomical twilight"),
    QUORVA_TEXT("Pictures", "nautical twilight"), QUORVA_TEXT("Pictures", "civil twilight"),
    QUORVA_TEXT("Pictures", "day")};

std::string Signed(const Wording& wording, double value) {
    const std::string text = wording.Number(value, 1);
    return (text[0] == '-' ? text : "+" + text) + "\xC2\xB0";
}

}  // namespace

SkyMoment SkyMomentAt(const ephemeris::AlmanacDay& day, const AlmanacRequest& request, const JulianDate& utc) {
    SkyMoment moment;
    moment.utc = utc;
    const ephemeris::SkyNode node = ephemeris::ComputeNode(utc);
    const ephemeris::Site site(request.observer);
    moment.sky = ephemeris::Observe(node, utc, site);
    const double sun = moment.sky.sun.airlessElevation;
    moment.phase = ephemeris::PhaseOfDay(sun);
    const auto within = [sun](const ephemeris::AltitudeBand& band) { return sun >= band.low && sun < band.high; };
    moment.golden = within(request.light.golden);
    moment.blue = within(request.light.blue);
    moment.moon = ephemeris::PlanMoon(node, utc, site);
    const JulianDate noon = request.zone->LocalToUtc(day.date, kNoonMinutes);
    bool newMoonBetween = false;
    for (const ephemeris::QuarterEvent& q : day.quarters)
        if (q.quarter == ephemeris::Quarter::New &&
            (DaysBetween(q.utc, noon) >= 0) != (DaysBetween(q.utc, utc) >= 0))
            newMoonBetween = true;
    moment.moonAgeDays =
        newMoonBetween ? ephemeris::MoonAgeDays(utc) : day.moon.ageDays + DaysBetween(noon, utc);
    return moment;
}

std::string SkyReadoutText(const SkyMoment& moment, const ZoneRule& zone, const Wording& wording) {
    const auto place = [&](const ephemeris::BodyPlace& p) {
        return SayFilled(wording, QUORVA_TEXT("Pictures", "%1° alt, %2° az"),
                         {wording.Number(p.elevation, 1), wording.Number(p.azimuth, 1)});
    };
    std::string phase = wording.Say(kPhaseNames[static_cast<int>(moment.phase)]);
    if (moment.blue) phase = SayFilled(wording, QUORVA_TEXT("Pictures", "%1, blue hour"), {phase});
    if (moment.golden) phase = SayFilled(wording, QUORVA_TEXT("Pictures", "%1, golden hour"), {phase});
    const std::string moon = SayFilled(
        wording, QUORVA_TEXT("Pictures", "%1, %2 km, %3′, age %4 d, libr. %5 %6"),
        {place(moment.sky.moon), wording.Number(moment.moon.geocentricKm, 0),
         wording.Number(moment.moon.apparentDiameter * 60, 1), wording.Number(moment.moonAgeDays, 1),
         Signed(wording, moment.moon.libration.longitude), Signed(wording, moment.moon.libration.latitude)});
    return SayFilled(wording, QUORVA_TEXT("Pictures", "%1  %2   Sun %3   Moon %4"),
                     {LocalClockText(moment.utc, zone), phase, place(moment.sky.sun), moon});
}

}  // namespace quorva
