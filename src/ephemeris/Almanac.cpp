// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/Almanac.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "ephemeris/EclipseHorizon.h"

namespace quorva::ephemeris {

namespace {

constexpr double kQuarterSampleDays = 0.25;  // the elongation grows by at most 4° in this time
constexpr double kToleranceDays = 0.2 / 86400;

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
        case Quarter::New: return "New Moon";
        case Quarter::First: return "First Quarter";
        case Quarter::Full: return "Full Moon";
        case Quarter::Last: return "Last Quarter";
    }
    return "";
}

std::vector<QuarterEvent> FindQuarters(const SkyTrack& track, const JulianDate& start, const JulianDate& end) {
    std::vector<QuarterEvent> found;
    const double length = DaysBetween(start, end);
    const auto elongation = [&](double t) { return Elongation(track.At(start.Plus(t))); };
    double a = 0, ea = elongation(0);
    while (a < length) {
        const double b = std::fmin(a + kQuarterSampleDays, length);
        const double eb = elongation(b);
        const double unwrapped = ea + std::fmod(eb - ea + 360, 360.0);
        const double target = std::floor(unwrapped / 90) * 90;
        if (target > ea) {
            // Regula falsi on the signed distance from the quarter's elongation.
            const auto f = [&](double t) { return Signed(elongation(t) - target); };
            double lo = a, hi = b, flo = f(lo), fhi = f(hi);
            double t = lo;
            for (int i = 0; i < 100 && hi - lo > kToleranceDays; ++i) {
                t = (lo * fhi - hi * flo) / (fhi - flo);
                const double ft = f(t);
                if (ft == 0) break;
                if ((ft < 0) == (flo < 0)) {
                    lo = t;
                    flo = ft;
                    fhi /= 2;
                } else {
                    hi = t;
                    fhi = ft;
                    flo /= 2;
                }
                if (std::fabs(ft) < 1e-9) break;
            }
            const auto index = static_cast<int>(std::lround(target / 90)) % 4;
            found.push_back({static_cast<Quarter>(index), start.Plus(t)});
        }
        a = b;
        ea = eb;
    }
    return found;
}

std::string PhaseName(double elongation, const std::vector<QuarterEvent>& quartersOfDay) {
    if (!quartersOfDay.empty()) return QuarterName(quartersOfDay.front().quarter);
    if (elongation < 90) return "Waxing Crescent";
    if (elongation < 180) return "Waxing Gibbous";
    if (elongation < 270) return "Waning Gibbous";
    return "Waning Crescent";
}

bool ComputeAlmanacChunks(const Observer& observer, const ZoneRule& zone, const CivilDate& first, const CivilDate& last,
                          const std::function<void(std::vector<AlmanacDay>&&)>& onChunk,
                          const std::function<bool()>& stop, const LightRequest& light) {
    const Site site(observer);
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
            const SkyTrack track(start.Plus(-0.5), DaysBetween(start, end) + 1);
            daylightBefore = SecondsAbove(DaySampling(track, site, start, end), kSunriseElevation);
        }
    }
    // The latest new Moon before the day's noon, for the Moon's age.
    std::optional<JulianDate> lastNewMoon;
    CivilDate chunkFirst = first;
    while (!DateBefore(last, chunkFirst)) {
        CivilDate chunkLast = chunkFirst;
        for (int k = 1; k < kAlmanacChunkDays && DateBefore(chunkLast, last); ++k) chunkLast = NextDate(chunkLast);
        const JulianDate spanStart = zone.LocalToUtc(chunkFirst, 0);
        const JulianDate spanEnd = zone.LocalToUtc(NextDate(chunkLast), 0);
        if (stop && stop()) return false;
        // A step to spare on each side for the bracketing beyond the day's ends.
        const SkyTrack track(spanStart.Plus(-0.5), DaysBetween(spanStart, spanEnd) + 1);
        const std::vector<ApsisEvent> apsides = FindApsides(track, spanStart, spanEnd);

        std::vector<AlmanacDay> days;
        bool stopped = false;
        for (CivilDate date = chunkFirst; !DateBefore(chunkLast, date); date = NextDate(date)) {
            if (stop && stop()) {
                stopped = true;
                break;
            }
            AlmanacDay day;
            day.date = date;
            day.start = zone.LocalToUtc(date, 0);
            day.end = zone.LocalToUtc(NextDate(date), 0);
            // A date the zone skipped (a move across the date line) has no row.
            if (DaysBetween(day.start, day.end) <= 0) continue;
            const JulianDate noon = zone.LocalToUtc(date, 720);
            day.utcOffsetSeconds = zone.OffsetSeconds(noon);
            const DaySampling sampling(track, site, day.start, day.end);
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
                if (quarter.quarter == Quarter::Full && IsSupermoon(quarter.utc)) day.moon.supermoon = true;
            }
            for (const ApsisEvent& apsis : apsides)
                if (DaysBetween(day.start, apsis.utc) >= 0 && DaysBetween(apsis.utc, day.end) > 0)
                    day.moon.apsides.push_back(apsis);
            days.push_back(std::move(day));
        }
        // A chunk cut short is dropped whole: its days would lack their eclipses.
        if (stopped) return false;
        // Eclipses go to the local day of their greatest; a search per chunk finds each once.
        for (EclipseEntry& eclipse : FindEclipses(spanStart, spanEnd, observer)) {
            // Over the observer's own horizon when one is given: an eclipse behind the hills is not seen.
            if (light.horizon && !light.horizon->Level()) SeeOverHorizon(eclipse, observer, *light.horizon);
            if (!eclipse.Visible()) continue;
            const auto day = std::find_if(days.begin(), days.end(), [&](const AlmanacDay& d) {
                return DaysBetween(d.start, eclipse.Greatest()) >= 0 && DaysBetween(eclipse.Greatest(), d.end) > 0;
            });
            if (day != days.end()) day->eclipses.push_back(std::move(eclipse));
        }
        for (const SeasonEvent& season : seasons) {
            const auto day = std::find_if(days.begin(), days.end(), [&](const AlmanacDay& d) {
                return DaysBetween(d.start, season.utc) >= 0 && DaysBetween(season.utc, d.end) > 0;
            });
            if (day != days.end()) day->seasons.push_back(season);
        }
        if (!days.empty()) onChunk(std::move(days));
        chunkFirst = NextDate(chunkLast);
    }
    return true;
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
