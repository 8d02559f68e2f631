// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/Almanac.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include <erfam.h>

#include "ephemeris/EclipseHorizon.h"
#include "ephemeris/RegulaFalsi.h"
#include "texts/Phrase.h"

namespace quorva::ephemeris {

namespace {

constexpr double kQuarterSampleDays = 0.25;  // the elongation grows by at most 4° in this time
constexpr double kToleranceDays = 0.01 / 86400;
constexpr double kRefineDays = 60.0 / 86400;  // the series' quarters are within 15 s
constexpr double kQuarterMarginDays = 120.0 / 86400;

// Degrees in (−180, 180].
double Signed(double degrees) {
    const double wrapped = std::fmod(degrees, 360.0);
    if (wrapped > 180) return wrapped - 360;
    if (wrapped <= -180) return wrapped + 360;
    return wrapped;
}

}  // namespace

const char* QuarterName(Quarter quarter) {
    switch (quarter) {
        case Quarter::New: return QUORVA_TEXT("MoonPhases", "New Moon").english;
        case Quarter::First: return QUORVA_TEXT("MoonPhases", "First Quarter").english;
        case Quarter::Full: return QUORVA_TEXT("MoonPhases", "Full Moon").english;
        case Quarter::Last: return QUORVA_TEXT("MoonPhases", "Last Quarter").english;
    }
    return "";
}

std::vector<QuarterEvent> FindQuarters(const SkyTrack& track, const JulianDate& start, const JulianDate& end) {
    std::vector<QuarterEvent> found;
    const double length = DaysBetween(start, end);
    const auto elongation = [&](double t) { return Elongation(track.At(start.Plus(t))); };
    // The track's quarters are looked for a little past both ends, since the full theory may
    // move one across an end; only the refined instants inside the span are kept.
    double a = -kQuarterMarginDays, ea = elongation(a);
    while (a < length + kQuarterMarginDays) {
        const double b = std::fmin(a + kQuarterSampleDays, length + kQuarterMarginDays);
        const double eb = elongation(b);
        const double unwrapped = ea + std::fmod(eb - ea + 360, 360.0);
        const double target = std::floor(unwrapped / 90) * 90;
        if (target > ea) {
            const auto f = [&](double t) { return Signed(elongation(t) - target); };
            const double onTrack = RegulaFalsi(f, a, b, kToleranceDays);
            // Then on the full lunar theory and the Sun of one evaluation carried along the
            // Earth's orbit (ShortArc), a bracket of a minute each side: the series and the
            // track are seconds off. Within that minute the arc's Sun and its frame held still
            // keep the instants within a millisecond of both computed afresh (1800 to 2200).
            // The ecliptic is the true one of date: the places are on the true equator.
            const ShortArc arc(start.Plus(onTrack));
            const double nutationInObliquity = NutationInObliquity(start.Plus(onTrack));
            const auto precise = [&](double t) {
                SkyNode node = arc.MoonNode(t - onTrack);
                node.sun = arc.Sun(t - onTrack);
                return Signed(Elongation(node, nutationInObliquity) - target);
            };
            const double t = RegulaFalsi(precise, onTrack - kRefineDays, onTrack + kRefineDays, kToleranceDays);
            const auto index = static_cast<int>(std::lround(target / 90)) % 4;
            if (t >= 0 && t < length) found.push_back({static_cast<Quarter>(index), start.Plus(t)});
        }
        a = b;
        ea = eb;
    }
    return found;
}

std::string PhaseName(double elongation, const std::vector<QuarterEvent>& quartersOfDay) {
    if (!quartersOfDay.empty()) return QuarterName(quartersOfDay.front().quarter);
    if (elongation < 90) return QUORVA_TEXT("MoonPhases", "Waxing Crescent").english;
    if (elongation < 180) return QUORVA_TEXT("MoonPhases", "Waxing Gibbous").english;
    if (elongation < 270) return QUORVA_TEXT("MoonPhases", "Waning Gibbous").english;
    return QUORVA_TEXT("MoonPhases", "Waning Crescent").english;
}

namespace {

// Eclipses are searched over this many days at a time, as the chunks reach them: one search for
// a year's almanac, and the first rows of a long one do not wait for all of its eclipses.
constexpr double kEclipseSearchDays = 23 * kAlmanacChunkDays;

// The almanac's tracks take the Sun every 2 days, the Sun's theory being the costliest part of a
// track: interpolated, it stays within 0.015″ of the full theory from 1800 to 2200 (0.001″ on
// daily nodes, 0.065″ every 3 days). That is a thousandth of a second of a sunrise at mid
// latitudes; 10 m from the South Pole, where the Sun's altitude changes by a few arcseconds a
// minute, its events stay within 0.5 s of those on daily nodes (3-day nodes moved them by 0.9 s).
constexpr double kSunStepDays = 2;

SkyTrack AlmanacTrack(const JulianDate& start, const JulianDate& end) {
    return SkyTrack(start.Plus(-0.5), DaysBetween(start, end) + 1, kNodeStepDays, kSunStepDays);
}

// One chunk of days: its span in UTC, its track (a step to spare on each side for the bracketing
// beyond the days' ends) and the apsides on it.
struct ChunkSky {
    CivilDate first, last;
    JulianDate start, end;
    std::unique_ptr<SkyTrack> track;
    std::vector<ApsisEvent> apsides;
};

ChunkSky MakeChunkSky(const ZoneRule& zone, const CivilDate& first, const CivilDate& rangeLast) {
    ChunkSky chunk;
    chunk.first = chunk.last = first;
    for (int k = 1; k < kAlmanacChunkDays && DateBefore(chunk.last, rangeLast); ++k) chunk.last = NextDate(chunk.last);
    chunk.start = zone.LocalToUtc(chunk.first, 0);
    chunk.end = zone.LocalToUtc(NextDate(chunk.last), 0);
    chunk.track = std::make_unique<SkyTrack>(AlmanacTrack(chunk.start, chunk.end));
    chunk.apsides = FindApsides(*chunk.track, chunk.start, chunk.end);
    return chunk;
}

// The apsides found over one stretch of time, in time order, the chunks' and, at the ends of
// the range, those searched on tracks of their own where a full Moon looks past them.
class ApsisLedger {
public:
    // The apsides of [start, end), which begins where the stretch ends (or starts it).
    void Append(const JulianDate& start, const JulianDate& end, const std::vector<ApsisEvent>& apsides) {
        if (!start_) start_ = end_ = start;
        for (const ApsisEvent& apsis : apsides)
            if (DaysBetween(*end_, apsis.utc) >= 0) apsides_.push_back(apsis);
        if (DaysBetween(*end_, end) > 0) end_ = end;
    }
    // Every apsis of [from, to), searching what the stretch lacks.
    const std::vector<ApsisEvent>& Over(const JulianDate& from, const JulianDate& to) {
        const auto search = [](const JulianDate& a, const JulianDate& b) {
            return FindApsides(AlmanacTrack(a, b), a, b);
        };
        if (!start_) Append(from, from, {});
        if (DaysBetween(from, *start_) > 0) {
            std::vector<ApsisEvent> before = search(from, *start_);
            apsides_.insert(apsides_.begin(), before.begin(), before.end());
            start_ = from;
        }
        if (DaysBetween(*end_, to) > 0) Append(*end_, to, search(*end_, to));
        return apsides_;
    }

private:
    std::optional<JulianDate> start_, end_;
    std::vector<ApsisEvent> apsides_;
};

}  // namespace

bool ComputeAlmanacChunks(const Observer& observer, const ZoneRule& zone, const CivilDate& first, const CivilDate& last,
                          const std::function<void(std::vector<AlmanacDay>&&)>& onChunk,
                          const std::function<bool()>& stop, const LightRequest& light) {
    const Site site(observer);
    const double sampleStep = light.horizon && !light.horizon->Level() ? kProfileSampleStepDays : kDaySampleStepDays;
    // A season falls on a local date of its own year.
    std::vector<SeasonEvent> seasons;
    for (int year = first.year; year <= last.year; ++year)
        for (const SeasonEvent& season : FindSeasons(year)) seasons.push_back(season);
    // The day before the first, for the change of daylight on the first.
    std::optional<double> daylightBefore;
    {
        const UtcCalendar previous = ToCalendar(MidnightUtc(first.year, first.month, first.day).Plus(-0.5));
        const CivilDate before{previous.year, previous.month, previous.day};
        const JulianDate start = zone.LocalToUtc(before, 0), end = zone.LocalToUtc(first, 0);
        if (DaysBetween(start, end) > 0) {
            const SkyTrack track = AlmanacTrack(start, end);
            daylightBefore = SecondsAbove(DaySampling(track, site, start, end, sampleStep), kSunriseElevation);
        }
    }
    const JulianDate rangeEnd = zone.LocalToUtc(NextDate(last), 0);
    // The latest new Moon before the day's noon, for the Moon's age.
    std::optional<JulianDate> lastNewMoon;
    // Each chunk's apsides are found before the chunk ahead of it is reckoned: a supermoon is
    // judged by the apsides up to 16 days after it.
    ApsisLedger apsides;
    std::optional<ChunkSky> next;
    if (stop && stop()) return false;
    ChunkSky chunk = MakeChunkSky(zone, first, last);
    apsides.Append(chunk.start, chunk.end, chunk.apsides);
    std::vector<EclipseEntry> eclipses;
    std::optional<JulianDate> eclipsesUntil;
    while (true) {
        if (stop && stop()) return false;
        if (DateBefore(chunk.last, last)) {
            next = MakeChunkSky(zone, NextDate(chunk.last), last);
            apsides.Append(next->start, next->end, next->apsides);
        } else {
            next.reset();
        }
        const SkyTrack& track = *chunk.track;

        std::vector<AlmanacDay> days;
        for (CivilDate date = chunk.first; !DateBefore(chunk.last, date); date = NextDate(date)) {
            // A chunk cut short is dropped whole: its days would lack their eclipses.
            if (stop && stop()) return false;
            AlmanacDay day;
            day.date = date;
            day.start = zone.LocalToUtc(date, 0);
            day.end = zone.LocalToUtc(NextDate(date), 0);
            // A date the zone skipped (a move across the date line) has no row.
            if (DaysBetween(day.start, day.end) <= 0) continue;
            const JulianDate noon = zone.LocalToUtc(date, 720);
            day.utcOffsetSeconds = zone.OffsetSeconds(noon);
            const DaySampling sampling(track, site, day.start, day.end, sampleStep);
            day.events = FindDayEvents(sampling);
            day.light = ComputeDayLight(sampling, light, observer.longitude, day.events.Of(EventKind::SunTransit));
            if (daylightBefore) day.light.daylightChangeSeconds = day.light.daylightSeconds - *daylightBefore;
            daylightBefore = day.light.daylightSeconds;
            const SkyNode noonNode = track.At(noon);
            day.moonIllumination = Observe(noonNode, noon, site).moonIlluminatedFraction;
            day.quarters = FindQuarters(track, day.start, day.end);
            day.moonPhase = PhaseName(Elongation(noonNode), day.quarters);
            day.moon.noon = PlanMoon(noonNode, noon, site);
            if (!lastNewMoon) lastNewMoon = noon.Plus(-MoonAgeDays(noon));
            for (const QuarterEvent& quarter : day.quarters)
                if (quarter.quarter == Quarter::New && DaysBetween(quarter.utc, noon) >= 0) lastNewMoon = quarter.utc;
            day.moon.ageDays = DaysBetween(*lastNewMoon, noon);
            for (const QuarterEvent& quarter : day.quarters) {
                if (quarter.quarter == Quarter::New) lastNewMoon = quarter.utc;
                if (quarter.quarter != Quarter::Full) continue;
                const double distanceKm = Norm(track.At(quarter.utc).moon) * ERFA_DAU / 1000;
                const std::vector<ApsisEvent>& near = apsides.Over(quarter.utc.Plus(-kSupermoonReachDays),
                                                                   quarter.utc.Plus(kSupermoonReachDays));
                if (IsSupermoon(quarter.utc, distanceKm, near)) day.moon.supermoon = true;
            }
            for (const ApsisEvent& apsis : chunk.apsides)
                if (DaysBetween(day.start, apsis.utc) >= 0 && DaysBetween(apsis.utc, day.end) > 0)
                    day.moon.apsides.push_back(apsis);
            days.push_back(std::move(day));
        }
        // Eclipses go to the local day of their greatest: each searched once, a stretch at a time.
        while (!eclipsesUntil || DaysBetween(*eclipsesUntil, chunk.end) > 0) {
            const JulianDate from = eclipsesUntil ? *eclipsesUntil : chunk.start;
            JulianDate to = from.Plus(kEclipseSearchDays);
            if (DaysBetween(rangeEnd, to) > 0) to = rangeEnd;
            for (EclipseEntry& eclipse : FindEclipses(from, to, observer)) {
                // Over the observer's own horizon when one is given: an eclipse behind the hills is not seen.
                if (light.horizon && !light.horizon->Level()) SeeOverHorizon(eclipse, observer, *light.horizon);
                if (eclipse.Visible()) eclipses.push_back(std::move(eclipse));
            }
            eclipsesUntil = to;
        }
        for (EclipseEntry& eclipse : eclipses) {
            const auto day = std::find_if(days.begin(), days.end(), [&](const AlmanacDay& d) {
                return DaysBetween(d.start, eclipse.Greatest()) >= 0 && DaysBetween(eclipse.Greatest(), d.end) > 0;
            });
            if (day != days.end()) day->eclipses.push_back(eclipse);
        }
        eclipses.erase(std::remove_if(eclipses.begin(), eclipses.end(),
                                      [&](const EclipseEntry& e) { return DaysBetween(e.Greatest(), chunk.end) > 0; }),
                       eclipses.end());
        for (const SeasonEvent& season : seasons) {
            const auto day = std::find_if(days.begin(), days.end(), [&](const AlmanacDay& d) {
                return DaysBetween(d.start, season.utc) >= 0 && DaysBetween(season.utc, d.end) > 0;
            });
            if (day != days.end()) day->seasons.push_back(season);
        }
        if (!days.empty()) onChunk(std::move(days));
        if (!next) return true;
        chunk = std::move(*next);
    }
}

std::vector<AlmanacDay> ComputeAlmanac(const Observer& observer, const ZoneRule& zone, const CivilDate& first,
                                       const CivilDate& last, const LightRequest& light) {
    std::vector<AlmanacDay> days;
    ComputeAlmanacChunks(
        observer, zone, first, last,
        [&](std::vector<AlmanacDay>&& chunk) {
            for (AlmanacDay& day : chunk) days.push_back(std::move(day));
        },
        {}, light);
    return days;
}

}  // namespace quorva::ephemeris
