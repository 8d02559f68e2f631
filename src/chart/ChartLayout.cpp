// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of AgShow laid out as plain operations.

#include <algorithm>
#include <charconv>
#include <cmath>

#include "graphics/GraphicsServer.h"

namespace quorva {

namespace {

constexpr int kInk = 0, kGrid = 7;
// Character width of the chart's sans font as a share of its height, rounded up.
constexpr double kCharWidth = 0.62;
// Length of a major tick mark as a share of the text height.
constexpr double kTick = 0.45;

struct Frame {
    double textHeight;   // nominal height of one line of numbers
    double titleHeight;  // 0 without a chart title
    double xTitleHeight, yTitleWidth, numberWidth, legendWidth;
    SurfaceRect plot;
};

double Lowest(const ChartState::Axis& axis) { return std::min(axis.from, axis.to); }
double Highest(const ChartState::Axis& axis) { return std::max(axis.from, axis.to); }
int Divisions(const ChartState::Axis& axis) { return std::clamp<int>(axis.divisions, 1, 50); }

// Shortest text of an axis number: 6, 12.5.
std::string AxisNumber(double value) {
    if (std::abs(value) < 1e-9) value = 0;
    const double rounded = std::nearbyint(value * 1000.0) / 1000.0;
    char buffer[32];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, rounded);
    return std::string(buffer, result.ptr);
}

double TextWidth(std::string_view text, double height) { return static_cast<double>(text.size()) * kCharWidth * height; }

Frame MeasureFrame(const ChartState& chart, const View& view) {
    const SurfaceRect& v = view.rect;
    Frame f{};
    // Text grows with the view, so a larger picture is the same chart; charts stacked in one
    // window share their width and so their text size.
    f.textHeight = std::max(std::min(v.height * 0.08, v.width * 0.0185), 7.0);
    const double th = f.textHeight;
    f.titleHeight = chart.title.empty() ? 0.0 : 1.5 * th;
    f.xTitleHeight = chart.xTitle.empty() ? 0.0 : 1.4 * th;
    f.yTitleWidth = chart.yTitle.empty() ? 0.0 : 1.5 * th;
    // At least three digits, so that charts stacked in one window line up.
    std::size_t widest = 3;
    for (int k = 0; k <= Divisions(chart.yAxis); ++k) {
        const double value = Lowest(chart.yAxis) + (Highest(chart.yAxis) - Lowest(chart.yAxis)) * k / Divisions(chart.yAxis);
        widest = std::max(widest, AxisNumber(value).size());
    }
    f.numberWidth = TextWidth(std::string(widest, '0'), th) + 0.6 * th;
    std::size_t label = 0;
    for (const std::string& text : chart.legend) label = std::max(label, text.size());
    f.legendWidth = chart.legend.empty() ? 0.5 * th : TextWidth(std::string(label, 'M'), th) * 0.9 + 3.8 * th;

    const double left = v.x + 0.4 * th + f.yTitleWidth + f.numberWidth + kTick * th;
    const double right = v.x + v.width - f.legendWidth - 0.6 * th;
    // Below the plot: the ticks, a row of numbers, the x title.
    const double bottom = v.y + 0.3 * th + f.xTitleHeight + 1.5 * th;
    // Above it: the title, or half a line for the top number.
    const double top = v.y + v.height - std::max(f.titleHeight, 0.0) - 0.7 * th;
    f.plot = SurfaceRect{left, bottom, std::max(right - left, 1.0), std::max(top - bottom, 1.0)};
    return f;
}

double MapX(const ChartState& chart, const SurfaceRect& plot, double x) {
    const double span = Highest(chart.xAxis) - Lowest(chart.xAxis);
    return plot.x + (span != 0 ? (x - Lowest(chart.xAxis)) / span : 0.0) * plot.width;
}

double MapY(const ChartState& chart, const SurfaceRect& plot, double y) {
    const double span = Highest(chart.yAxis) - Lowest(chart.yAxis);
    return plot.y + (span != 0 ? (y - Lowest(chart.yAxis)) / span : 0.0) * plot.height;
}

// Cuts the segment to the rectangle (Liang-Barsky); false when nothing of it is inside.
bool ClipSegment(const SurfaceRect& r, double& x1, double& y1, double& x2, double& y2) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return false;
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - r.x, r.x + r.width - x1, y1 - r.y, r.y + r.height - y1};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    const double ox = x1, oy = y1;
    x1 = ox + t0 * dx;
    y1 = oy + t0 * dy;
    x2 = ox + t1 * dx;
    y2 = oy + t1 * dy;
    return true;
}

LinePattern PatternOf(std::int16_t code) {
    switch (code) {
        case 1: return LinePattern::Dotted;
        case 2: return LinePattern::Dashed;
        case 3: return LinePattern::DashDot;
        default: return LinePattern::Solid;
    }
}

