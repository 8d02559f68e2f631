// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/PreciseModel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "builtin/Positions.h"
#include "builtin/RiseSet.h"
#include "results/PositionRun.h"
#include "settings/AppSettings.h"
#include "settings/ObserverChecks.h"
#include "seams/UserPrompt.h"
#include "ephemeris/Almanac.h"
#include "eclipses/EclipseReport.h"
#include "ephemeris/SkyEvents.h"
#include "ephemeris/SkyPositions.h"
#include "ephemeris/SkyTrack.h"

namespace quorva::ephemeris {

const char* const kEclipseBoxCaption = QUORVA_TEXT("Messages", "Eclipse seen from here").english;

namespace {

constexpr double kDegreesToRadians = 0.017453292519943295;

// Azimuth in the table's range (0, 360].
float TableAzimuth(double azimuth) { return static_cast<float>(azimuth == 0 ? 360 : azimuth); }

BodyPositions ToBodyPositions(const SkyState& state) {
    BodyPositions p;
    p.sunAzimuth = TableAzimuth(state.sun.azimuth);
    p.sunElevation = static_cast<float>(state.sun.elevation);
    p.moonAzimuth = TableAzimuth(state.moon.azimuth);
    p.moonElevation = static_cast<float>(state.moon.elevation);
    p.moonRightAscension = static_cast<float>(state.moon.rightAscension);
    p.moonDeclination = static_cast<float>(state.moon.declination);
    p.phaseAngle = static_cast<float>(state.moonElongation < 180 ? -state.moonPhaseAngle : state.moonPhaseAngle);
    p.eclipseCode = EclipseCode(p.sunAzimuth, p.sunElevation, p.moonAzimuth, p.moonElevation);
    p.tiltAngle = static_cast<float>(state.moonTilt);
    return p;
}

// Local standard clock value (hhmm) of an instant, to the nearest minute, within the day.
float ClockOfMinutes(double minutes) {
    minutes = std::min(std::floor(minutes + 0.5), 1439.0);
    const double hours = std::floor(minutes / 60);
    return static_cast<float>(100 * hours + (minutes - 60 * hours));
}

// The day's clock hhmm of an instant, to the nearest minute: from the start of a day of one
// offset, or as the zone's clocks read it.
struct DayClock {
    JulianDate dayStart;
    const ZoneRule* zone = nullptr;

