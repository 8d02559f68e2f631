// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A day's sky as a picture: the altitudes of the Sun and the Moon against local time over the
// bands of day, twilight and night, their azimuths in a panel below, the rises, sets and
// transits marked with their times. Drawn as a surface of the graphics layer.

#include <optional>
#include <string>
#include <vector>

#include "almanac/AlmanacTable.h"
#include "graphics/GraphicsServer.h"
#include "ephemeris/Almanac.h"

namespace quorva {

constexpr double kDaySampleMinutes = 4;
constexpr int kDayPictureWidth = 1000, kDayPictureHeight = 640;

struct DaySample {
    double hours = 0;                                                           // since the local day's start
    double sunAltitude = 0, sunAzimuth = 0, moonAltitude = 0, moonAzimuth = 0;  // degrees, apparent
    double sunHorizon = 0;  // the observer's horizon under the Sun (its azimuth), apparent, degrees
};

struct DayMark {
    bool moon = false;
    ephemeris::EventKind kind = ephemeris::EventKind::Sunrise;
    double hours = 0, altitude = 0;
    std::string clock;  // local "HH:MM"
};

struct DaySky {
    ephemeris::AlmanacDay day;
    // The golden and the blue hours (the Sun's centre −4° to +6°, −6° to −4°, geometric), hours
    // since the day's start, cut to the day.
    std::vector<std::pair<double, double>> golden, blue;
    double lengthHours = 24;         // 23 or 25 on a change of daylight saving
    std::vector<DaySample> samples;  // every kDaySampleMinutes and at every event
    std::vector<DayMark> marks;      // rise, set and transit of both bodies
    DayStrip strip;
    std::vector<std::pair<double, std::string>> hourTicks;  // hours, local clock "HH"
    ephemeris::Observer observer;                           // and the zone: the place the title names
    std::string zoneLabel;
    std::string title;        // as files have it
    bool ownHorizon = false;  // a horizon that is not level: sunHorizon is drawn
};

// The samples from the precise engine, interpolated between its nodes as the events are:
// altitudes apparent (refracted) and azimuths from north through east, degrees, against local
// hours; their accuracy the track's (SkyTrack: well under an arcsecond of the full theory).
// With a horizon that is not level, its apparent altitude under the Sun at each sample.
DaySky ComputeDaySky(const ephemeris::AlmanacDay& day, const AlmanacRequest& request,
                     const ephemeris::Horizon* horizon = nullptr);

// The colours a picture is drawn in: for the screen's light windows, for paper (light bands that
// keep apart in grey, the Moon dashed) and for a dark palette (and night mode, which shows the
// dark one by brightness).
enum class DayPalette { Screen, Print, Dark };

// Where things go on a picture of a size, surface units with y upward.
struct DayPictureLayout {
    double width = 0, height = 0, lengthHours = 24;
    double textHeight = 12;
    SurfaceRect plot, azimuthPanel;
    SurfaceRect lightStrip;  // the golden and blue hours, over the plot
    SurfaceRect legend;      // two rows under the hours
    double X(double hours) const { return plot.x + hours / lengthHours * plot.width; }
    double Y(double altitude) const { return plot.y + (altitude + 90) / 180 * plot.height; }
    double AzimuthY(double azimuth) const { return azimuthPanel.y + azimuth / 360 * azimuthPanel.height; }
    // Hours at a surface x, clamped to the day.
    double HoursAt(double x) const;
};
DayPictureLayout LayOutDayPicture(double width, double height, double lengthHours);

// The picture; a line at now when it falls in the day. The sky behind the curves is a gradient
// from night to day that follows the Sun's altitude and steps at each twilight's edge; the
// ground below the horizon is the same gradient darkened. The marks' times stand clear of the
// curves, of the marks and of each other, with a leader line where one had to move away.
Surface DrawDayPicture(const DaySky& sky, double width, double height, std::optional<JulianDate> now,
                       DayPalette palette = DayPalette::Screen, const Wording& wording = EnglishWording());
// The picture's title in the wording's language.
std::string DayPictureTitle(const DaySky& sky, const Wording& wording);

// SkyReadoutText at that moment: the clock, the phase of the day, both bodies' places and the
// Moon's planning values, in the wording's language.
std::string DayReadout(const DaySky& sky, const AlmanacRequest& request, double hours,
                       const Wording& wording = EnglishWording());

}  // namespace quorva
