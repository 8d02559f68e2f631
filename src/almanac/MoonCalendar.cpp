// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/MoonCalendar.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "graphics/DrawList.h"
#include "output/TimeTexts.h"
#include "ephemeris/SkyEvents.h"

namespace quorva {

namespace {

constexpr double kDegToRad = 0.017453292519943295;
constexpr int kBlack = 0, kDarkGrey = 8, kLightGrey = 7, kWhite = 15, kYellow = 14;
constexpr double kScanStep = 0.5;  // surface units between scan lines of the lit part
// Each line taller than a pixel and the step together, so every pixel row of the lit part lies
// wholly inside one line and smoothing leaves no seams.
constexpr double kScanOverlap = 1.6;

struct Grid {
    double top, cellWidth, cellHeight, header;
};

Grid GridOf(const MoonCalendar& calendar, double width, double height) {
    const double header = std::max(60.0, 0.13 * height);
    return {height - header, width / 7, (height - header) / std::max(1, calendar.rows), header};
}

using draw::Text;

// "Full Moon 02:08" with the quarter's name in the wording's language.
std::string QuarterShown(const std::string& quarter, const Wording& wording) {
    for (const ephemeris::Quarter q :
         {ephemeris::Quarter::New, ephemeris::Quarter::First, ephemeris::Quarter::Full, ephemeris::Quarter::Last}) {
        const std::string_view name = ephemeris::QuarterName(q);
        if (quarter.starts_with(name)) return wording.SayAs("MoonPhases", name) + quarter.substr(name.size());
    }
    return quarter;
}

}  // namespace

std::string WeekdayName(int weekday) { return EnglishWording().WeekdayName(weekday); }

int WeekdayOf(const CivilDate& date) {
    // Julian day numbers: JD 2451544.5 (2000-01-01) was a Saturday.
    const double jd = MidnightUtc(date.year, date.month, date.day).Sum();
    const long days = std::lround(jd - 2451544.5);
    return static_cast<int>(((days + 5) % 7 + 7) % 7) + 1;
}

int FirstWeekdayFrom(unsigned weekStart, int firstWeekday) {
    const CivilDate start{static_cast<int>(weekStart / 10000), static_cast<int>(weekStart / 100 % 100),
                          static_cast<int>(weekStart % 100)};
    if (firstWeekday < 1 || firstWeekday > 7 || !IsCalendarDay(start.year, start.month, start.day)) return 1;
    return (WeekdayOf(start) - 1 + firstWeekday - 1) % 7 + 1;
}

int LocaleFirstWeekday() {
    locale_t locale = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return 1;
    // The week's first date comes as a number in the pointer's place.
    const auto weekStart = static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(nl_langinfo_l(_NL_TIME_WEEK_1STDAY, locale)));
    const int first = static_cast<unsigned char>(nl_langinfo_l(_NL_TIME_FIRST_WEEKDAY, locale)[0]);
    freelocale(locale);
    return FirstWeekdayFrom(weekStart, first);
}

MoonCalendar ComputeMoonCalendar(const AlmanacRequest& request, int year, int month, int firstWeekday) {
    MoonCalendar calendar;
    calendar.year = year;
    calendar.month = month;
    calendar.firstWeekday = std::clamp(firstWeekday, 1, 7);
    const CivilDate first{year, month, 1};
    CivilDate last = first;
    while (NextDate(last).month == month) last = NextDate(last);
    const std::vector<ephemeris::AlmanacDay> days = ephemeris::ComputeAlmanac(request.observer, *request.zone, first, last);
    const int lead = (WeekdayOf(first) - calendar.firstWeekday + 7) % 7;
    for (const ephemeris::AlmanacDay& day : days) {
        MoonCalendarDay cell;
        cell.date = day.date;
        const int index = lead + day.date.day - 1;
        cell.row = index / 7;
        cell.column = index % 7;
        const std::vector<ephemeris::SkyEvent>& transits = day.events.Of(ephemeris::EventKind::MoonTransit);
        cell.atTransit = !transits.empty();
        const JulianDate when = cell.atTransit ? transits.front().utc : day.start;
        const ephemeris::SkyState state = ephemeris::ComputeSky(when, request.observer);
        cell.illumination = state.moonIlluminatedFraction;
        cell.brightLimbAngle = state.moonBrightLimbAngle;
        cell.seenAt = LocalClockText(when, *request.zone);
        for (const ephemeris::QuarterEvent& q : day.quarters)
            cell.quarters.push_back(std::string(ephemeris::QuarterName(q.quarter)) + " " + LocalClockText(q.utc, *request.zone));
        calendar.rows = std::max(calendar.rows, cell.row + 1);
        calendar.days.push_back(std::move(cell));
    }
    calendar.observer = request.observer;
    calendar.zoneLabel = request.zoneLabel;
    calendar.title = MoonCalendarTitle(calendar, EnglishWording());
    return calendar;
}

std::string MoonCalendarTitle(const MoonCalendar& calendar, const Wording& wording) {
    return SayFilled(wording, QUORVA_TEXT("Pictures", "Moons of %1 %2, %3"),
                     {wording.MonthName(calendar.month), std::to_string(calendar.year),
                      ObserverPlaceText(calendar.observer, calendar.zoneLabel, wording)});
}

MoonDisc MoonCalendarDisc(const MoonCalendar& calendar, const MoonCalendarDay& day, double width, double height) {
    const Grid grid = GridOf(calendar, width, height);
    const double cellLeft = day.column * grid.cellWidth;
    const double cellTop = grid.top - day.row * grid.cellHeight;
    MoonDisc disc;
    disc.radius = std::max(2.0, std::min(grid.cellWidth, grid.cellHeight) * 0.3);
    disc.cx = cellLeft + grid.cellWidth / 2;
    disc.cy = cellTop - grid.cellHeight * 0.48;
    return disc;
}

