// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A year at a glance as a picture: the year's days from left to right and the local clock from
// midnight at the bottom to midnight at the top; the Sun's bands of each day (night, the three
// twilights, blue and golden hour, day) as they fall on the clock, so a change of daylight
// saving shows as a step on its day; the sunrise and sunset curves labelled at each month's
// first day (and the visible ones over the observer's horizon when it is not level); the Moon's
// hours above the horizon as a light hatch; the equinoxes and solstices marked; the zone named.
// Drawn as a surface of the graphics layer.

#include <optional>
#include <string>
#include <vector>

#include "clock/ZoneRule.h"
#include "ephemeris/Almanac.h"
#include "graphics/GraphicsServer.h"
#include "places/Places.h"

namespace quorva {

constexpr int kYearPictureWidth = 1200, kYearPictureHeight = 760;

// The Sun's band, by its centre's geometric altitude: golden hour and blue hour as the request
// defines them, taking precedence in that order; else day from −50′ up, then civil, nautical
// and astronomical twilight down to −6°, −12°, −18°, and night below.
enum class YearBand { Night, Astronomical, Nautical, Civil, Blue, Golden, Day };
constexpr int kYearBandCount = 7;
// "night", "astronomical twilight", "nautical twilight", "civil twilight", "blue hour",
// "golden hour", "day".
const char* YearBandName(YearBand band);
YearBand YearBandOf(double altitude, const ephemeris::LightRequest& light);

// A stretch of a day on the local clock, hours from its midnight, 0 to 24.
struct ClockSpan {
    double from = 0, to = 0;
};
struct YearBandSpan {
    double from = 0, to = 0;  // local clock hours
    YearBand band = YearBand::Night;
};

struct YearDay {
    CivilDate date;
    int utcOffsetSeconds = 0;              // at local noon
    std::vector<YearBandSpan> bands;       // in clock order, covering 0 to 24
    std::vector<ClockSpan> moonUp;         // the Moon above the horizon
    std::optional<double> sunrise, sunset;  // local clock hours, the day's first of each
    std::optional<double> visibleSunrise, visibleSunset;  // over the observer's own horizon
    double daylightSeconds = 0;
};

// An equinox or solstice: its day, clock hours and "March equinox 20 Mar. 10:24".
struct YearSeason {
    int dayIndex = 0;
    double hours = 0;
    std::string name, label;
};

// A day whose noon keeps another offset than the day before's.
struct YearClockChange {
    int dayIndex = 0;
    int fromOffsetSeconds = 0, toOffsetSeconds = 0;
    std::string label;  // "clocks +1 h on 14 Mar."
};

struct YearSky {
    int year = 0;
    std::vector<YearDay> days;
    std::vector<YearSeason> seasons;
    std::vector<YearClockChange> clockChanges;
    bool visibleTimes = false;  // the horizon is not level: the visible rise and set are drawn
    std::string title;          // the place and the zone
    std::string conventions;    // the definitions of the bands and of the curves
};

// The almanac's light request with the golden and blue hours' edges among its Sun altitudes,
// so that the year's days computed with it carry every band's edges.
ephemeris::LightRequest YearLightRequest(const ephemeris::LightRequest& light);

// days: the year's almanac days in order, computed with YearLightRequest(light); zone the
// clock they are shown on. The Sun's altitude at a day's start is computed (observer) only for
// a day without any crossing of a band's edge.
YearSky ComputeYearSky(const std::vector<ephemeris::AlmanacDay>& days, const ZoneRule& zone,
                       const ephemeris::LightRequest& light, const ephemeris::Observer& observer, std::string title);

// "2027 at New York, New York, United States: 40.7128N 74.0060W, height 0 m, zone
// America/New_York", the place's name only when the position is a named place's.
std::string YearPictureTitle(int year, const ephemeris::Observer& observer, const std::string& zoneLabel,
                             const std::optional<Place>& place);

// Where things go on a picture of a size, surface units with y upward.
struct YearPictureLayout {
    double width = 0, height = 0, textHeight = 10;
    int dayCount = 365;
    SurfaceRect plot;
    // The left edge of a day's column (fractional days from the first's left edge).
    double X(double dayIndex) const { return plot.x + dayIndex / dayCount * plot.width; }
    // Local clock hours, 0 at the bottom and 24 at the top.
    double Y(double hours) const { return plot.y + hours / 24 * plot.height; }
    // The day under a surface x, or nothing outside the plot.
    std::optional<int> DayAt(double x) const;
    // Clock hours at a surface y, clamped to the day.
    double HoursAt(double y) const;
};
YearPictureLayout LayOutYearPicture(double width, double height, int dayCount);

Surface DrawYearPicture(const YearSky& sky, double width, double height);

// "14 Mar. 2027 07:10, golden hour; sunrise 07:10, sunset 19:02, daylight 11 h 52 min": what
// the picture shows at a day and clock hours.
std::string YearReadout(const YearSky& sky, int dayIndex, double hours);

}  // namespace quorva
