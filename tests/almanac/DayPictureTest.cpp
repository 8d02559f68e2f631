// SPDX-License-Identifier: GPL-3.0-or-later
// The day picture's curves against the command line's times, and the line at the clock.

#include "almanac/DayPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <sstream>

#include "almanac/AlmanacTable.h"
#include "settings/AppSettings.h"
#include "support/CommandRun.h"

namespace quorva {
namespace {

constexpr double kWidth = 1200, kHeight = 700;
constexpr double kOnePixel = 1.0;

AlmanacRequest At(const ObserverEntry& observer, const std::string& zone, const std::string& date) {
    AlmanacEntry entry;
    entry.observer = observer;
    entry.zone = zone;
    entry.from = entry.to = date;
    entry.height = "0";
    AppSettings settings;
    AlmanacCheck check = CheckAlmanacEntry(entry, settings);
    EXPECT_TRUE(check.request.has_value());
    return *check.request;
}

AlmanacRequest NewYork(const std::string& date) {
    return At({"40", "43", "N", "74", "0", "W", ""}, "America/New_York", date);
}

DaySky SkyOf(const AlmanacRequest& request) {
    const std::vector<ephemeris::AlmanacDay> days =
        ephemeris::ComputeAlmanac(request.observer, *request.zone, request.first, request.last);
    return ComputeDaySky(days.front(), request);
}

// Whether a thick line comes within halfWidth of the box, tried every tenth of a unit along it.
bool LineTouchesBox(double x1, double y1, double x2, double y2, double halfWidth, const SurfaceRect& box) {
    const int steps = std::max(1, static_cast<int>(std::hypot(x2 - x1, y2 - y1) * 10));
    for (int k = 0; k <= steps; ++k) {
        const double x = x1 + (x2 - x1) * k / steps, y = y1 + (y2 - y1) * k / steps;
        const double dx = std::max({box.x - x, 0.0, x - (box.x + box.width)});
        const double dy = std::max({box.y - y, 0.0, y - (box.y + box.height)});
        if (std::hypot(dx, dy) < halfWidth) return true;
    }
    return false;
}

bool BoxesOverlap(const SurfaceRect& a, const SurfaceRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The CSV row's cells by column name.
std::map<std::string, std::string> CsvRow(const std::string& csv) {
    std::istringstream lines(csv);
    std::string header, row;
    std::getline(lines, header);
    std::getline(lines, row);
    std::map<std::string, std::string> cells;
    std::istringstream h(header), r(row);
    std::string name, cell;
    while (std::getline(h, name, ',') && std::getline(r, cell, ',')) cells[name] = cell;
    return cells;
}

double Hours(const std::string& clock) {
    return std::stoi(clock.substr(0, 2)) + std::stoi(clock.substr(3, 2)) / 60.0 +
           std::stoi(clock.substr(6, 2)) / 3600.0;
}

// y of a polyline at x, by the segment that spans x.
std::optional<double> YAt(const PolylineOp& line, double x) {
    for (std::size_t k = 0; k + 3 < line.xy.size(); k += 2) {
        const double x1 = line.xy[k], y1 = line.xy[k + 1], x2 = line.xy[k + 2], y2 = line.xy[k + 3];
        if (x1 <= x && x <= x2 && x2 > x1) return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
    }
    return std::nullopt;
}

const PolylineOp* FirstCurve(const Surface& surface, int colour) {
    for (const DrawOp& op : surface.ops)
        if (const auto* line = std::get_if<PolylineOp>(&op); line && line->colour == colour) return line;
    return nullptr;
}

TEST(DayPictureTest, MarksLieOnTheCurvesAtTheCommandLinesTimes) {
    for (const char* date : {"2024-06-21", "2024-03-10", "2024-12-15"}) {
        SCOPED_TRACE(date);
        const test::CommandOutcome cli = test::RunQuorva({"almanac", "--lat", "40:43N", "--lon", "74:0W", "--tz",
                                                          "America/New_York", "--from", date, "--format", "csv"});
        ASSERT_EQ(cli.status, 0) << cli.err;
        const std::map<std::string, std::string> row = CsvRow(cli.out);
        const AlmanacRequest request = NewYork(date);
        const std::vector<ephemeris::AlmanacDay> days =
            ephemeris::ComputeAlmanac(request.observer, *request.zone, request.first, request.last);
        const DaySky sky = ComputeDaySky(days.front(), request);
        const Surface surface = DrawDayPicture(sky, kWidth, kHeight, std::nullopt);
        const DayPictureLayout layout = LayOutDayPicture(kWidth, kHeight, sky.lengthHours);
        const PolylineOp* sun = FirstCurve(surface, 14);
        const PolylineOp* moon = FirstCurve(surface, 13);
        ASSERT_TRUE(sun && moon);

        int checked = 0;
        for (const char* column : {"sunrise_time", "sunset_time", "sun_transit_time", "moonrise_time", "moonset_time",
                                   "moon_transit_time"}) {
            const std::string& cell = row.at(column);
            if (cell.empty()) continue;
            SCOPED_TRACE(column);
            // Hours since local midnight of the first time's ISO text ("2024-06-21T05:25:03-04:00");
            // the day of the March change is an hour short after 02:00.
            double hours = Hours(cell.substr(cell.find('T') + 1, 8));
            if (std::string(date) == "2024-03-10" && hours >= 3) hours -= 1;
            const double x = layout.X(hours);
            const bool isMoon = std::string(column).rfind("moon", 0) == 0;
            const std::optional<double> y = YAt(isMoon ? *moon : *sun, x);
            ASSERT_TRUE(y);
            const EllipseOp* mark = nullptr;
            for (const DrawOp& op : surface.ops)
                if (const auto* e = std::get_if<EllipseOp>(&op);
                    e && std::fabs(e->cx - x) <= kOnePixel && std::fabs(e->cy - *y) <= kOnePixel)
                    mark = e;
            EXPECT_NE(mark, nullptr) << "no mark at " << x << ", " << *y;
            if (std::string(column).find("transit") == std::string::npos) {
                // A rise or set: the centre within a degree of the horizon.
                EXPECT_NEAR((*y - layout.Y(0)) / (layout.Y(1) - layout.Y(0)), -0.4, 0.6);
            }
            ++checked;
        }
        EXPECT_GE(checked, 5);
    }
}

TEST(DayPictureTest, TheLineOfTheClockIsAtItsTimeAndOnlyOnItsDay) {
    const AlmanacRequest request = NewYork("2024-06-21");
    const std::vector<ephemeris::AlmanacDay> days =
        ephemeris::ComputeAlmanac(request.observer, *request.zone, request.first, request.last);
    const DaySky sky = ComputeDaySky(days.front(), request);
    const DayPictureLayout layout = LayOutDayPicture(kWidth, kHeight, sky.lengthHours);
    const auto redLines = [&](std::optional<JulianDate> now) {
        std::vector<LineOp> lines;
        for (const DrawOp& op : DrawDayPicture(sky, kWidth, kHeight, now).ops)
            if (const auto* line = std::get_if<LineOp>(&op); line && line->colour == 4) lines.push_back(*line);
        return lines;
    };
    // 15:30 EDT is 19:30 UTC.
    const JulianDate now = MidnightUtc(2024, 6, 21).Plus(19.5 / 24);
    const std::vector<LineOp> lines = redLines(now);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].x1, layout.X(15.5), 1e-6);
    EXPECT_NEAR(lines[0].x2, layout.X(15.5), 1e-6);
    EXPECT_TRUE(redLines(now.Plus(1)).empty());
    EXPECT_TRUE(redLines(std::nullopt).empty());
}

TEST(DayPictureTest, TheObserversHorizonIsDrawnUnderTheSun) {
    const AlmanacRequest request = NewYork("2024-06-21");
    const std::vector<ephemeris::AlmanacDay> days =
        ephemeris::ComputeAlmanac(request.observer, *request.zone, request.first, request.last);
    // A ridge rising from the north to 10° in the south and back.
    ephemeris::Horizon ridge;
    ridge.profile = ephemeris::HorizonProfile({{0, 0}, {180, 10}, {360, 0}});
    const DaySky sky = ComputeDaySky(days.front(), request, &ridge);
    const DayPictureLayout layout = LayOutDayPicture(kWidth, kHeight, sky.lengthHours);
    const Surface surface = DrawDayPicture(sky, kWidth, kHeight, std::nullopt);
    const PolylineOp* horizon = nullptr;
    for (const DrawOp& op : surface.ops)
        if (const auto* line = std::get_if<PolylineOp>(&op); line && line->colour == 6) horizon = line;
    ASSERT_NE(horizon, nullptr);
    // By hand, between the profile's points: 10° × (1 − |azimuth − 180| / 180) under the Sun.
    for (const DaySample& sample : sky.samples) {
        SCOPED_TRACE(sample.hours);
        const std::optional<double> y = YAt(*horizon, layout.X(sample.hours));
        ASSERT_TRUE(y);
        EXPECT_NEAR(*y, layout.Y(10 * (1 - std::fabs(sample.sunAzimuth - 180) / 180)), kOnePixel);
    }
    // Without a horizon, or with a level one, nothing of the kind.
    const ephemeris::Horizon levelHorizon;
    for (const ephemeris::Horizon* level : {static_cast<const ephemeris::Horizon*>(nullptr), &levelHorizon}) {
        const Surface plain = DrawDayPicture(ComputeDaySky(days.front(), request, level), kWidth, kHeight, std::nullopt);
        for (const DrawOp& op : plain.ops) {
            if (const auto* line = std::get_if<PolylineOp>(&op)) {
                EXPECT_NE(line->colour, 6);
            }
        }
    }
}

// The times of the marks stand clear of both curves (their dark edges included), of the other
// marks and of each other, inside the plot; the legend's and the axes' texts keep apart too.
// New York at the solstice and in December; Dallas on the day of the eclipse of 2024-04-08, when
// the Moon's curve runs beside the Sun's all day and their rises and sets crowd together;
// Tromsø in June, with the Sun up all day.
TEST(DayPictureTest, LabelsOverlapNeitherTheCurvesNorEachOther) {
    const struct {
        ObserverEntry observer;
        const char* zone;
        const char* date;
    } days[] = {{{"40", "43", "N", "74", "0", "W", ""}, "America/New_York", "2024-06-21"},
                {{"40", "43", "N", "74", "0", "W", ""}, "America/New_York", "2024-12-15"},
                {{"32", "47", "N", "96", "48", "W", ""}, "America/Chicago", "2024-04-08"},
                {{"32", "47", "N", "96", "48", "W", ""}, "America/Chicago", "2024-04-23"},
                {{"69", "39", "N", "18", "57", "E", ""}, "Europe/Oslo", "2024-06-21"}};
    const std::pair<double, double> sizes[] = {{480, 320}, {1000, 640}, {1600, 1000}};
    const auto isClock = [](const std::string& t) {
        return t.size() == 5 && std::isdigit(static_cast<unsigned char>(t[0])) && t[2] == ':';
    };
    for (const auto& day : days) {
        const DaySky sky = SkyOf(At(day.observer, day.zone, day.date));
        for (const auto& [width, height] : sizes)
            for (const DayPalette palette : {DayPalette::Screen, DayPalette::Print, DayPalette::Dark}) {
                SCOPED_TRACE(testing::Message() << day.date << " " << day.zone << " at " << width << "x" << height
                                                << " palette " << static_cast<int>(palette));
                const Surface surface = DrawDayPicture(sky, width, height, std::nullopt, palette);
                const DayPictureLayout layout = LayOutDayPicture(width, height, sky.lengthHours);
                std::vector<SurfaceRect> clocks, others;
                std::vector<const PolylineOp*> curves;
                std::vector<EllipseOp> marks;
                for (const DrawOp& op : surface.ops) {
                    if (const auto* t = std::get_if<TextOp>(&op)) {
                        // The altitude scale's numbers share the axis title's side, not its box.
                        if (t->angle == 0) (isClock(t->text) ? clocks : others).push_back(t->box);
                    } else if (const auto* p = std::get_if<PolylineOp>(&op)) {
                        curves.push_back(p);
                    } else if (const auto* e = std::get_if<EllipseOp>(&op)) {
                        marks.push_back(*e);
                    }
                }
                ASSERT_EQ(clocks.size(), sky.marks.size());
                ASSERT_EQ(marks.size(), sky.marks.size());
                const SurfaceRect& plot = layout.plot;
                for (std::size_t a = 0; a < clocks.size(); ++a) {
                    const SurfaceRect& box = clocks[a];
                    EXPECT_TRUE(box.x >= plot.x && box.y >= plot.y && box.x + box.width <= plot.x + plot.width &&
                                box.y + box.height <= plot.y + plot.height)
                        << "label " << a << " outside the plot";
                    for (std::size_t b = a + 1; b < clocks.size(); ++b)
                        EXPECT_FALSE(BoxesOverlap(box, clocks[b])) << "label " << a << " over label " << b;
                    for (const EllipseOp& m : marks) {
                        const double dx = std::max({box.x - m.cx, 0.0, m.cx - (box.x + box.width)});
                        const double dy = std::max({box.y - m.cy, 0.0, m.cy - (box.y + box.height)});
                        EXPECT_GE(std::hypot(dx, dy), m.rx) << "label " << a << " over the mark at " << m.cx;
                    }
                    for (const PolylineOp* curve : curves)
                        for (std::size_t k = 0; k + 3 < curve->xy.size(); k += 2)
                            ASSERT_FALSE(LineTouchesBox(curve->xy[k], curve->xy[k + 1], curve->xy[k + 2],
                                                        curve->xy[k + 3], curve->width / 2, box))
                                << "label " << a << " on a curve at x " << curve->xy[k];
                }
                for (std::size_t a = 0; a < others.size(); ++a)
                    for (std::size_t b = a + 1; b < others.size(); ++b)
                        EXPECT_FALSE(BoxesOverlap(others[a], others[b])) << "text " << a << " over text " << b;
            }
    }
}

// The sky behind the curves follows the Sun: dark at night, light by day, brighter with every
// twilight, and a step where each band meets the next (two stops at one place).
TEST(DayPictureTest, TheSkyGrowsLightFromNightToDayByTheTwilights) {
    const DaySky sky = SkyOf(NewYork("2024-12-15"));
    const Surface surface = DrawDayPicture(sky, kWidth, kHeight, std::nullopt);
    const GradientOp* skyGradient = nullptr;
    for (const DrawOp& op : surface.ops)
        if (const auto* g = std::get_if<GradientOp>(&op); g && !skyGradient) skyGradient = g;
    ASSERT_NE(skyGradient, nullptr);
    const auto luma = [](PaletteRgb c) { return 0.2126 * c.red + 0.7152 * c.green + 0.0722 * c.blue; };
    // In the order of the day: night, astronomical, nautical, civil, day and back.
    ASSERT_EQ(sky.strip.sun.size(), 9u);
    std::vector<double> bandLumas;
    for (const StripSpan& span : sky.strip.sun) {
        const PaletteRgb middle = GradientColourAt(skyGradient->stops, (span.from + span.to) / 2);
        bandLumas.push_back(luma(middle));
    }
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_LT(bandLumas[k], bandLumas[k + 1]) << "morning band " << k;
        EXPECT_GT(bandLumas[k + 4], bandLumas[k + 5]) << "evening band " << k;
    }
    int steps = 0;
    for (std::size_t k = 1; k < skyGradient->stops.size(); ++k)
        if (skyGradient->stops[k].at == skyGradient->stops[k - 1].at &&
            !(skyGradient->stops[k].colour == skyGradient->stops[k - 1].colour))
            ++steps;
    EXPECT_EQ(steps, 8);
}

}  // namespace
}  // namespace quorva