// Minor steps per division: the first that gives a whole step, else none.
int MinorSteps(double division) {
    for (int m : {6, 3, 2, 5, 4})
        if (division / m >= 1 && std::abs(division / m - std::nearbyint(division / m)) < 1e-9) return m;
    return 1;
}

void AddText(std::vector<DrawOp>& ops, SurfaceRect box, TextAlign align, bool bold, double angle, std::string text) {
    TextOp op;
    op.box = box;
    op.align = align;
    op.bold = bold;
    op.angle = angle;
    op.colour = kInk;
    op.text = std::move(text);
    ops.emplace_back(std::move(op));
}

void AddGrid(const ChartState& chart, const Frame& f, std::vector<DrawOp>& ops) {
    const SurfaceRect& p = f.plot;
    const int xDivisions = Divisions(chart.xAxis), yDivisions = Divisions(chart.yAxis);
    for (int k = 1; k < xDivisions; ++k) {
        const double x = p.x + p.width * k / xDivisions;
        ops.emplace_back(LineOp{x, p.y, x, p.y + p.height, kGrid, 0.05 * f.textHeight, LinePattern::Solid});
    }
    for (int k = 1; k < yDivisions; ++k) {
        const double y = p.y + p.height * k / yDivisions;
        ops.emplace_back(LineOp{p.x, y, p.x + p.width, y, kGrid, 0.05 * f.textHeight, LinePattern::Solid});
    }
}

void AddAxes(const ChartState& chart, const Frame& f, std::vector<DrawOp>& ops) {
    const SurfaceRect& p = f.plot;
    const double th = f.textHeight, tick = kTick * th, minorTick = 0.25 * th;
    // Never thinner than a unit (a pixel of the window), so that the frame shows crisp.
    const double frameWidth = std::max(0.09 * th, 1.2), tickWidth = std::max(0.07 * th, 1.0);

    const int xDivisions = Divisions(chart.xAxis), yDivisions = Divisions(chart.yAxis);
    const double xLow = Lowest(chart.xAxis), xSpan = Highest(chart.xAxis) - xLow;
    const double yLow = Lowest(chart.yAxis), ySpan = Highest(chart.yAxis) - yLow;

    const int xMinor = MinorSteps(xSpan / xDivisions), yMinor = MinorSteps(ySpan / yDivisions);
    for (int k = 0; k <= xDivisions * xMinor; ++k) {
        const double x = p.x + p.width * k / (xDivisions * xMinor);
        const double length = k % xMinor == 0 ? tick : minorTick;
        ops.emplace_back(LineOp{x, p.y, x, p.y - length, kInk, tickWidth, LinePattern::Solid});
    }
    for (int k = 0; k <= yDivisions * yMinor; ++k) {
        const double y = p.y + p.height * k / (yDivisions * yMinor);
        const double length = k % yMinor == 0 ? tick : minorTick;
        ops.emplace_back(LineOp{p.x, y, p.x - length, y, kInk, tickWidth, LinePattern::Solid});
    }

    // Room for five digits about each tick: clear of the y numbers and the legend beside it.
    const double numberWidth = TextWidth("00000", th);
    for (int k = 0; k <= xDivisions; ++k) {
        const double x = p.x + p.width * k / xDivisions;
        AddText(ops, SurfaceRect{x - numberWidth / 2, p.y - tick - 1.15 * th, numberWidth, th}, TextAlign::Centre,
                false, 0, AxisNumber(xLow + xSpan * k / xDivisions));
    }
    for (int k = 0; k <= yDivisions; ++k) {
        const double y = p.y + p.height * k / yDivisions;
        AddText(ops, SurfaceRect{p.x - tick - f.numberWidth, y - th / 2, f.numberWidth - 0.2 * th, th},
                TextAlign::Right, false, 0, AxisNumber(yLow + ySpan * k / yDivisions));
    }

    // The frame over the series' ends, so the plot area's edges always show.
    ops.emplace_back(LineOp{p.x, p.y, p.x + p.width, p.y, kInk, frameWidth, LinePattern::Solid});
    ops.emplace_back(LineOp{p.x + p.width, p.y, p.x + p.width, p.y + p.height, kInk, frameWidth, LinePattern::Solid});
    ops.emplace_back(LineOp{p.x + p.width, p.y + p.height, p.x, p.y + p.height, kInk, frameWidth, LinePattern::Solid});
    ops.emplace_back(LineOp{p.x, p.y + p.height, p.x, p.y, kInk, frameWidth, LinePattern::Solid});
}

