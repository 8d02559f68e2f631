// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/DayLight.h"

#include <algorithm>
#include <cmath>

#include "ephemeris/SkyEvents.h"
#include "ephemeris/SkyTime.h"

namespace quorva::ephemeris {

namespace {

// Turns the Sun's crossings on one sampled day into spans of light: windows within an altitude
// band, time spent above a level, and the equation of time. Crossings become edges in time order,
// and a sweep over them starts from the state of the sample at the day's start, so that state and
// the edges must rest on the same levels. All searches go through one DaySampling, which remembers
// altitudes already asked for. Where the request has an uneven horizon, a second set of windows
// also follows the Sun's crossings of that profile.
constexpr double kSecondsPerDay = 86400;

// What an instant changes: the Sun into or out of the band, or over or under the horizon;
// rising or setting then.
struct Edge {
    double days = 0;  // from the day's start
    enum class Kind { IntoBand, OutOfBand, OverHorizon, UnderHorizon } kind = Kind::IntoBand;
    // Kept apart from kind because the band can be entered and left in either direction.
    bool rising = false;
    JulianDate utc;
};

// The days serve the sorting; the event's own instant travels along, so a window's limits match
// the crossing exactly.
void AddEdges(std::vector<Edge>& edges, const DaySampling& day, const std::vector<SkyEvent>& events, Edge::Kind kind,
              bool rising) {
    for (const SkyEvent& e : events) edges.push_back({DaysBetween(day.Start(), e.utc), kind, rising, e.utc});
}

// Names a window by the Sun's direction at its two ends. In rising and out setting means the path
// turned over at the top, hence midday; the reverse is midnight. With one end unknown, the other
// decides alone.
WindowPart PartOf(std::optional<bool> entersRising, std::optional<bool> leavesRising) {
    if (entersRising && leavesRising) {
        if (*entersRising == *leavesRising) return *entersRising ? WindowPart::Morning : WindowPart::Evening;
        return *entersRising ? WindowPart::Midday : WindowPart::Midnight;
    }
    if (entersRising) return *entersRising ? WindowPart::Morning : WindowPart::Evening;
    if (leavesRising) return *leavesRising ? WindowPart::Morning : WindowPart::Evening;
    return WindowPart::AllDay;
}

}  // namespace

const char* WindowPartName(WindowPart part) {
    switch (part) {
        case WindowPart::Morning: return "morning";
        case WindowPart::Evening: return "evening";
        case WindowPart::Midday: return "midday";
        case WindowPart::Midnight: return "midnight";
        case WindowPart::AllDay: return "all day";
    }
    return "";
}

namespace {

// The windows while the Sun is in the band and, with a horizon, on the wanted side of it.
std::vector<LightWindow> WindowsOf(const DaySampling& day, const AltitudeBand& band, const Crossings* horizon,
                                   bool startsAbove, bool above) {
    // This reference survives the next call, which may add an entry to the store, because the
    // store is a deque.
    const Crossings& low = day.AltitudeCrossings(Body::Sun, band.low);
    const Crossings& high = day.AltitudeCrossings(Body::Sun, band.high);
    using Kind = Edge::Kind;
    std::vector<Edge> edges;
    // For a band from −4° to 6°, a rising Sun enters at −4° and leaves at 6°, then enters again at
    // 6° when setting and leaves at −4°. If it peaks at 3°, it enters rising and leaves setting:
    // one midday window.
    AddEdges(edges, day, low.rising, Kind::IntoBand, true);
    AddEdges(edges, day, low.setting, Kind::OutOfBand, false);
    AddEdges(edges, day, high.rising, Kind::OutOfBand, true);
    AddEdges(edges, day, high.setting, Kind::IntoBand, false);
    if (horizon) {
        AddEdges(edges, day, horizon->rising, Kind::OverHorizon, true);
        AddEdges(edges, day, horizon->setting, Kind::UnderHorizon, false);
    }
    std::stable_sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.days < b.days; });

    const double first = day.AtStart().sun;
    // Half-open, as in the crossing search, where a body exactly at a level already counts as
    // above it.
    bool inBand = first >= band.low && first < band.high;
    bool up = startsAbove;
    const auto inside = [&] { return inBand && (!horizon || up == above); };
    // A window open from the day's start has no entering edge, so entersRising stays empty and the
    // leaving edge alone names its part.
    bool open = inside();
    std::vector<LightWindow> windows;
    LightWindow window;
    std::optional<bool> entersRising;
    for (const Edge& edge : edges) {
        if (edge.kind == Kind::IntoBand || edge.kind == Kind::OutOfBand)
            inBand = edge.kind == Kind::IntoBand;
        else
            up = edge.kind == Kind::OverHorizon;
        // An edge changes only one of the two conditions. A window opens or closes only when their
        // combination changes, so entering the band on the unwanted side of the horizon starts
        // nothing until the horizon is crossed.
        const bool now = inside();
        if (now && !open) {
            window = LightWindow{edge.utc, std::nullopt, WindowPart::AllDay};
            entersRising = edge.rising;
        } else if (!now && open) {
            window.end = edge.utc;
            window.part = PartOf(entersRising, edge.rising);
            windows.push_back(window);
            window = LightWindow{};
            entersRising.reset();
        }
        open = now;
    }
    // Still open at the day's end: no edge sets the end, and without an entering edge either the
    // part is AllDay.
    if (open) {
        window.part = PartOf(entersRising, std::nullopt);
        windows.push_back(window);
    }
    return windows;
}

}  // namespace

