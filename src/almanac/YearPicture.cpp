// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/YearPicture.h"

#include <algorithm>
#include <cmath>

#include "almanac/AlmanacOutput.h"
#include "almanac/LightOutput.h"
#include "almanac/YearTable.h"
#include "graphics/DrawList.h"
#include "output/TimeTexts.h"

namespace quorva {

namespace {

using ephemeris::EventKind;

// Turns a year of almanac days into a picture in two stages, joined by a YearSky. The first
// reduces each day to spans and hours on the local clock, cutting the day into light bands at the
// Sun's crossings and collecting seasons and clock changes by day index. The second lays out a
// plot and appends drawing operations to one list, where later ones cover earlier ones, so the
// order of the drawing steps matters. The readout describes a point from the same YearSky, and the
// layout's inverse functions turn surface positions into the day and hours it takes.
constexpr int kBlack = 0, kGreen = 2, kRed = 4, kMagenta = 5, kDarkGrey = 8, kWhite = 15;
// By YearBand, night to day: dark to light, golden hour in yellow.
constexpr int kBandColours[kYearBandCount] = {0, 8, 1, 3, 9, 14, 15};
// The Moon's hatch, in the day picture's colour for the Moon: light magenta shows on every band.
constexpr int kMoonColour = 13;
constexpr int kSeasonColour = kGreen;
// YearBandOf counts a level as part of the band above it, so a crossing has to be tested a little
// to either side of its level. The nudge must stay smaller than the distance between two distinct
// edges, or it would land in the wrong band.
constexpr double kEdge = 1e-7;  // degrees: just above or below an edge

// The crossings of a band's edge: the level, degrees, and the instants upward and downward.
struct Edge {
    double level;
    const std::vector<ephemeris::SkyEvent>* rising;
    const std::vector<ephemeris::SkyEvent>* setting;
};

// The local clock hours of an instant on the day, 0 to 24.
double ClockHours(const JulianDate& utc, const CivilDate& date, const ZoneRule& zone) {
    const LocalTime local = ToLocal(utc, zone);
    if (local.date == date) return std::clamp(local.seconds / 3600, 0.0, 24.0);
    const bool before = std::make_tuple(local.date.year, local.date.month, local.date.day) <
                        std::make_tuple(date.year, date.month, date.day);
    // Only an instant on another date gets here, so comparing year, month and day in that order
    // decides between the two ends of the day.
    return before ? 0 : 24;
}

// Takes the front of the list as the day's first event, so the list must be in time order. An
// empty list gives no value, which later breaks the curve, leaves out the label and reads as
// "none".
std::optional<double> FirstHours(const std::vector<ephemeris::SkyEvent>& events, const CivilDate& date,
                                 const ZoneRule& zone) {
    if (events.empty()) return std::nullopt;
    return ClockHours(events.front().utc, date, zone);
}

std::string DayText(const CivilDate& date) { return std::to_string(date.day) + " " + YearMonthName(date.month); }

std::string ClockOf(double hours) { return ClockText(hours * 60); }

// Collects the crossings of the band edges as changes, sorts them, and walks through them while
// tracking the current band. The spans returned join end to end from 0 to 24. The day must have
// been computed with the request from YearLightRequest, or the golden and blue edges have no
// crossings here and those bands are missed or misplaced.
std::vector<YearBandSpan> BandsOf(const ephemeris::AlmanacDay& day, const ZoneRule& zone,
                                  const ephemeris::LightRequest& light, const ephemeris::Observer& observer) {
    std::vector<Edge> edges = {
        {ephemeris::kAstronomicalElevation, &day.events.Of(EventKind::AstronomicalDawn),
         &day.events.Of(EventKind::AstronomicalDusk)},
        {ephemeris::kNauticalElevation, &day.events.Of(EventKind::NauticalDawn),
         &day.events.Of(EventKind::NauticalDusk)},
        {ephemeris::kCivilElevation, &day.events.Of(EventKind::CivilDawn), &day.events.Of(EventKind::CivilDusk)},
        {ephemeris::kSunriseElevation, &day.events.Of(EventKind::Sunrise), &day.events.Of(EventKind::Sunset)},
    };
    // All requested Sun altitudes are added, including those that bound no band. They do no harm:
    // a crossing at 30 degrees has the same band on both sides under a golden hour that ends at 6,
    // and the loop below skips it.
    for (const ephemeris::AltitudeEvents& a : day.light.altitudes)
        if (a.body == ephemeris::Body::Sun) edges.push_back({a.altitude, &a.crossings.rising, &a.crossings.setting});
    struct Change {
        double days;
        double level;
        bool rising;
    };
    std::vector<Change> changes;
    for (const Edge& edge : edges) {
        for (const ephemeris::SkyEvent& e : *edge.rising) changes.push_back({DaysBetween(day.start, e.utc), edge.level, true});
        for (const ephemeris::SkyEvent& e : *edge.setting)
            changes.push_back({DaysBetween(day.start, e.utc), edge.level, false});
    }
    // The sort uses time elapsed since the day's start, not the clock reading, because a clock set
    // back shows the same hour twice and would mix up the order of the crossings.
    std::stable_sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) { return a.days < b.days; });
    // Before the first crossing the Sun stands on the far side of its level, and no edge lies
    // between; without any, its altitude at the day's start tells.
    YearBand band = changes.empty()
                        ? YearBandOf(ephemeris::ComputeSky(day.start, observer).sun.airlessElevation, light)
                        : YearBandOf(changes.front().level + (changes.front().rising ? -kEdge : kEdge), light);
    std::vector<YearBandSpan> spans;
    double from = 0;
    for (const Change& c : changes) {
        // A clock that steps back repeats an hour: the bands go on from where they were.
        const double hours = std::max(from, ClockHours(day.start.Plus(c.days), day.date, zone));
        const YearBand after = YearBandOf(c.level + (c.rising ? kEdge : -kEdge), light);
        // Also covers a level listed twice, such as a requested altitude equal to a twilight's:
        // the first of the two changes switches the band and the second finds it already current.
        if (after == band) continue;
        // Two crossings at the same clock hour would leave an empty span between them, so the band
        // in between is dropped while the walk still moves on to the new one.
        if (hours > from) spans.push_back({from, hours, band});
        from = hours;
        band = after;
    }
    // The last band runs to midnight. With no change of band during the day, this is the single
    // span from 0 to 24.
    spans.push_back({from, 24, band});
    return spans;
}

