// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A month of Moons: one disc per day in a calendar grid, the lit part from that day's precise
// illumination and bright-limb position angle as the observer sees the Moon at its transit
// (at local midnight on a day without one), celestial north up and east to the left.

#include <optional>
#include <string>
#include <vector>

#include "almanac/AlmanacTable.h"
#include "graphics/GraphicsServer.h"
#include "seams/Wording.h"

namespace quorva {

constexpr int kMoonCalendarWidth = 980, kMoonCalendarHeight = 760;

struct MoonCalendarDay {
    CivilDate date;
    int row = 0, column = 0;            // week from the top, weekday from the left
    double illumination = 0;            // 0 to 1
    double brightLimbAngle = 0;         // from north through east, degrees [0, 360)
    bool atTransit = false;             // seen at the Moon's transit, else at local midnight
    std::string seenAt;                 // local "HH:MM" of that moment
    std::vector<std::string> quarters;  // "Full Moon 02:08"
};

struct MoonCalendar {
    int year = 0, month = 0;
    int firstWeekday = 1;  // 1 Monday … 7 Sunday, the grid's first column
    int rows = 0;
    std::vector<MoonCalendarDay> days;
    ephemeris::Observer observer;  // and the zone: the place the title names
    std::string zoneLabel;
    std::string title;  // "Moons of March 2024, " and the place
};

// The month for the request's observer and zone (its range is not used).
MoonCalendar ComputeMoonCalendar(const AlmanacRequest& request, int year, int month, int firstWeekday);

// "Mon" … "Sun".
std::string WeekdayName(int weekday);

// The first day of the week of the user's locale (LC_ALL, LC_TIME or LANG, as the C library
// takes them), 1 Monday … 7 Sunday. The command line and the desktop both start their weeks
// here. Monday, as ISO 8601 has it, where the locale is not installed.
int LocaleFirstWeekday();
// The C library's rule: its week's first date weekStart (YYYYMMDD, _NL_TIME_WEEK_1STDAY) moved on
// by firstWeekday - 1 days (_NL_TIME_FIRST_WEEKDAY, 1 to 7); Monday for values out of range.
int FirstWeekdayFrom(unsigned weekStart, int firstWeekday);
// 1 Monday … 7 Sunday.
int WeekdayOf(const CivilDate& date);

// Where a day's disc lies on a picture of a size, surface units with y upward.
struct MoonDisc {
    double cx = 0, cy = 0, radius = 0;
};
MoonDisc MoonCalendarDisc(const MoonCalendar& calendar, const MoonCalendarDay& day, double width, double height);

// The lit part of a disc, as the share of a point: lit when its component toward the bright
// limb is at least −(2k − 1) times the half chord through it. The terminator of a sphere lit to
// the fraction k seen orthographically: the half ellipse of semi-axis |2k − 1| across (Meeus,
// Astronomical Algorithms, ch. 48); illumination 0 to 1, the angle in degrees from north
// through east, x and y in surface units.
bool MoonPointLit(const MoonDisc& disc, double illumination, double brightLimbAngle, double x, double y);

// The calendar's title in the wording's language.
std::string MoonCalendarTitle(const MoonCalendar& calendar, const Wording& wording);

// The picture; a window passes its wording, files keep the English. dark: the heading on
// black as well, for night mode.
Surface DrawMoonCalendar(const MoonCalendar& calendar, double width, double height,
                         const Wording& wording = EnglishWording(), bool dark = false);

}  // namespace quorva