std::vector<LightWindow> FindLightWindows(const DaySampling& day, const AltitudeBand& band) {
    return WindowsOf(day, band, nullptr, false, false);
}

std::vector<LightWindow> FindLightWindows(const DaySampling& day, const AltitudeBand& band, const Crossings& horizon,
                                          bool startsAbove, bool above) {
    return WindowsOf(day, band, &horizon, startsAbove, above);
}

double SecondsAbove(const DaySampling& day, double altitude) {
    const Crossings& crossings = day.AltitudeCrossings(Body::Sun, altitude);
    std::vector<std::pair<double, bool>> edges;  // days from the start, rising
    for (const SkyEvent& e : crossings.rising) edges.emplace_back(DaysBetween(day.Start(), e.utc), true);
    for (const SkyEvent& e : crossings.setting) edges.emplace_back(DaysBetween(day.Start(), e.utc), false);
    // At equal instants a setting sorts before a rising, since false comes before true.
    std::sort(edges.begin(), edges.end());
    bool above = day.AtStart().sun >= altitude;
    double since = 0, total = 0;
    for (const auto& [t, rising] : edges) {
        // An edge that agrees with the current state is skipped, so no span is counted twice.
        if (rising && !above) {
            since = t;
            above = true;
        } else if (!rising && above) {
            total += t - since;
            above = false;
        }
    }
    // The day's real length closes the last span: a 23-hour day spent wholly above gives 82800 s.
    if (above) total += day.LengthDays() - since;
    return total * kSecondsPerDay;
}

// Longitude is in degrees, east positive, at 240 s each. At 15° east with the transit at 11:04:00
// UT1, local mean time is 39840 + 3600 = 43440 s and the result −240 s: the Sun is behind the mean
// clock.
double EquationOfTimeSeconds(const JulianDate& transitUtc, double longitude) {
    // Mean solar time runs on the Earth's turn: UT1.
    const double localMean = ToCalendar(UtcToUt1(transitUtc)).seconds + longitude * 240;
    // Apparent noon at the transit; the difference folded into (−12 h, 12 h].
    double difference = std::fmod(kSecondsPerDay / 2 - localMean, kSecondsPerDay);
    // fmod keeps the sign of its first operand, so both folds are needed. At 180° with the transit
    // at 23:50 UT1 the remainder is −85800 s, which becomes 600 s.
    if (difference > kSecondsPerDay / 2) difference -= kSecondsPerDay;
    if (difference <= -kSecondsPerDay / 2) difference += kSecondsPerDay;
    return difference;
}

DayLight ComputeDayLight(const DaySampling& day, const LightRequest& request, double longitude,
                         const std::vector<SkyEvent>& sunTransits) {
    DayLight light;
    light.golden = FindLightWindows(day, request.golden);
    light.blue = FindLightWindows(day, request.blue);
    for (double altitude : request.sunAltitudes)
        light.altitudes.push_back({Body::Sun, altitude, day.AltitudeCrossings(Body::Sun, altitude)});
    for (double altitude : request.moonAltitudes)
        light.altitudes.push_back({Body::Moon, altitude, day.AltitudeCrossings(Body::Moon, altitude)});
    // Measured against the fixed sunrise altitude even when the request has a horizon profile.
    light.daylightSeconds = SecondsAbove(day, kSunriseElevation);
    if (request.horizon && !request.horizon->Level()) {
        const Horizon& horizon = *request.horizon;
        const auto sunAbove = [&](const DaySample& s) {
            return s.sun - horizon.TouchingAltitude(s.sunAzimuth, kSunSemidiameter);
        };
        VisibleRiseSet visible;
        visible.sun = day.CrossingsOf(Body::Sun, sunAbove);
        visible.moon = day.CrossingsOf(Body::Moon, [&](const DaySample& s) {
            return s.moon - horizon.TouchingAltitude(s.moonAzimuth, s.moonSemidiameter);
        });
        // Uses the same measure as the crossings in visible.sun, so the starting side fits the
        // first edge of the sweep.
        const bool startsAbove = sunAbove(day.AtStart()) >= 0;
        // Golden windows are kept while the Sun is over the profile, blue ones while it is under
        // it.
        visible.golden = FindLightWindows(day, request.golden, visible.sun, startsAbove, true);
        visible.blue = FindLightWindows(day, request.blue, visible.sun, startsAbove, false);
        light.visible = std::move(visible);
    }
    // A day without an upper transit leaves the field at its default; with several, the first
    // counts.
    if (!sunTransits.empty()) light.equationOfTimeSeconds = EquationOfTimeSeconds(sunTransits.front().utc, longitude);
    return light;
}

}  // namespace quorva::ephemeris