// Pairs the day's moonrises and moonsets into spans, opening at midnight or closing at 24 where
// the partner falls on another day. A set at 6 and a rise at 20 give 0 to 6 and 20 to 24; a rise
// at 5 and a set at 17 give only 5 to 17.
std::vector<ClockSpan> MoonUpOf(const ephemeris::AlmanacDay& day, const ZoneRule& zone) {
    struct Crossing {
        double hours;
        bool rise;
    };
    std::vector<Crossing> crossings;
    for (const ephemeris::SkyEvent& e : day.events.Of(EventKind::Moonrise))
        crossings.push_back({ClockHours(e.utc, day.date, zone), true});
    for (const ephemeris::SkyEvent& e : day.events.Of(EventKind::Moonset))
        crossings.push_back({ClockHours(e.utc, day.date, zone), false});
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) { return a.hours < b.hours; });
    // If the first crossing is a set, the Moon must have been up since midnight. Without crossings
    // their order tells nothing, so the almanac's own note of a Moon that stays up decides.
    bool up = crossings.empty() ? day.events.moonAlways == ephemeris::Always::Up : !crossings.front().rise;
    std::vector<ClockSpan> spans;
    double since = 0;
    for (const Crossing& c : crossings) {
        // A span closes only at a set that follows a time above the horizon, and a set at the very
        // start of the day leaves no empty span.
        if (up && !c.rise && c.hours > since) spans.push_back({since, c.hours});
        if (c.rise) since = c.hours;
        up = c.rise;
    }
    if (up && since < 24) spans.push_back({since, 24});
    return spans;
}

