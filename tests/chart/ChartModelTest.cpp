// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/ChartModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "printing/SurfacePrint.h"
#include "results/PositionRun.h"
#include "results/ResultsTable.h"
#include "settings/AppSettings.h"
#include "settings/TextNumber.h"
#include "support/CallRecorder.h"
#include "support/ScriptedPrompt.h"
#include "support/TextFiles.h"

namespace quorva {
namespace {

// A data row as the run writes it: local time, UT, lunar azimuth, elevation, phase, solar
// azimuth, elevation, observer column.
void AddRow(ResultsTable& table, const char* local, const char* moonAz, const char* moonEl, const char* sunAz,
            const char* sunEl) {
    table.AppendRow(static_cast<std::int16_t>(table.Rows().size() + 1),
                    {local, "   1300", moonAz, moonEl, "    -26", sunAz, sunEl, "   1994"});
}

void AddHeadings(ResultsTable& table) {
    const auto line = [&] { return static_cast<std::int16_t>(table.Rows().size() + 1); };
    table.AppendRow(line(), {"  Local", " Global", "  Lunar", "  Lunar", "  Lunar", "  Solar", "  Solar", "Observ."});
    table.AppendRow(line(), {"   time", "   time", "  Azim.", "  Elev.", "  Phase", "  Azim.", "  Elev.", "Params."});
    table.AppendRow(line(), {"       ", "       ", "       ", "       ", "       ", "       ", "       ", "       "});
}

TEST(ChartPointsTest, DefaultRunGivesFifteenHourlyPointsWithoutTheHeadings) {
    AppSettings settings;
    ResultsTable table;
    test::ScriptedPrompt prompt;
    ASSERT_TRUE(RunPositionTable(settings, table, prompt));
    const std::vector<ChartPoint> points = ReadChartPoints(table);
    ASSERT_EQ(points.size(), 15u);
    for (std::size_t k = 0; k < points.size(); ++k) EXPECT_EQ(points[k].time, 6.0 + static_cast<double>(k));
    // 06:00 of the golden default run: lunar 266 at -32, solar 69 at 11.
    EXPECT_EQ(points[0].moonAzimuth, 266);
    EXPECT_EQ(points[0].moonElevation, 0);
    EXPECT_EQ(points[0].sunAzimuth, 69);
    EXPECT_EQ(points[0].sunElevation, 11);
    // 19:00: lunar 126 at 14, solar 296 at 2.
    EXPECT_EQ(points[13].moonElevation, 14);
    EXPECT_EQ(points[13].sunAzimuth, 296);
    EXPECT_EQ(points[13].sunElevation, 2);
}

TEST(ChartPointsTest, MinutesArePlottedAsSixtiethsOfAnHour) {
    ResultsTable table;
    AddHeadings(table);
    struct Case { const char* local; double time; };
    const Case cases[] = {{"      0", 0.0}, {"    620", 6 + 20 / 60.0}, {"    630", 6.5}, {"    640", 6 + 40 / 60.0},
                          {"   1230", 12.5}, {"   2340", 23 + 40 / 60.0}};
    for (const Case& c : cases) AddRow(table, c.local, "    100", "     10", "    200", "     20");
    const std::vector<ChartPoint> points = ReadChartPoints(table);
    ASSERT_EQ(points.size(), std::size(cases));
    for (std::size_t k = 0; k < points.size(); ++k) EXPECT_DOUBLE_EQ(points[k].time, cases[k].time) << cases[k].local;
}

TEST(ChartPointsTest, CellsAreReadAsTheirNumbersWithElevationsNeverBelowZero) {
    ResultsTable table;
    AddRow(table, "    600", "  359.5", "    -32", "     69", "     -1");
    AddRow(table, "    700", "    abc", "      4", "     x1", "  12abc");
    const std::vector<ChartPoint> points = ReadChartPoints(table);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_FLOAT_EQ(static_cast<float>(points[0].moonAzimuth), 359.5f);
    EXPECT_EQ(points[0].moonElevation, 0);
    EXPECT_EQ(points[0].sunAzimuth, 69);
    EXPECT_EQ(points[0].sunElevation, 0);
    EXPECT_EQ(points[1].moonAzimuth, 0);  // no number
    EXPECT_EQ(points[1].moonElevation, 4);
    EXPECT_EQ(points[1].sunAzimuth, 0);
    EXPECT_EQ(points[1].sunElevation, 12);  // the leading digits
}

TEST(ChartPointsTest, PointsEndAtTheFirstTimeThatGoesBackAndAtTheCapacity) {
    ResultsTable table;
    AddRow(table, "    600", "1", "1", "1", "1");
    AddRow(table, "    600", "2", "2", "2", "2");  // equal times are kept
    AddRow(table, "    700", "3", "3", "3", "3");
    AddRow(table, "    500", "4", "4", "4", "4");
    AddRow(table, "    800", "5", "5", "5", "5");
    EXPECT_EQ(ReadChartPoints(table).size(), 3u);

    ResultsTable full;
    for (int k = 0; k < 150; ++k) AddRow(full, FormatInt(k * 100, 7).c_str(), "1", "1", "1", "1");
    const std::vector<ChartPoint> points = ReadChartPoints(full);
    ASSERT_EQ(points.size(), kChartPointCapacity);
    EXPECT_EQ(points.back().time, 100.0);
}

TEST(ChartWindowRectTest, ScalesWithTheScreen) {
    struct Case { int width, height; ChartWindowRect expected; };
    for (const Case& c : {Case{640, 480, {100, 30, 450, 430}}, Case{800, 600, {125, 37, 562, 537}},
                          Case{1024, 768, {160, 48, 720, 688}}}) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(ComputeChartWindowRect(static_cast<float>(c.width) / 640.0f, static_cast<float>(c.height) / 480.0f),
                  c.expected);
    }
}

TEST(ChartTextsTest, TitleFromTheSettings) {
    AppSettings settings;
    EXPECT_EQ(ChartTitle(settings), "For 21 Jun 1994 @    32.32 N,  106.78 W");
    settings.timeOfDay.day = 5;
    settings.timeOfDay.month = 3;
    settings.timeOfDay.yearText = "2001";
    settings.observer.latitude = -3.5f;
    settings.observer.latitudeHemisphere = "S";
    settings.observer.longitude = 7.25f;
    settings.observer.longitudeHemisphere = "E";
    EXPECT_EQ(ChartTitle(settings), "For  5 Mar 2001 @     3.50 S,    7.25 E");
}

// The chart of two rows in a 450 × 430 window, every call recorded.
struct RecordedChart {
    DisplayListServer server;
    std::ostringstream calls;
    CallRecorder recorder{calls, &server};
    AppSettings settings;
    ResultsTable table;
    test::ScriptedPrompt prompt;
    ChartDrawing chart;
    std::int16_t window = server.AddWindow(450, 430);
    RecordedChart() {
        AddHeadings(table);
        AddRow(table, "    600", "    266", "    -32", "     69", "     11");
        AddRow(table, "    630", "    273", "    -44", "     76", "     23");
    }
    bool Draw() { return DrawChart(chart, window, table, settings, recorder, prompt); }
};

TEST(DrawChartTest, FirstDrawingOpensTheServerAndTheSurfaceThenDrawsBothChartsAndTheBanner) {
    RecordedChart c;
    ASSERT_TRUE(c.Draw());
    EXPECT_EQ(c.settings.graphicsServerStatus, 0);
    const std::string expected =
        "OpenServer \"\" \"C\"\n"
        "GetAxExt 1 -> 0 450\n"
        "GetAyExt 1 -> 0 430\n"
        "OpenChildWin 1 0 0 450 430 1000 0 259 \"\"\n"
        "GetWxExt 0 0 -> 0 450\n"
        "GetWyExt 0 0 -> 0 430\n"
        "SetBg 15\n"
        "ClearView 1\n"
        "AgOpen\n"
        "AgDist 2 6 6.5\n"
        "OpenView 1 0 258 450 172 430 -> 1\n"
        "UseView 1 1\n"
        "AgAmp 2 2 0 11 0 23\n"
        "AgTitleG \"For 21 Jun 1994 @    32.32 N,  106.78 W\"\n"
        "AgFontStyle 0 2 32 0\n"
        "AgTitleX \"Local Time (hours)\"\n"
        "AgTitleY \"Elev.\"\n"
        "AgFontStyle 1 2 0 0\n"
        "AgLegend 2 \"Moon\" \"Sun \"\n"
        "AgPatt 2 0 2\n"
        "AgClr 2 1 4\n"
        "AgYAxisStyle 28 3 0 90 0\n"
        "AgXAxisStyle 28 4 0 24 0\n"
        "AgShow 6 4096 0\n"
        "OpenView 1 0 21.5 450 215 430 -> 2\n"
        "UseView 1 2\n"
        "AgAmp 2 2 266 69 273 76\n"
        "AgFontStyle 3 2 0 0\n"
        "AgTitleG \"\"\n"
        "AgFontStyle 0 2 32 0\n"
        "AgTitleY \"Azim.\"\n"
        "AgFontStyle 1 2 0 0\n"
        "AgYAxisStyle 28 4 0 0 360\n"
        "AgShow 6 4096 0\n"
        "OpenView 1 0 4.3 450 43 430 -> 3\n"
        "UseView 1 3\n"
        "VText 0 0 430 107.5 0 2 1 1 \"QUORVA Moon and Sun elevations and azimuths against local standard time\"\n"
        "AgClose\n";
    EXPECT_EQ(c.calls.str(), expected);
}

TEST(DrawChartTest, RedrawDrawsTheSamePointsAfterTheTableChanged) {
    RecordedChart c;
    ASSERT_TRUE(c.Draw());
    const Surface& surface = *c.server.FindSurface(c.chart.surfaceHandle);
    const std::size_t firstOps = surface.ops.size();
    ClearResults(c.table, c.settings.runState);
    c.calls.str("");
    ASSERT_TRUE(c.Draw());
    EXPECT_EQ(c.calls.str().rfind("AgOpen\nAgDist 2 6 6.5\n", 0), 0u);
    EXPECT_NE(c.calls.str().find("AgAmp 2 2 266 69 273 76\n"), std::string::npos);
    EXPECT_EQ(surface.ops.size(), firstOps);  // drawn over, not piled up
    EXPECT_TRUE(c.prompt.Boxes().empty());
}

TEST(DrawChartTest, ServerThatCannotOpenIsReportedEveryTimeAndTriedOnce) {
    RecordedChart c;
    c.server.SetOpenResult(7);
    for (int attempt = 0; attempt < 2; ++attempt) {
        ChartDrawing fresh;
        EXPECT_FALSE(DrawChart(fresh, c.window, c.table, c.settings, c.recorder, c.prompt));
        EXPECT_FALSE(fresh.surfaceOpen);
    }
    EXPECT_EQ(c.settings.graphicsServerStatus, 7);
    EXPECT_EQ(c.server.OpenCount(), 1);
    ASSERT_EQ(c.prompt.Captions(), (std::vector<std::string>{"GSW Open failure!", "GSW Open failure!"}));
    EXPECT_EQ(c.prompt.Boxes()[0].owner, Owner::ChartWindow);
    EXPECT_EQ(c.calls.str(), "OpenServer \"\" \"C\"\n");
}

TEST(DrawChartTest, TwoWindowsKeepTheirOwnSurfacesAndPoints) {
    RecordedChart c;
    ASSERT_TRUE(c.Draw());
    ResultsTable later;
    AddRow(later, "   1200", "    100", "     50", "    180", "     80");
    ChartDrawing second;
    const std::int16_t otherWindow = c.server.AddWindow(450, 430);
    ASSERT_TRUE(DrawChart(second, otherWindow, later, c.settings, c.server, c.prompt));
    EXPECT_NE(second.surfaceHandle, c.chart.surfaceHandle);
    EXPECT_EQ(second.points.size(), 1u);
    EXPECT_EQ(c.chart.points.size(), 2u);
    EXPECT_EQ(c.server.OpenCount(), 1);
}

bool Overlap(const SurfaceRect& a, const SurfaceRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Inside(const SurfaceRect& inner, const SurfaceRect& outer) {
    constexpr double kEdge = 1e-9;
    return inner.x >= outer.x - kEdge && inner.y >= outer.y - kEdge &&
           inner.x + inner.width <= outer.x + outer.width + kEdge &&
           inner.y + inner.height <= outer.y + outer.height + kEdge;
}

TEST(ChartLayoutTest, TextsApartNumbersAtRoundValuesAndSeriesInsideThePlotAreas) {
    // A whole day in 20-minute steps, an azimuth beyond the axis and one below it.
    AppSettings settings;
    settings.timeOfDay.startHour = 0;
    settings.timeOfDay.stopHour = 24;
    settings.timeOfDay.incrementMinutes = 20;
    for (const auto& [width, height] : {std::pair{720.0, 688.0}, std::pair{450.0, 430.0}, std::pair{1440.0, 500.0}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        ResultsTable table;
        test::ScriptedPrompt prompt;
        ASSERT_TRUE(RunPositionTable(settings, table, prompt));
        table.AppendRow(static_cast<std::int16_t>(table.Rows().size() + 1),
                        {"   2400", "", "    400", "      5", "", "    -20", "      5", ""});
        DisplayListServer server;
        ChartDrawing chart;
        ASSERT_TRUE(DrawChart(chart, server.AddWindow(width, height), table, settings, server, prompt));
        const Surface& surface = *server.FindSurface(chart.surfaceHandle);

        std::vector<TextOp> texts;
        std::vector<std::string> numbers;
        for (const DrawOp& op : surface.ops)
            if (const auto* text = std::get_if<TextOp>(&op)) texts.push_back(*text);
        for (std::size_t a = 0; a < texts.size(); ++a) {
            EXPECT_TRUE(Inside(texts[a].box, SurfaceRect{0, 0, width, height})) << texts[a].text;
            for (std::size_t b = a + 1; b < texts.size(); ++b)
                EXPECT_FALSE(Overlap(texts[a].box, texts[b].box)) << texts[a].text << " / " << texts[b].text;
            if (!texts[a].text.empty() && texts[a].text.find_first_not_of("0123456789") == std::string::npos)
                numbers.push_back(texts[a].text);
        }
        std::sort(numbers.begin(), numbers.end());
        EXPECT_EQ(numbers, (std::vector<std::string>{"0", "0", "0", "0", "12", "12", "18", "18", "180", "24", "24",
                                                     "270", "30", "360", "6", "6", "60", "90", "90"}));

        // Each chart's series stay inside the frame of its own view.
        const std::vector<View>& views = surface.views;
        ASSERT_EQ(views.size(), 4u);
        for (const DrawOp& op : surface.ops) {
            const auto* line = std::get_if<PolylineOp>(&op);
            if (line == nullptr) continue;
            const bool upper = line->xy[1] >= views[1].rect.y;
            ChartState state;
            state.title = upper ? chart.title : "";
            state.xTitle = "Local Time (hours)";
            state.yTitle = upper ? "Elev." : "Azim.";
            state.legend = {"Moon", "Sun "};
            state.yAxis = upper ? ChartState::Axis{28, 3, 90, 0} : ChartState::Axis{28, 4, 0, 360};
            const SurfaceRect plot = ChartPlotArea(state, views[upper ? 1 : 2]);
            for (std::size_t k = 0; k + 1 < line->xy.size(); k += 2) {
                EXPECT_GE(line->xy[k], plot.x - 1e-9);
                EXPECT_LE(line->xy[k], plot.x + plot.width + 1e-9);
                EXPECT_GE(line->xy[k + 1], plot.y - 1e-9);
                EXPECT_LE(line->xy[k + 1], plot.y + plot.height + 1e-9);
            }
        }
    }
}

TEST(ChartLayoutTest, RunsThatStartBeforeMidnightArePlottedOnAWiderAxis) {
    // Start -3, stop 26, step 30: 59 rows from -300 to 2600, all of them points.
    AppSettings settings;
    settings.timeOfDay.startHour = -3;
    settings.timeOfDay.stopHour = 26;
    settings.timeOfDay.incrementMinutes = 30;
    ResultsTable table;
    test::ScriptedPrompt prompt;
    ASSERT_TRUE(RunPositionTable(settings, table, prompt));
    const std::vector<ChartPoint> points = ReadChartPoints(table);
    ASSERT_EQ(points.size(), 59u);
    EXPECT_EQ(points.front().time, -3.0);
    EXPECT_EQ(points[1].time, -2.5);
    EXPECT_EQ(points.back().time, 26.0);

    struct Case { std::vector<double> times; double from, to; int divisions; };
    for (const Case& c : {Case{{6, 20}, 0, 24, 4}, Case{{0, 24}, 0, 24, 4}, Case{{-3, 26}, -6, 30, 6},
                          Case{{-0.5, 12}, -6, 24, 5}, Case{{}, 0, 24, 4}}) {
        const ChartTimeAxis axis = ChartTimeAxisFor(c.times);
        EXPECT_EQ(axis.from, c.from);
        EXPECT_EQ(axis.to, c.to);
        EXPECT_EQ(axis.divisions, c.divisions);
    }

    DisplayListServer server;
    ChartDrawing chart;
    ASSERT_TRUE(DrawChart(chart, server.AddWindow(720, 688), table, settings, server, prompt));
    std::size_t markers = 0;
    for (const DrawOp& op : server.FindSurface(chart.surfaceHandle)->ops)
        if (std::holds_alternative<EllipseOp>(op)) ++markers;
    // Two series in each of two charts, every point inside its plot, and two legend markers in each.
    EXPECT_EQ(markers, 4 * points.size() + 4);
}

TEST(ChartLayoutTest, AzimuthLinesBreakWhereTheyWrapThroughNorth) {
    ResultsTable table;
    AddHeadings(table);
    // The Moon wraps between 10 and 11 h, the Sun between 11 and 12 h.
    AddRow(table, "    900", "    300", "     10", "    340", "     10");
    AddRow(table, "   1000", "    334", "     10", "    350", "     10");
    AddRow(table, "   1100", "     33", "     10", "    359", "     10");
    AddRow(table, "   1200", "     60", "     10", "      3", "     10");
    AppSettings settings;
    DisplayListServer server;
    ChartDrawing chart;
    test::ScriptedPrompt prompt;
    ASSERT_TRUE(DrawChart(chart, server.AddWindow(720, 688), table, settings, server, prompt));
    const Surface& surface = *server.FindSurface(chart.surfaceHandle);
    const double azimuthTop = surface.views[1].rect.y;
    // Points per line of each colour in the azimuth chart: 1 the Moon, 4 the Sun.
    std::map<int, std::vector<std::size_t>> lines;
    for (const DrawOp& op : surface.ops) {
        const auto* line = std::get_if<PolylineOp>(&op);
        if (line != nullptr && line->xy[1] < azimuthTop) lines[line->colour].push_back(line->xy.size() / 2);
    }
    EXPECT_EQ(lines[1], (std::vector<std::size_t>{2, 2}));
    EXPECT_EQ(lines[4], (std::vector<std::size_t>{3}));
}

// A printer of a fixed page that keeps what it was given.
class PagePrinter : public PrinterPort {
public:
    PagePrinter(bool ready, double width, double height) : ready_(ready), width_(width), height_(height) {}
    bool Open() override { return ready_; }
    double PageWidth() const override { return width_; }
    double PageHeight() const override { return height_; }
    bool Print(const Surface& surface, const PrintRect& rect) override {
        printed.push_back({surface.handle, rect});
        return true;
    }
    void Close() override { ++closes; }
    std::vector<std::pair<std::int16_t, PrintRect>> printed;
    int closes = 0;

private:
    bool ready_;
    double width_, height_;
};

TEST(ChartPrintTest, FitCentresAndMovesTheDrawing) {
    struct Case { const char* what; double pw, ph; float xScale, yScale, xOffset, yOffset; PrintRect expected; };
    const Case cases[] = {
        // 2000 / 450 ≈ 4.44 < 3000 / 430 ≈ 6.98: the width limits; w = 1800, h = 1720.
        {"start values", 2000, 3000, 1, 1, 0, 0, {100, 640, 1900, 2360}},
        {"x scale 0.5", 2000, 3000, 0.5f, 1, 0, 0, {100, 640, 1000, 2360}},
        {"x offset 50", 2000, 3000, 1, 1, 50, 0, {150, 640, 1950, 2360}},
        {"y scale 2, y offset 10", 2000, 3000, 1, 2, 0, 10, {100, 650, 1900, 4090}},
        // 3000 / 450 ≈ 6.67 > 2000 / 430 ≈ 4.65: the height limits; h = 1800, w = 1800 × 450 / 430.
        {"landscape", 3000, 2000, 1, 1, 0, 0,
         {(3000 - 1800 * 450.0 / 430) / 2, 100, (3000 - 1800 * 450.0 / 430) / 2 + 1800 * 450.0 / 430, 1900}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrintLayout layout;
        layout.xScale = c.xScale;
        layout.yScale = c.yScale;
        layout.xOffset = c.xOffset;
        layout.yOffset = c.yOffset;
        const PrintRect rect = FitPrintRect(450, 430, c.pw, c.ph, layout);
        EXPECT_NEAR(rect.x1, c.expected.x1, 1e-9);
        EXPECT_NEAR(rect.y1, c.expected.y1, 1e-9);
        EXPECT_NEAR(rect.x2, c.expected.x2, 1e-9);
        EXPECT_NEAR(rect.y2, c.expected.y2, 1e-9);
    }
    // Equal ratios: the width decides.
    EXPECT_EQ(FitPrintRect(100, 200, 1000, 2000, PrintLayout{}), (PrintRect{50, 100, 950, 1900}));
}

TEST(ChartPrintTest, PrintsTheWindowsSurfaceIntoTheFittedRectangleThroughTheLayer) {
    RecordedChart c;
    ASSERT_TRUE(c.Draw());
    const std::int16_t firstSurface = c.chart.surfaceHandle;
    ChartDrawing second;  // drawn last, so its surface is the current one
    ASSERT_TRUE(DrawChart(second, c.server.AddWindow(450, 430), c.table, c.settings, c.server, c.prompt));

    PagePrinter printer(true, 2000, 3000);
    c.server.SetPrinter(&printer);
    c.calls.str("");
    EXPECT_EQ(PrintSurface(c.recorder, firstSurface, c.settings.printLayout), SurfacePrintResult::Printed);
    EXPECT_EQ(c.calls.str(),
              "UseView 1 0\n"
              "OpenPrn \"\" \"\" 1 -> 0\n"
              "GetWxExt 0 1 -> 0 450\n"
              "GetWyExt 0 1 -> 0 430\n"
              "GetPrnWid 1 -> 0 2000\n"
              "GetPrnHt 1 -> 0 3000\n"
              "PrnSetup 100 640 1900 2360 1 259\n"
              "PrnOut 0 1 6 -> 0\n"
              "ClosePrn\n");
    ASSERT_EQ(printer.printed.size(), 1u);
    EXPECT_EQ(printer.printed[0].first, firstSurface);
    EXPECT_EQ(printer.printed[0].second, (PrintRect{100, 640, 1900, 2360}));
    EXPECT_EQ(printer.closes, 1);

    PagePrinter missing(false, 0, 0);
    c.server.SetPrinter(&missing);
    EXPECT_EQ(PrintSurface(c.server, firstSurface, c.settings.printLayout), SurfacePrintResult::NoPrinter);
    EXPECT_TRUE(missing.printed.empty());
}

}  // namespace
}  // namespace quorva
