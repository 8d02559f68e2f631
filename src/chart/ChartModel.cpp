// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/ChartModel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "results/ResultsTable.h"
#include "settings/AppSettings.h"
#include "settings/TextNumber.h"
#include "seams/UserPrompt.h"

namespace quorva {

namespace {

// Leading blanks, an optional sign, then digits up to the first other character; no digits
// give 0.
long IntegerValue(std::string_view text) {
    std::size_t k = 0;
    while (k < text.size() && text[k] == ' ') ++k;
    bool negative = false;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) negative = text[k++] == '-';
    long value = 0;
    for (; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k) {
        if (value < 100000000L) value = value * 10 + (text[k] - '0');
    }
    return negative ? -value : value;
}

bool IsHeadingOrBlank(const std::string& cell) {
    const ColumnInfo& column = InfoOf(Column::LocalTime);
    return cell == std::string(kCellWidth, ' ') || cell == column.heading[0] || cell == column.heading[1];
}

// Banner text box, in the banner view's units: its lowest quarter, clear of the azimuth chart
// above, centred across the window.
constexpr double kBannerBoxHeight = 0.25;

}  // namespace

ChartTimeAxis ChartTimeAxisFor(const std::vector<double>& times) {
    ChartTimeAxis axis;
    for (const double t : times) {
        axis.from = std::min(axis.from, std::floor(t / 6) * 6);
        axis.to = std::max(axis.to, std::ceil(t / 6) * 6);
    }
    axis.divisions = static_cast<std::int16_t>((axis.to - axis.from) / 6);
    return axis;
}

ChartWindowRect ComputeChartWindowRect(float screenScaleX, float screenScaleY) {
    const auto trunc = [](double value) { return static_cast<int>(std::trunc(value)); };
    return {trunc(100.0 * screenScaleX), trunc(30.0 * screenScaleY), trunc(450.0 * screenScaleX),
            trunc(430.0 * screenScaleY)};
}

std::vector<ChartPoint> ReadChartPoints(const ResultsTable& table) {
    std::vector<ChartPoint> points;
    std::int16_t rowLimit = kTableCapacity;
    // Any first time is taken: a run may start before midnight (start hour -3 gives -300).
    double previous = -std::numeric_limits<double>::infinity();
    for (const TableRow& row : table.Rows()) {
        if (row.lineNumber > rowLimit) continue;
        const std::string& localTime = row.Cell(Column::LocalTime);
        if (IsHeadingOrBlank(localTime)) continue;
        const double t = ParseReal(localTime);
        if (previous > t) {
            rowLimit = row.lineNumber;
            continue;
        }
        previous = t;
        if (points.size() >= kChartPointCapacity) continue;
        const long clock = IntegerValue(localTime);
        ChartPoint point;
        // Hours and minutes of the clock value hhmm: 12:30 lies at 12.5.
        const long hours = clock / 100, minutes = clock % 100;
        point.time = static_cast<double>(hours) + static_cast<double>(minutes) / 60.0;
        point.moonElevation = static_cast<double>(std::max(IntegerValue(row.Cell(Column::MoonElevation)), 0L));
        point.moonAzimuth = ParseReal(row.Cell(Column::MoonAzimuth));
        point.sunAzimuth = static_cast<double>(IntegerValue(row.Cell(Column::SunAzimuth)));
        point.sunElevation = static_cast<double>(std::max(IntegerValue(row.Cell(Column::SunElevation)), 0L));
        points.push_back(point);
    }
    return points;
}

std::string ChartTitle(const AppSettings& settings) {
    const TimeOfDaySettings& when = settings.timeOfDay;
    const ObserverPosition& where = settings.observer;
    const int month = when.month >= 1 && when.month <= 12 ? when.month : 0;
    return "For " + FormatInt(when.day, 2) + " " + settings.calendar.monthNames[static_cast<std::size_t>(month)] + " " +
           when.yearText + " @ " + FormatFixed(std::fabs(where.latitude), 8, 2) + " " + where.latitudeHemisphere +
           "," + FormatFixed(std::fabs(where.longitude), 8, 2) + " " + where.longitudeHemisphere;
}