// Writes a change of offset, not an offset from UTC: 3600 gives "+1 h", 5400 gives "+1:30 h", and
// -1800 gives "−0:30 h". The sign is taken from the seconds because the whole hours may be zero
// and would lose it.
std::string OffsetText(int seconds) {
    const int hours = std::abs(seconds) / 3600, minutes = std::abs(seconds) % 3600 / 60;
    std::string text = std::string(seconds < 0 ? "\xE2\x88\x92" : "+") + std::to_string(hours);
    if (minutes != 0) text += ":" + std::string(minutes < 10 ? "0" : "") + std::to_string(minutes);
    return text + " h";
}

using draw::Fill;
using draw::Line;

void Text(std::vector<DrawOp>& ops, const SurfaceRect& box, TextAlign align, int colour, const std::string& text,
          bool bold = false) {
    draw::Text(ops, box.x, box.y, box.width, box.height, align, colour, text, bold);
}

// A label on a white box.
void Label(std::vector<DrawOp>& ops, const SurfaceRect& box, const std::string& text) {
    Fill(ops, box, kWhite);
    Text(ops, box, TextAlign::Centre, kBlack, text);
}

// The curve of a clock hour through the days, broken where a day has none.
void DayCurve(std::vector<DrawOp>& ops, const YearPictureLayout& layout, const std::vector<std::optional<double>>& hours,
              int colour, double width, LinePattern pattern) {
    std::vector<double> xy;
    const auto flush = [&] {
        // Coordinates are stored flat as x, y pairs, so four numbers are the two points a line
        // needs. A single day between two breaks draws nothing.
        if (xy.size() >= 4) ops.emplace_back(PolylineOp{xy, colour, width, pattern});
        xy.clear();
    };
    for (std::size_t d = 0; d < hours.size(); ++d) {
        // A day without the event, or whose first one came after midnight from the evening
        // before, breaks the curve.
        if (!hours[d] || (d > 0 && hours[d - 1] && std::fabs(*hours[d] - *hours[d - 1]) > 6)) flush();
        if (!hours[d]) continue;
        xy.push_back(layout.X(static_cast<double>(d) + 0.5));
        xy.push_back(layout.Y(*hours[d]));
    }
    flush();
}

// A row of count labels within a span: each as wide as wished, or narrowed alike to share it.
double LabelWidth(std::size_t count, double wish, double span) {
    return count == 0 ? wish : std::min(wish, 0.97 * span / static_cast<double>(count));
}

// The left edges of a row of labels of LabelWidth, each centred on its x (in order) where it
// can be: kept within low to high and pushed apart where they would meet.
std::vector<double> RowLefts(const std::vector<double>& centres, double wish, double low, double high) {
    const double w = LabelWidth(centres.size(), wish, high - low);
    const double gap = 0.01 * w;
    std::vector<double> lefts;
    for (const double x : centres) lefts.push_back(std::max(x - w / 2, lefts.empty() ? low : lefts.back() + w + gap));
    // The index is unsigned, so it is tested before it is decremented; a condition of k >= 0 would
    // hold forever.
    for (std::size_t k = lefts.size(); k-- > 0;)
        lefts[k] = std::min(lefts[k], k + 1 < lefts.size() ? lefts[k + 1] - w - gap : high - w);
    return lefts;
}

}  // namespace

const char* YearBandName(YearBand band) {
    switch (band) {
        case YearBand::Night: return "night";
        case YearBand::Astronomical: return "astronomical twilight";
        case YearBand::Nautical: return "nautical twilight";
        case YearBand::Civil: return "civil twilight";
        case YearBand::Blue: return "blue hour";
        case YearBand::Golden: return "golden hour";
        case YearBand::Day: return "day";
    }
    return "";
}

// The order of the tests is the rule: golden, then blue, then the fixed levels from the top down.
// With a golden hour from -4 to 6 degrees, an altitude of 0 is golden although it is above the
// sunrise level. Ranges include their low end and leave out their high end, so adjoining bands
// share no altitude.
YearBand YearBandOf(double altitude, const ephemeris::LightRequest& light) {
    if (altitude >= light.golden.low && altitude < light.golden.high) return YearBand::Golden;
    if (altitude >= light.blue.low && altitude < light.blue.high) return YearBand::Blue;
    if (altitude >= ephemeris::kSunriseElevation) return YearBand::Day;
    if (altitude >= ephemeris::kCivilElevation) return YearBand::Civil;
    if (altitude >= ephemeris::kNauticalElevation) return YearBand::Nautical;
    if (altitude >= ephemeris::kAstronomicalElevation) return YearBand::Astronomical;
    return YearBand::Night;
}

