// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart of the last run: its points read back from the table's cells, its texts, the
// drawing sequence through the graphics layer.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/GraphicsServer.h"

namespace quorva {

struct AppSettings;
class ResultsTable;
class UserPrompt;

// Menu command ids of the chart window.
constexpr int kChartExitCommand = 929, kChartPrintCommand = 902, kChartScaleCommand = 911,
              kChartPositionCommand = 912, kChartRedrawCommand = 997, kChartSpacerCommand = 996;

constexpr std::size_t kChartPointCapacity = 101;

// The chart window's rectangle on the screen: Trunc(100 sx), Trunc(30 sy), Trunc(450 sx),
// Trunc(430 sy) of the screen scales (screen size / 640 × 480).
struct ChartWindowRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ChartWindowRect&) const = default;
};
ChartWindowRect ComputeChartWindowRect(float screenScaleX, float screenScaleY);

struct ChartPoint {
    double time = 0;           // local time, hours + minutes / 60
    double moonElevation = 0;  // degrees, never below 0
    double moonAzimuth = 0;    // degrees
    double sunAzimuth = 0;     // degrees
    double sunElevation = 0;   // degrees, never below 0
};

// The data rows of the table in order, up to the first row whose local time goes back; at most
// kChartPointCapacity points.
std::vector<ChartPoint> ReadChartPoints(const ResultsTable& table);

// The local time axis: 0 to 24 hours in steps of 6, widened by whole steps to take in every time.
struct ChartTimeAxis {
    double from = 0, to = 24;
    std::int16_t divisions = 4;
};
ChartTimeAxis ChartTimeAxisFor(const std::vector<double>& times);

// "For 21 Jun 1994 @    32.32 N,  106.78 W" from the settings.
std::string ChartTitle(const AppSettings& settings);
// The banner line under the charts, naming the clock of the table's local times.
std::string ChartBanner(const std::string& clockWords);

// One chart window's own drawing state.
struct ChartDrawing {
    bool surfaceOpen = false;
    std::int16_t surfaceHandle = 0;
    double surfaceWidth = 0, surfaceHeight = 0;  // the window's extents, -1 when not reported
    double wyExtent = 0;
    std::vector<ChartPoint> points;  // read at the first drawing, kept after
    std::string title;               // made with the points
};

// Draws the chart of window into its surface, opening the server (once per process) and the
// surface at the first call. False when the server is not open: the failure box has been shown
// and the window must close.
bool DrawChart(ChartDrawing& chart, std::int16_t window, const ResultsTable& table, AppSettings& settings,
               GraphicsServer& server, UserPrompt& prompt);

}  // namespace quorva