    float operator()(const JulianDate& utc) const { return ClockOfMinutes(Minutes(utc)); }
    // The clock's minutes after midnight, unrounded.
    double Minutes(const JulianDate& utc) const {
        if (zone == nullptr) return DaysBetween(dayStart, utc) * 1440;
        return ToLocal(utc, *zone).seconds / 60;
    }
};

// First rise and first set of a body into the report's fields and flags.
void FillBody(const std::vector<SkyEvent>& rises, const std::vector<SkyEvent>& sets, Always always,
              const DayClock& localClock, float& rise, float& set, float& riseAzimuth, float& setAzimuth, bool& noRise,
              bool& noSet, bool& alwaysUp, bool& neverUp, std::optional<double>& riseMinutes,
              std::optional<double>& setMinutes) {
    alwaysUp = always == Always::Up;
    neverUp = always == Always::Down;
    noRise = rises.empty();
    noSet = sets.empty();
    if (!noRise) {
        rise = localClock(rises.front().utc);
        riseMinutes = localClock.Minutes(rises.front().utc);
        riseAzimuth = static_cast<float>(rises.front().azimuth);
    }
    if (!noSet) {
        set = localClock(sets.front().utc);
        setMinutes = localClock.Minutes(sets.front().utc);
        setAzimuth = static_cast<float>(sets.front().azimuth);
    }
}

}  // namespace

JulianDate UtcOfClock(CalendarDate date, float utClock) {
    const double hours = std::trunc(static_cast<double>(utClock) / 100);
    const double minutes = 60 * hours + (static_cast<double>(utClock) - 100 * hours);
    return MidnightUtc(date.year, date.month, date.day).Plus(minutes / 1440);
}

BodyPositions PreciseSky::Positions(CalendarDate date, float utClock, float longitude, float latitude) const {
    return ToBodyPositions(ComputeSky(UtcOfClock(date, utClock), Observer{latitude, longitude, heightMetres_}));
}

MoonLook PreciseSky::Moon(CalendarDate date, float utClock, float longitude, float latitude) const {
    const SkyState state = ComputeSky(UtcOfClock(date, utClock), Observer{latitude, longitude, heightMetres_});
    MoonLook look;
    look.moonElevation = static_cast<float>(state.moon.elevation);
    look.sunElevation = static_cast<float>(state.sun.elevation);
    look.illuminatedFraction = static_cast<float>(state.moonIlluminatedFraction);
    look.waxing = state.moonElongation < 180;
    // The parallactic angle: the position angle of the zenith at the Moon, from north through east.
    const double h = state.moon.hourAngle * kDegreesToRadians, d = state.moon.declination * kDegreesToRadians;
    const double phi = static_cast<double>(latitude) * kDegreesToRadians;
    const double zenith =
        std::atan2(std::sin(h), std::tan(phi) * std::cos(d) - std::sin(d) * std::cos(h)) / kDegreesToRadians;
    // Position angles run counter-clockwise on the sky as seen; up is 90° from the right.
    double inView = std::fmod(90 + state.moonBrightLimbAngle - zenith, 360.0);
    if (inView < 0) inView += 360;
    look.brightLimbInView = inView >= 360 ? 0.0f : static_cast<float>(inView);
    return look;
}

std::optional<std::string> PreciseSky::Refusal(CalendarDate date) const {
    if (date.year < kPreciseFirstYear || date.year > kPreciseLastYear)
        return "The precise sky covers the years " + std::to_string(kPreciseFirstYear) + " to " +
               std::to_string(kPreciseLastYear) + ", not " + std::to_string(date.year) + ".";
    // The built-in model's day check knows no century rule.
    if (!IsCalendarDay(date.year, date.month, date.day)) {
        char text[96];
        std::snprintf(text, sizeof text, "The calendar has no %04d-%02d-%02d: %d is not a leap year.", date.year,
                      date.month, date.day, date.year);
        return std::string(text);
    }
    return std::nullopt;
}

void PreciseSky::RiseSet(AppSettings& settings, RiseSetResult& result, UserPrompt&) const {
    const ObserverPosition& position = settings.observer;
    const float zone = ComputationTimeZone(position.timeZone, position.longitude);
    const TimeOfDaySettings& time = settings.timeOfDay;
    // The local day: 23 or 25 hours where the zone changes its clocks on it.
    const CivilDate date{time.year, time.month, time.day};
    const JulianDate dayStart =
        civilZone_ ? civilZone_->LocalToUtc(date, 0)
                   : MidnightUtc(time.year, time.month, time.day).Plus(-static_cast<double>(zone) / 24);
    const JulianDate dayEnd = civilZone_ ? civilZone_->LocalToUtc(NextDate(date), 0) : dayStart.Plus(1);
    const DayClock clock{dayStart, civilZone_.get()};
    const SkyTrack track(dayStart.Plus(-0.5), 2);
    const Site site(Observer{PreciseLatitude(position), PreciseLongitude(position), heightMetres_});
    const DayEvents events = FindDayEvents(track, site, dayStart, dayEnd);

    FillBody(events.Of(EventKind::Moonrise), events.Of(EventKind::Moonset), events.moonAlways, clock, result.moonRise,
             result.moonSet, result.moonRiseAzimuth, result.moonSetAzimuth, result.noMoonRise, result.noMoonSet,
             result.moonAlwaysUp, result.moonNeverUp, result.moonRiseMinutes, result.moonSetMinutes);
    FillBody(events.Of(EventKind::Sunrise), events.Of(EventKind::Sunset), events.sunAlways, clock, result.sunRise,
             result.sunSet, result.sunRiseAzimuth, result.sunSetAzimuth, result.noSunRise, result.noSunSet,
             result.sunAlwaysUp, result.sunNeverUp, result.sunRiseMinutes, result.sunSetMinutes);

    // The eclipse flags from hourly places, as the built-in search takes them.
    for (int hour = 0; hour <= 24; ++hour) {
        const JulianDate utc = dayStart.Plus(hour / 24.0);
        const BodyPositions p = ToBodyPositions(Observe(track.At(utc), utc, site));
        const int code = static_cast<int>(p.eclipseCode);
        if (code == kLunarEclipseCode) settings.runState.lunarEclipsePossible = true;
        if (code == kSolarEclipseCode) settings.runState.solarEclipsePossible = true;
    }
}

ObserverClock EclipseClockOf(const AppSettings& settings) {
    const std::string& name = settings.observer.zoneName;
    return ObserverClockOf(settings.observer, name.empty() ? std::nullopt : std::optional<std::string>(name));
}

std::vector<EclipseEntry> EclipsesSeenOnTheDay(const AppSettings& settings, double heightMetres) {
    const ObserverPosition& position = settings.observer;
    const TimeOfDaySettings& time = settings.timeOfDay;
    const JulianDate dayStart = EclipseClockOf(settings).rule->LocalToUtc({time.year, time.month, time.day}, 0);
    const JulianDate dayEnd = dayStart.Plus(1);
    // Some of it above the horizon between its first contact and its last, overlapping the day;
    // it may have begun the evening before.
    std::vector<EclipseEntry> seen;
    for (EclipseEntry& entry : FindEclipses(dayStart.Plus(-0.5), dayEnd.Plus(0.5),
                                            Observer{position.latitude, position.longitude, heightMetres})) {
        if (!entry.Visible()) continue;
        const std::vector<NamedContact> contacts = ContactsOf(entry);
        if (DaysBetween(contacts.back().point.utc, dayStart) >= 0 ||
            DaysBetween(dayEnd, contacts.front().point.utc) >= 0)
            continue;
        seen.push_back(std::move(entry));
    }
    return seen;
}

void PreciseSky::TellEclipses(AppSettings& settings, UserPrompt& prompt) const {
    settings.runState.solarEclipsePossible = false;
    settings.runState.lunarEclipsePossible = false;
    const ObserverClock clock = EclipseClockOf(settings);
    for (const EclipseEntry& entry : EclipsesSeenOnTheDay(settings, heightMetres_))
        prompt.Ask(Owner::MainWindow, EclipseSummary(entry, *clock.rule, prompt.Words()), kEclipseBoxCaption,
                   Buttons::Ok, Icon::None);
}

}  // namespace quorva::ephemeris