// The search also sees levels added earlier in the loop, so where the blue hour ends exactly where
// the golden hour begins, that level is added once. The comparison is exact, and altitudes that
// differ slightly stay separate entries.
ephemeris::LightRequest YearLightRequest(const ephemeris::LightRequest& light) {
    ephemeris::LightRequest request = light;
    for (const double level : {light.golden.low, light.golden.high, light.blue.low, light.blue.high})
        if (std::find(request.sunAltitudes.begin(), request.sunAltitudes.end(), level) == request.sunAltitudes.end())
            request.sunAltitudes.push_back(level);
    return request;
}

// Builds one row per day in the order given, and the position in that order is the dayIndex that
// seasons and clock changes refer to. An empty list leaves the year at 0 and the lists empty, but
// the title and conventions are still set.
YearSky ComputeYearSky(const std::vector<ephemeris::AlmanacDay>& days, const ZoneRule& zone,
                       const ephemeris::LightRequest& light, const ephemeris::Observer& observer, std::string title) {
    YearSky sky;
    sky.title = std::move(title);
    sky.visibleTimes = light.horizon && !light.horizon->Level();
    if (!days.empty()) sky.year = days.front().date.year;
    for (const ephemeris::AlmanacDay& day : days) {
        YearDay row;
        row.date = day.date;
        row.utcOffsetSeconds = day.utcOffsetSeconds;
        row.bands = BandsOf(day, zone, light, observer);
        row.moonUp = MoonUpOf(day, zone);
        row.sunrise = FirstHours(day.events.Of(EventKind::Sunrise), day.date, zone);
        row.sunset = FirstHours(day.events.Of(EventKind::Sunset), day.date, zone);
        // Visible times exist only for days that carry them; otherwise both stay empty, which the
        // curves and the readout accept.
        if (day.light.visible) {
            row.visibleSunrise = FirstHours(day.light.visible->sun.rising, day.date, zone);
            row.visibleSunset = FirstHours(day.light.visible->sun.setting, day.date, zone);
        }
        row.daylightSeconds = day.light.daylightSeconds;
        // Read before the row is appended, so the current size is this day's own index.
        const int index = static_cast<int>(sky.days.size());
        for (const ephemeris::SeasonEvent& season : day.seasons) {
            const double hours = ClockHours(season.utc, day.date, zone);
            sky.seasons.push_back({index, hours, ephemeris::SeasonName(season.season),
                                   std::string(ephemeris::SeasonName(season.season)) + " " + DayText(day.date) + " " +
                                       LocalClockText(season.utc, zone)});
        }
        // At this point the back of the list is still the previous day, so the row must not be
        // appended any earlier. The first day has nothing to compare with and records no change.
        // Going from -18000 to -14400 seconds gives 3600 and the label "clocks +1 h on ...".
        if (!sky.days.empty() && sky.days.back().utcOffsetSeconds != day.utcOffsetSeconds) {
            const int from = sky.days.back().utcOffsetSeconds;
            sky.clockChanges.push_back({index, from, day.utcOffsetSeconds,
                                        "clocks " + OffsetText(day.utcOffsetSeconds - from) + " on " + DayText(day.date)});
        }
        sky.days.push_back(std::move(row));
    }
    sky.conventions = "Local clock. The Sun's centre, geometric altitude: golden hour " + AltitudeText(light.golden.low) +
                      "\xC2\xB0 to " + AltitudeText(light.golden.high) + "\xC2\xB0, blue hour " +
                      AltitudeText(light.blue.low) + "\xC2\xB0 to " + AltitudeText(light.blue.high) +
                      "\xC2\xB0, twilights to -6\xC2\xB0, -12\xC2\xB0, -18\xC2\xB0; sunrise and sunset of the upper "
                      "limb on the level horizon";
    if (sky.visibleTimes) sky.conventions += ", dashed: over the observer's horizon";
    return sky;
}