bool MoonPointLit(const MoonDisc& disc, double illumination, double brightLimbAngle, double x, double y) {
    const double dx = x - disc.cx, dy = y - disc.cy;
    const double r2 = disc.radius * disc.radius;
    if (dx * dx + dy * dy > r2) return false;
    // Toward the bright limb: north is up, east to the left.
    const double a = brightLimbAngle * kDegToRad;
    const double bx = -std::sin(a), by = std::cos(a);
    const double u = dx * bx + dy * by;
    const double v = -dx * by + dy * bx;
    const double halfChord = std::sqrt(std::max(0.0, r2 - v * v));
    return u >= -(2 * illumination - 1) * halfChord;
}

Surface DrawMoonCalendar(const MoonCalendar& calendar, double width, double height, const Wording& wording, bool dark) {
    Surface surface = draw::NewSurface(width, height);
    std::vector<DrawOp>& ops = surface.ops;
    const Grid grid = GridOf(calendar, width, height);
    const double text = std::clamp(0.022 * height, 8.0, 20.0);

    // The heading black on white, or light grey on black in the dark variant.
    const int headingInk = dark ? kLightGrey : kBlack;
    ops.emplace_back(FillOp{{0, 0, width, height}, dark ? kBlack : kWhite});
    ops.emplace_back(FillOp{{0, 0, width, grid.top}, kBlack});
    const double h = grid.header;
    Text(ops, 8, grid.top + 0.58 * h, width - 16, 0.34 * h, TextAlign::Left, headingInk,
         MoonCalendarTitle(calendar, wording), true);
    Text(ops, 8, grid.top + 0.34 * h, width - 16, 0.2 * h, TextAlign::Left, headingInk,
         wording.Say(QUORVA_TEXT("Pictures",
                                 "Each Moon as seen at its transit (at 00:00 on a day without one), "
                                 "celestial north up, east to the left.")));
    for (int c = 0; c < 7; ++c)
        Text(ops, c * grid.cellWidth, grid.top + 0.03 * h, grid.cellWidth, 0.27 * h, TextAlign::Centre, headingInk,
             wording.WeekdayName(calendar.firstWeekday + c));
    for (int r = 0; r <= calendar.rows; ++r)
        ops.emplace_back(LineOp{0, grid.top - r * grid.cellHeight, width, grid.top - r * grid.cellHeight, kDarkGrey, 1,
                                LinePattern::Solid});
    for (int c = 0; c <= 7; ++c)
        ops.emplace_back(LineOp{c * grid.cellWidth, 0, c * grid.cellWidth, grid.top, kDarkGrey, 1, LinePattern::Solid});

    for (const MoonCalendarDay& day : calendar.days) {
        const MoonDisc disc = MoonCalendarDisc(calendar, day, width, height);
        const double cellLeft = day.column * grid.cellWidth;
        const double cellTop = grid.top - day.row * grid.cellHeight;
        Text(ops, cellLeft + 4, cellTop - text - 3, grid.cellWidth * 0.3, text, TextAlign::Left, kWhite,
             std::to_string(day.date.day), true);
        Text(ops, cellLeft + grid.cellWidth * 0.4, cellTop - text * 0.8 - 3, grid.cellWidth * 0.6 - 4, text * 0.8,
             TextAlign::Right, kLightGrey,
             day.atTransit ? SayFilled(wording, QUORVA_TEXT("Pictures", "tr. %1"), {day.seenAt}) : day.seenAt);
        ops.emplace_back(EllipseOp{disc.cx, disc.cy, disc.radius, disc.radius, kDarkGrey, kDarkGrey});
        // The lit part as runs of scan lines across the disc: sampled coarsely along the line,
        // each change between lit and dark found by halving.
        const auto lit = [&](double x, double y) {
            return MoonPointLit(disc, day.illumination, day.brightLimbAngle, x, y);
        };
        for (double y = disc.cy - disc.radius + kScanStep / 2; y < disc.cy + disc.radius; y += kScanStep) {
            const double half = std::sqrt(std::max(0.0, disc.radius * disc.radius - (y - disc.cy) * (y - disc.cy)));
            const double left = disc.cx - half, right = disc.cx + half;
            const int samples = 256;  // finer than the thinnest crescent worth drawing
            const double step = (right - left) / samples;
            bool inRun = lit(left, y);
            double runStart = left;
            for (int k = 1; k <= samples; ++k) {
                double a = left + (k - 1) * step, b = left + k * step;
                const bool litB = k == samples ? lit(b - 1e-9, y) : lit(b, y);
                if (litB == inRun) continue;
                for (int i = 0; i < 20; ++i) {
                    const double m = (a + b) / 2;
                    (lit(m, y) == inRun ? a : b) = m;
                }
                if (inRun)
                    ops.emplace_back(FillOp{{runStart, y - kScanOverlap / 2, a - runStart, kScanOverlap}, kYellow});
                runStart = b;
                inRun = litB;
            }
            if (inRun)
                ops.emplace_back(FillOp{{runStart, y - kScanOverlap / 2, right - runStart, kScanOverlap}, kYellow});
        }
        double y = disc.cy - disc.radius - text - 2;
        for (const std::string& quarter : day.quarters) {
            Text(ops, cellLeft + 2, y, grid.cellWidth - 4, text * 0.85, TextAlign::Centre, kWhite,
                 QuarterShown(quarter, wording));
            y -= text;
        }
    }
    return surface;
}

}  // namespace quorva