void AddSeries(const ChartState& chart, const Frame& f, std::vector<DrawOp>& ops) {
    const SurfaceRect& p = f.plot;
    const double marker = std::max(0.22 * f.textHeight, 1.5);
    const std::size_t points = std::min<std::size_t>(static_cast<std::size_t>(chart.pointCount), chart.xValues.size());
    // On a 0 to 360 scale a step of more than half a turn is a wrap through north, not a swing
    // across the sky: the line breaks there.
    const bool compass = Lowest(chart.yAxis) == 0 && Highest(chart.yAxis) == 360;
    for (int s = 0; s < chart.seriesCount; ++s) {
        const auto index = static_cast<std::size_t>(s);
        const int colour = index < chart.colours.size() ? chart.colours[index] : 1 + s;
        const LinePattern pattern = PatternOf(index < chart.patterns.size() ? chart.patterns[index] : 0);
        const auto value = [&](std::size_t point) {
            return chart.values[point * static_cast<std::size_t>(chart.seriesCount) + index];
        };

        // One polyline per stretch that stays inside the plot area.
        PolylineOp line{{}, colour, 0.12 * f.textHeight, pattern};
        const auto flush = [&] {
            if (line.xy.size() >= 4) ops.emplace_back(line);
            line.xy.clear();
        };
        for (std::size_t k = 1; k < points; ++k) {
            if (compass && std::abs(value(k) - value(k - 1)) > 180) {
                flush();
                continue;
            }
            double x1 = MapX(chart, p, chart.xValues[k - 1]), y1 = MapY(chart, p, value(k - 1));
            double x2 = MapX(chart, p, chart.xValues[k]), y2 = MapY(chart, p, value(k));
            const double endX = x2, endY = y2;
            if (!ClipSegment(p, x1, y1, x2, y2)) {
                flush();
                continue;
            }
            const bool joined = line.xy.size() >= 2 && line.xy[line.xy.size() - 2] == x1 && line.xy.back() == y1;
            if (!joined) {
                flush();
                line.xy.insert(line.xy.end(), {x1, y1});
            }
            line.xy.insert(line.xy.end(), {x2, y2});
            if (x2 != endX || y2 != endY) flush();
        }
        flush();

        for (std::size_t k = 0; k < points; ++k) {
            const double x = MapX(chart, p, chart.xValues[k]), y = MapY(chart, p, value(k));
            if (!(x >= p.x && x <= p.x + p.width && y >= p.y && y <= p.y + p.height)) continue;
            ops.emplace_back(EllipseOp{x, y, marker, marker, colour, colour});
        }
    }
}

void AddTitlesAndLegend(const ChartState& chart, const Frame& f, const View& view, std::vector<DrawOp>& ops) {
    const SurfaceRect& p = f.plot;
    const SurfaceRect& v = view.rect;
    const double th = f.textHeight;
    if (!chart.title.empty())
        AddText(ops, SurfaceRect{p.x, v.y + v.height - f.titleHeight, p.width, 1.25 * th}, TextAlign::Centre,
                chart.titleBold, 0, chart.title);
    if (!chart.xTitle.empty())
        AddText(ops, SurfaceRect{p.x, v.y + 0.15 * th, p.width, 1.15 * th}, TextAlign::Centre, chart.xTitleBold, 0,
                chart.xTitle);
    if (!chart.yTitle.empty())
        AddText(ops, SurfaceRect{v.x + 0.3 * th, p.y, 1.15 * th, p.height}, TextAlign::Centre, chart.yTitleBold, 90,
                chart.yTitle);

    const double swatch = 2.2 * th;
    const double left = p.x + p.width + 0.6 * th;
    for (std::size_t s = 0; s < chart.legend.size(); ++s) {
        const double y = p.y + p.height - (1.0 + 1.6 * static_cast<double>(s)) * th;
        const int colour = s < chart.colours.size() ? chart.colours[s] : 1 + static_cast<int>(s);
        const LinePattern pattern = PatternOf(s < chart.patterns.size() ? chart.patterns[s] : 0);
        ops.emplace_back(LineOp{left, y, left + swatch, y, colour, 0.12 * th, pattern});
        const double marker = std::max(0.22 * th, 1.5);
        ops.emplace_back(EllipseOp{left + swatch / 2, y, marker, marker, colour, colour});
        AddText(ops, SurfaceRect{left + swatch + 0.4 * th, y - th / 2, f.legendWidth - swatch - 0.6 * th, th},
                TextAlign::Left, false, 0, chart.legend[s]);
    }
}

}  // namespace

SurfaceRect ChartPlotArea(const ChartState& chart, const View& view) { return MeasureFrame(chart, view).plot; }

void LayOutChart(const ChartState& chart, const View& view, std::vector<DrawOp>& ops) {
    const Frame frame = MeasureFrame(chart, view);
    AddGrid(chart, frame, ops);
    AddSeries(chart, frame, ops);
    AddAxes(chart, frame, ops);
    AddTitlesAndLegend(chart, frame, view, ops);
}

}  // namespace quorva