// Shortens the heading from ObserverHeading and, for a named place, rebuilds its beginning. This
// depends on the exact wording there, both the "; local times" it cuts at and the opening words.
std::string YearPictureTitle(int year, const ephemeris::Observer& observer, const std::string& zoneLabel,
                             const std::optional<Place>& place) {
    std::string heading = ObserverHeading(std::to_string(year), observer, zoneLabel, "minute");
    const std::size_t cut = heading.find("; local times");
    if (cut != std::string::npos) heading.erase(cut);
    if (!place) return heading;
    // Used only for its length: the heading is taken to open with the year and " for ", 9
    // characters for a four-digit year, and these make way for the year and the place's name.
    const std::string at = std::to_string(year) + " for ";
    return std::to_string(year) + " at " + PlaceLabel(*place) + ": " + heading.substr(at.size());
}

// The inverse of X. The right edge of the plot belongs to no day, and the clamp catches a quotient
// that rounds up to dayCount just inside it. In a plot 730 wide with 365 days, 3 units from the
// left is 1.5 and gives day 1.
std::optional<int> YearPictureLayout::DayAt(double x) const {
    if (x < plot.x || x >= plot.x + plot.width) return std::nullopt;
    return std::clamp(static_cast<int>((x - plot.x) / plot.width * dayCount), 0, dayCount - 1);
}

// The inverse of Y; unlike DayAt it answers outside the plot too, with midnight at the nearer end.
double YearPictureLayout::HoursAt(double y) const { return std::clamp((y - plot.y) / plot.height * 24, 0.0, 24.0); }

// All vertical distances are multiples of the text height, so the rows around the plot keep their
// proportions. At 1200 by 760 the text is 15.2 high, the side margins 54.72, the bottom 85.12 and
// the top 79.04, leaving a plot of 1090.56 by 595.84. The day count and the plot's sides are kept
// at 1 or more because other code divides by them.
YearPictureLayout LayOutYearPicture(double width, double height, int dayCount) {
    YearPictureLayout layout;
    layout.width = width;
    layout.height = height;
    layout.dayCount = std::max(1, dayCount);
    const double th = std::clamp(0.02 * height, 8.0, 20.0);
    layout.textHeight = th;
    const double left = std::max(3.6 * th, 0.02 * width), right = left;
    // Below: the month names, the clock changes and the legend; above: the title, the
    // conventions and the seasons' names.
    const double bottom = 5.6 * th, top = 5.2 * th;
    layout.plot = {left, bottom, std::max(1.0, width - left - right), std::max(1.0, height - top - bottom)};
    return layout;
}