std::string ChartBanner(const std::string& clockWords) {
    return "QUORVA Moon and Sun elevations and azimuths against " + clockWords;
}

bool DrawChart(ChartDrawing& chart, std::int16_t window, const ResultsTable& table, AppSettings& settings,
               GraphicsServer& server, UserPrompt& prompt) {
    if (!chart.surfaceOpen) {
        if (!OpenGraphicsServer(settings, server)) {
            ReportGraphicsServerFailure(prompt, Owner::ChartWindow);
            return false;
        }
        chart.surfaceWidth = AxExtent(server, window);
        chart.surfaceHeight = AyExtent(server, window);
        chart.points = ReadChartPoints(table);
        chart.title = ChartTitle(settings);
        chart.surfaceHandle =
            server.OpenChildWin(window, 0.0, 0.0, chart.surfaceWidth, chart.surfaceHeight, 1000.0, 0, 259, "");
        WxExtent(server, 0, 0);
        chart.wyExtent = WyExtent(server, 0, 0);
        server.SetBg(15);
        server.ClearView(1);
        chart.surfaceOpen = true;
    }

    const double w = chart.surfaceWidth, h = chart.surfaceHeight;
    const auto count = static_cast<std::int16_t>(chart.points.size());
    std::vector<double> times, elevations, azimuths;
    for (const ChartPoint& p : chart.points) {
        times.push_back(p.time);
        elevations.insert(elevations.end(), {p.moonElevation, p.sunElevation});
        azimuths.insert(azimuths.end(), {p.moonAzimuth, p.sunAzimuth});
    }

    server.AgOpen();
    server.AgDist(times);

    const std::int16_t elevationView = server.OpenView(chart.surfaceHandle, 0.0, 0.6 * h, w, 0.4 * h, chart.wyExtent);
    server.UseView(chart.surfaceHandle, elevationView);
    server.AgAmp(count, 2, elevations);
    server.AgTitleG(chart.title);
    server.AgFontStyle(0, 2, 32, 0);
    server.AgTitleX("Local Time (hours)");
    server.AgTitleY("Elev.");
    server.AgFontStyle(1, 2, 0, 0);
    const std::string legend[] = {"Moon", "Sun "};
    server.AgLegend(legend);
    const std::int16_t patterns[] = {0, 2}, colours[] = {1, 4};
    server.AgPatt(patterns);
    server.AgClr(colours);
    server.AgYAxisStyle(28, 3, 0, 90.0, 0.0);
    const ChartTimeAxis axis = ChartTimeAxisFor(times);
    server.AgXAxisStyle(28, axis.divisions, 0, axis.to, axis.from);
    server.AgShow(6, 4096, 0);

    const std::int16_t azimuthView = server.OpenView(chart.surfaceHandle, 0.0, 0.05 * h, w, 0.5 * h, chart.wyExtent);
    server.UseView(chart.surfaceHandle, azimuthView);
    server.AgAmp(count, 2, azimuths);
    server.AgFontStyle(3, 2, 0, 0);
    server.AgTitleG("");
    server.AgFontStyle(0, 2, 32, 0);
    server.AgTitleY("Azim.");
    server.AgFontStyle(1, 2, 0, 0);
    server.AgYAxisStyle(28, 4, 0, 0.0, 360.0);
    server.AgShow(6, 4096, 0);

    const std::int16_t bannerView = server.OpenView(chart.surfaceHandle, 0.0, 0.01 * h, w, 0.1 * h, chart.wyExtent);
    server.UseView(chart.surfaceHandle, bannerView);
    server.VText(0.0, 0.0, chart.wyExtent, kBannerBoxHeight * chart.wyExtent, 0.0, 2, 1, 1, ChartBanner(table.clockWords));
    server.AgClose();
    return true;
}

}  // namespace quorva