// Paints from back to front: bands, Moon, grid, curves, season lines, clock labels and frame, then
// the rows above and below. Moving the bands later would hide what is now on top of them.
Surface DrawYearPicture(const YearSky& sky, double width, double height) {
    Surface surface = draw::NewSurface(width, height);
    std::vector<DrawOp>& ops = surface.ops;
    const int dayCount = static_cast<int>(sky.days.size());
    const YearPictureLayout layout = LayOutYearPicture(width, height, dayCount);
    const SurfaceRect& plot = layout.plot;
    const double th = layout.textHeight;
    const double column = plot.width / std::max(1, dayCount);
    const double lineWidth = std::max(1.2, width / 900);

    Fill(ops, {0, 0, width, height}, kWhite);
    // Filled while the bands are painted and read by the legend at the end, so that bands which do
    // not occur this year get no entry.
    bool used[kYearBandCount] = {};
    for (int d = 0; d < dayCount; ++d) {
        // A hair wider than the column, so that no seam shows between days.
        const double x = layout.X(d);
        for (const YearBandSpan& span : sky.days[static_cast<std::size_t>(d)].bands) {
            // Y grows upward, so the later hour is the higher edge and the difference gives a
            // positive height.
            Fill(ops, {x, layout.Y(span.from), column + 0.02 * column, layout.Y(span.to) - layout.Y(span.from)},
                 kBandColours[static_cast<int>(span.band)]);
            used[static_cast<int>(span.band)] = true;
        }
    }
    // The Moon as a hatch: a thin stroke down the middle of each day's column.
    const double hatch = std::max(0.5, 0.25 * column);
    for (int d = 0; d < dayCount; ++d) {
        const double x = layout.X(d + 0.5);
        for (const ClockSpan& span : sky.days[static_cast<std::size_t>(d)].moonUp)
            Line(ops, x, layout.Y(span.from), x, layout.Y(span.to), kMoonColour, hatch);
    }

    // Hours up both sides, as often as the height allows.
    int step = 12;
    // Runs from coarse to fine, and the last step with enough room for its labels wins. At a
    // height of 760 an hour is 24.83 high against the 24.32 needed, so the step is 1; at 380 an
    // hour is 12.23 against 12.8, so it is 2. Every candidate divides 24, so the top label is
    // always reached.
    for (const int s : {12, 6, 4, 3, 2, 1})
        if (plot.height / 24 * s >= 1.6 * th) step = s;
    for (int h = 0; h <= 24; h += step) {
        const double y = layout.Y(h);
        if (h != 0 && h != 24) Line(ops, plot.x, y, plot.x + plot.width, y, kDarkGrey, 1, LinePattern::Dotted);
        const std::string label = (h < 10 ? "0" : "") + std::to_string(h) + ":00";
        Text(ops, {0, y - th / 2, plot.x - 0.3 * th, th}, TextAlign::Right, kBlack, label);
        Text(ops, {plot.x + plot.width + 0.3 * th, y - th / 2, width - plot.x - plot.width - 0.3 * th, th},
             TextAlign::Left, kBlack, label);
    }

    // Months: a tick at each start, the name in the middle.
    const double monthRow = plot.y - 1.3 * th;
    for (int d = 0; d < dayCount; ++d) {
        const CivilDate& date = sky.days[static_cast<std::size_t>(d)].date;
        // A month is marked only from its first day, so a list that begins in the middle of a
        // month shows no name for that part.
        if (date.day != 1) continue;
        const double x = layout.X(d);
        Line(ops, x, plot.y - 0.3 * th, x, plot.y, kBlack, 1);
        Line(ops, x, plot.y + plot.height, x, plot.y + plot.height + 0.3 * th, kBlack, 1);
        // Counts the days of this month that are present, so the name is centred over what is
        // drawn even if the list ends early.
        int length = 1;
        while (d + length < dayCount && sky.days[static_cast<std::size_t>(d + length)].date.month == date.month) ++length;
        Text(ops, {x + 0.5, monthRow, length * column - 1, th}, TextAlign::Centre, kBlack, YearMonthName(date.month));
    }

    // Sunrise and sunset, official and visible.
    std::vector<std::optional<double>> rise, set, visibleRise, visibleSet;
    for (const YearDay& day : sky.days) {
        rise.push_back(day.sunrise);
        set.push_back(day.sunset);
        visibleRise.push_back(day.visibleSunrise);
        visibleSet.push_back(day.visibleSunset);
    }
    DayCurve(ops, layout, rise, kRed, lineWidth, LinePattern::Solid);
    DayCurve(ops, layout, set, kRed, lineWidth, LinePattern::Solid);
    if (sky.visibleTimes) {
        DayCurve(ops, layout, visibleRise, kMagenta, lineWidth, LinePattern::Dashed);
        DayCurve(ops, layout, visibleSet, kMagenta, lineWidth, LinePattern::Dashed);
    }

    // The equinoxes and solstices: a dashed line down their day, a dot at their hour.
    for (const YearSeason& season : sky.seasons) {
        const double x = layout.X(season.dayIndex + 0.5);
        Line(ops, x, plot.y, x, plot.y + plot.height, kSeasonColour, lineWidth, LinePattern::Dashed);
        ops.emplace_back(EllipseOp{x, layout.Y(season.hours), 0.3 * th, 0.3 * th, kSeasonColour, kBlack});
    }

    // The curves' clocks on each month's first day: sunrise below its curve, sunset above its,
    // so the two never meet; each kept inside the plot.
    const double labelWidth = std::min(3.2 * th, 28 * column);
    // Takes the label's middle as x but its lower edge as y, which is why the sunrise label below
    // subtracts a full text height besides the gap and the sunset label does not.
    const auto place = [&](double x, double y) {
        return SurfaceRect{std::clamp(x - labelWidth / 2, plot.x + 1, plot.x + plot.width - labelWidth - 1),
                           std::clamp(y, plot.y + 1, plot.y + plot.height - th - 1), labelWidth, th};
    };
    for (int d = 0; d < dayCount; ++d) {
        const YearDay& day = sky.days[static_cast<std::size_t>(d)];
        if (day.date.day != 1) continue;
        const double x = layout.X(d + 0.5);
        if (day.sunrise) Label(ops, place(x, layout.Y(*day.sunrise) - 0.35 * th - th), ClockOf(*day.sunrise));
        if (day.sunset) Label(ops, place(x, layout.Y(*day.sunset) + 0.35 * th), ClockOf(*day.sunset));
    }

    // Frame.
    Line(ops, plot.x, plot.y, plot.x + plot.width, plot.y, kBlack, 1);
    Line(ops, plot.x, plot.y + plot.height, plot.x + plot.width, plot.y + plot.height, kBlack, 1);
    Line(ops, plot.x, plot.y, plot.x, plot.y + plot.height, kBlack, 1);
    Line(ops, plot.x + plot.width, plot.y, plot.x + plot.width, plot.y + plot.height, kBlack, 1);

    // Above the plot: the seasons' names over their days.
    const double seasonRow = plot.y + plot.height + 0.65 * th;
    std::vector<double> centres;
    for (const YearSeason& season : sky.seasons) centres.push_back(layout.X(season.dayIndex + 0.5));
    // RowLefts works out the label width by itself. The call to LabelWidth that follows must use
    // the same count, wish and span, or the boxes would not fit the left edges. The same holds for
    // the clock changes further down.
    const std::vector<double> seasonLefts = RowLefts(centres, 16 * th, plot.x, plot.x + plot.width);
    const double seasonWidth = LabelWidth(centres.size(), 16 * th, plot.width);
    for (std::size_t k = 0; k < sky.seasons.size(); ++k)
        Text(ops, {seasonLefts[k], seasonRow, seasonWidth, th}, TextAlign::Centre, kBlack, sky.seasons[k].label);
    Text(ops, {plot.x, height - 1.7 * th, plot.width, 1.4 * th}, TextAlign::Left, kBlack, sky.title, true);
    Text(ops, {plot.x, height - 3.1 * th, plot.width, 1.0 * th}, TextAlign::Left, kBlack, sky.conventions);

    // Below the months: the clock changes under their days.
    const double changeRow = monthRow - 1.3 * th;
    centres.clear();
    // A change is marked at the left edge of its column, the boundary between the days with the
    // old and the new offset, where the bands show their step. Seasons use the middle of the day
    // instead.
    for (const YearClockChange& change : sky.clockChanges) centres.push_back(layout.X(change.dayIndex));
    const std::vector<double> changeLefts = RowLefts(centres, 14 * th, 0, width);
    const double changeWidth = LabelWidth(centres.size(), 14 * th, width);
    for (std::size_t k = 0; k < sky.clockChanges.size(); ++k) {
        Line(ops, centres[k], plot.y, centres[k], changeRow + th, kRed, 1);
        Fill(ops, {changeLefts[k], changeRow, changeWidth, th}, kWhite);
        Text(ops, {changeLefts[k], changeRow, changeWidth, th}, TextAlign::Centre, kRed, sky.clockChanges[k].label);
    }

    // The legend: the bands seen this year, the Moon, the curves, the seasons.
    struct Entry {
        int colour;
        bool line;
        std::string text;
    };
    std::vector<Entry> legend;
    for (int b = 0; b < kYearBandCount; ++b)
        if (used[b]) legend.push_back({kBandColours[b], false, YearBandName(static_cast<YearBand>(b))});
    legend.push_back({kMoonColour, true, "Moon above the horizon"});
    legend.push_back({kRed, true, "sunrise, sunset"});
    if (sky.visibleTimes) legend.push_back({kMagenta, true, "visible rise, set"});
    if (!sky.seasons.empty()) legend.push_back({kSeasonColour, true, "equinox, solstice"});
    // Each entry as wide as its text would be in a typical face, all narrowed alike when the
    // row is short; the text shrinks to its box where the face is wider.
    const double swatchWidth = 1.6 * th, gap = 0.3 * th;
    std::vector<double> widths;
    double total = 0;
    for (const Entry& entry : legend) {
        // In text heights, an entry is 1.6 for the swatch, 0.3 for the gap, 0.45 per character and
        // 1.2 of space after it. "night" with 5 characters comes to 5.35, or about 81 units at a
        // text height of 15.2.
        widths.push_back(swatchWidth + gap + 0.45 * th * static_cast<double>(entry.text.size()) + 1.2 * th);
        total += widths.back();
    }
    // Only ever narrows the row. The total cannot be zero, since the Moon and the sunrise entries
    // are added regardless of the data.
    const double scale = std::min(1.0, plot.width / total);
    const double legendY = 0.4 * th;
    double x = plot.x;
    for (std::size_t k = 0; k < legend.size(); ++k) {
        const double cell = widths[k] * scale;
        const double swatch = std::min(swatchWidth, 0.3 * cell);
        if (legend[k].line) {
            // Line samples lie on the night colour, so that light ones such as the Moon's stand
            // out from the white page.
            Fill(ops, {x, legendY, swatch, th}, kBandColours[0]);
            Line(ops, x, legendY + th / 2, x + swatch, legendY + th / 2, legend[k].colour, std::max(2.0, 0.25 * th));
        } else {
            Fill(ops, {x, legendY, swatch, th}, legend[k].colour);
        }
        // The outline is needed for the day band, whose swatch is as white as the background.
        Line(ops, x, legendY, x + swatch, legendY, kBlack, 1);
        Line(ops, x, legendY + th, x + swatch, legendY + th, kBlack, 1);
        Line(ops, x, legendY, x, legendY + th, kBlack, 1);
        Line(ops, x + swatch, legendY, x + swatch, legendY + th, kBlack, 1);
        Text(ops, {x + swatch + gap, legendY, cell - swatch - gap - 0.6 * th * scale, th}, TextAlign::Left, kBlack,
             legend[k].text);
        x += cell;
    }
    return surface;
}

// An index outside the year gives an empty text, so a caller can pass one without checking it
// first.
std::string YearReadout(const YearSky& sky, int dayIndex, double hours) {
    if (dayIndex < 0 || dayIndex >= static_cast<int>(sky.days.size())) return {};
    const YearDay& day = sky.days[static_cast<std::size_t>(dayIndex)];
    std::string band;
    // Both ends of a span count, and the loop does not stop at a match, so on a shared edge the
    // later band is named. With night to 6 and twilight from 6, the hour 6 reads as twilight.
    for (const YearBandSpan& span : day.bands)
        if (hours >= span.from && hours <= span.to) band = YearBandName(span.band);
    std::string text = DayText(day.date) + " " + std::to_string(day.date.year) + " " + ClockOf(hours) + ", " + band;
    for (const ClockSpan& span : day.moonUp)
        if (hours >= span.from && hours <= span.to) text += ", Moon up";
    text += "; sunrise " + (day.sunrise ? ClockOf(*day.sunrise) : std::string("none"));
    text += ", sunset " + (day.sunset ? ClockOf(*day.sunset) : std::string("none"));
    if (sky.visibleTimes) {
        text += " (visible " + (day.visibleSunrise ? ClockOf(*day.visibleSunrise) : std::string("none")) + ", " +
                (day.visibleSunset ? ClockOf(*day.visibleSunset) : std::string("none")) + ")";
    }
    return text + ", daylight " + DaylightText(day.daylightSeconds, std::nullopt);
}

}  // namespace quorva
