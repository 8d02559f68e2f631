// SPDX-License-Identifier: GPL-3.0-or-later
// Also writes pictures of the chart window when QUORVA_SCREENSHOT_DIR names a directory:
//   QUORVA_SCREENSHOT_DIR=docs quorva_qt_tests --gtest_filter='ChartWindowTest.*'
#include "chart/qt/ChartWindow.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/MainWindow.h"
#include "graphics/qt/SurfacePainter.h"
#include "graphics/qt/SurfaceWidget.h"
#include "results/ResultsTable.h"
#include "settings/AppSettings.h"
#include "settings/TextNumber.h"
#include "support/ScriptedPrompt.h"

namespace quorva {
namespace {

using test::RecordedBox;

// Compared whole, so owner, text, caption, buttons and icon all count, down to each character.
const RecordedBox kServerFailure{Owner::ChartWindow,
                                 "Oop's: Can not open Graphics Server software! Verify that GSW.EXE and GSWDLL.DLL are "
                                 "in a directory named in your AUTOEXEC.BAT's PATH=... statement",
                                 "GSW Open failure!", Buttons::Ok, Icon::None};

// Black or the dark grey of an antialiased black line.
bool Dark(const QImage& image, int x, int y) {
    // Outside the image nothing is dark, which is what stops the runs in FindFrame at the image
    // edges.
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return false;
    const QColor c = image.pixelColor(x, y);
    // All three channels must be low, so a saturated red such as 255, 0, 0 is not taken for a
    // line.
    return c.red() < 130 && c.green() < 130 && c.blue() < 130;
}

// The black frame of the plot area around the image point (x, y): left, top, right, bottom
// pixel columns and rows of its lines.
struct FrameEdges {
    // -1 means not found; the caller asserts on it before using an edge.
    int left = -1, top = -1, right = -1, bottom = -1;
};

FrameEdges FindFrame(const QImage& image, int x, int y) {
    // A line may fall between two pixels: a column (row) counts with its neighbour.
    const auto verticalRun = [&](int column) {
        const auto dark = [&](int row) { return Dark(image, column, row) || Dark(image, column + 1, row); };
        int run = 0;
        for (int k = y; dark(k); --k) ++run;
        for (int k = y + 1; dark(k); ++k) ++run;
        return run;
    };
    FrameEdges f;
    // Walks outward from the probe and stops at the first column whose unbroken dark run through
    // row y is longer than 60 pixels. Shorter dark stretches on the way are passed over.
    for (int k = x; k >= 0 && f.left < 0; --k)
        if (verticalRun(k) > 60) f.left = k;
    for (int k = x; k < image.width() && f.right < 0; ++k)
        if (verticalRun(k) > 60) f.right = k;
    if (f.left < 0 || f.right < 0) return f;
    // The frame's sides run from its top to its bottom, where its top and bottom lines turn
    // inward; a series drawn over a side leaves short gaps, a tick mark runs on outward.
    f.top = y;
    f.bottom = y;
    for (const int column : {f.left, f.right}) {
        // Five pixels toward the middle of the frame, where a top or bottom line is dark but an
        // outward tick mark is not.
        const int inward = column == f.left ? 5 : -5;
        const auto dark = [&](int row) { return Dark(image, column, row) || Dark(image, column + 1, row); };
        const auto corner = [&](int row) {
            return dark(row) && (Dark(image, column + inward, row) || Dark(image, column + inward, row + 1));
        };
        for (const int step : {-1, 1}) {
            int gap = 0;
            // Up to 12 light rows one after another are bridged; the thirteenth ends the walk. A
            // dark row sets the gap back to 0, so several short gaps do not add up.
            for (int row = y; row >= 0 && row < image.height() && gap <= 12; row += step) {
                gap = dark(row) ? 0 : gap + 1;
                // The outermost corner on either side wins: min for the top, as rows count
                // downward, and max for the bottom. Without any corner both stay at y and the
                // frame has no height.
                if (corner(row)) (step < 0 ? f.top : f.bottom) = step < 0 ? std::min(f.top, row) : std::max(f.bottom, row);
            }
        }
    }
    return f;
}

// Some pixel within two of (x, y) has the colour.
bool ColourNear(const QImage& image, double x, double y, const QColor& colour) {
    // Searches 5 by 5 pixels, which absorbs the rounding of the computed position and of the frame
    // edges.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const int px = static_cast<int>(std::lround(x)) + dx, py = static_cast<int>(std::lround(y)) + dy;
            if (px < 0 || py < 0 || px >= image.width() || py >= image.height()) continue;
            const QColor c = image.pixelColor(px, py);
            if (std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40 &&
                std::abs(c.blue() - colour.blue()) < 40)
                return true;
        }
    return false;
}

class ChartWindowTest : public testing::Test {
protected:
    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        main_ = std::make_unique<MainWindow>(settings_, prompt_);
        main_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main_.get()));
    }

    // Asks the main window for its children each time instead of keeping a list, so a chart leaves
    // the result once it is really deleted.
    std::vector<ChartWindow*> Charts() const {
        std::vector<ChartWindow*> charts;
        for (ChartWindow* chart : main_->findChildren<ChartWindow*>()) charts.push_back(chart);
        return charts;
    }

    void Screenshot(ChartWindow& chart, const QString& name) {
        if (qEnvironmentVariableIsEmpty("QUORVA_SCREENSHOT_DIR")) return;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
        const QString path = QDir(qEnvironmentVariable("QUORVA_SCREENSHOT_DIR")).filePath(name);
        EXPECT_TRUE(chart.grab().save(path)) << path.toStdString();
    }

    // Every point of the table lies where its value says, in both charts, where the other
    // series does not cover it.
    void ExpectPointsWhereTheTableSays(ChartWindow& chart) {
        const QImage image = chart.SurfaceView()->grab().toImage();
        ASSERT_GT(image.width(), 300);
        const std::vector<ChartPoint>& points = chart.Drawing().points;
        ASSERT_FALSE(points.empty());
        // probeY is a share of the image height from the top, in the middle of each chart: 0.2
        // within the upper 40 %, and 0.7 midway between 45 % and 95 %. top is the value at the
        // upper end of the y axis.
        struct Plot { double probeY, top; const char* what; };
        // Probes inside the elevation chart (upper 40 %) and the azimuth chart (5 % to 55 % from the bottom).
        for (const Plot plot : {Plot{0.2, 90, "elevation"}, Plot{0.7, 360, "azimuth"}}) {
            SCOPED_TRACE(plot.what);
            const FrameEdges f = FindFrame(image, image.width() / 2, static_cast<int>(plot.probeY * image.height()));
            SCOPED_TRACE(testing::Message() << "frame " << f.left << " " << f.top << " " << f.right << " " << f.bottom);
            // These checks come before the loop because a missing or tiny frame would make the
            // positions computed below meaningless.
            ASSERT_GE(f.left, 0);
            ASSERT_GT(f.right, f.left + 200);
            ASSERT_GE(f.top, 0);
            ASSERT_GT(f.bottom, f.top + 60);
            int checked = 0;
            for (const ChartPoint& p : points) {
                const bool elevation = plot.top == 90;
                const double moon = elevation ? p.moonElevation : p.moonAzimuth;
                const double sun = elevation ? p.sunElevation : p.sunAzimuth;
                // Assumes an axis of 0 to 24: 6:00 lies a quarter of the way from left to right. A
                // table that reaches outside the day is drawn on a wider axis and cannot be
                // checked here.
                const double x = f.left + p.time / 24.0 * (f.right - f.left);
                // Image rows count downward, so the value is measured up from the bottom: 45 of 90
                // is halfway.
                const auto y = [&](double v) { return f.bottom - v / plot.top * (f.bottom - f.top); };
                // Closer than 8 pixels, one series may hide the marker of the other, so the point
                // is left out.
                if (std::abs(y(moon) - y(sun)) < 8) continue;
                SCOPED_TRACE(testing::Message() << "time " << p.time << " moon " << moon << " sun " << sun);
                EXPECT_TRUE(ColourNear(image, x, y(moon), PaletteQColor(1)));
                EXPECT_TRUE(ColourNear(image, x, y(sun), PaletteQColor(4)));
                ++checked;
            }
            // Keeps the test from passing by skipping: of 15 points at least 6 must have been
            // compared, of 73 at least 25.
            EXPECT_GT(checked, static_cast<int>(points.size()) / 3);
        }
    }

    // settings_ and prompt_ come before main_, so the window built from them is destroyed first.
    AppSettings settings_;
    test::ScriptedPrompt prompt_;
    std::unique_ptr<MainWindow> main_;
};

TEST_F(ChartWindowTest, GraphAfterARunOpensOneFixedChartWindowWithItsMenu) {
    main_->Command(kRunCommand);
    // Drops boxes the run may have shown, so the later checks see only those of the graph command.
    prompt_.Clear();
    main_->Command(kGraphCommand);
    ASSERT_EQ(Charts().size(), 1u);
    ChartWindow& chart = *Charts()[0];
    EXPECT_TRUE(settings_.runState.chartWindowOpen);
    EXPECT_EQ(chart.windowTitle(), QStringLiteral("Quorva Graphs"));
    const ChartWindowRect rect =
        ComputeChartWindowRect(main_->WindowMeasures().screenScaleX, main_->WindowMeasures().screenScaleY);
    // Equal minimum and maximum sizes are what keep the window from being resized.
    EXPECT_EQ(chart.minimumSize(), QSize(rect.width, rect.height));
    EXPECT_EQ(chart.maximumSize(), QSize(rect.width, rect.height));
    std::vector<QString> texts;
    for (const QAction* action : chart.menuBar()->actions()) texts.push_back(action->text());
    EXPECT_EQ(texts, (std::vector<QString>{"E&xit", "&Print", "&Scale-factors", "P&osition", "Re&draw",
                                           QString(13, QLatin1Char(' ')), "&Help"}));
    std::vector<QString> help;
    for (const QAction* action : chart.menuBar()->actions().back()->menu()->actions()) help.push_back(action->text());
    EXPECT_EQ(help, (std::vector<QString>{"&Index", "&Help on Help"}));
    EXPECT_EQ(chart.Drawing().points.size(), 15u);
    Screenshot(chart, QStringLiteral("chart-window.png"));
    ExpectPointsWhereTheTableSays(chart);

    main_->Command(kGraphCommand);  // one at a time
    EXPECT_EQ(Charts().size(), 1u);
    EXPECT_TRUE(prompt_.Boxes().empty());
    chart.Command(kChartExitCommand);
    // A deferred delete takes effect only when its event is delivered, and no event loop runs
    // here; without this line the closed window could still be listed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Charts().empty());
    EXPECT_FALSE(settings_.runState.chartWindowOpen);
}

TEST_F(ChartWindowTest, TwentyMinuteDayPlotsEveryPointAtItsTime) {
    settings_.timeOfDay.startHour = 0;
    settings_.timeOfDay.stopHour = 24;
    settings_.timeOfDay.incrementMinutes = 20;
    main_->Command(kRunCommand);
    prompt_.Clear();
    main_->Command(kGraphCommand);
    ASSERT_EQ(Charts().size(), 1u);
    ChartWindow& chart = *Charts()[0];
    // 24 hours at three steps an hour, with both ends: 72 + 1.
    ASSERT_EQ(chart.Drawing().points.size(), 73u);
    EXPECT_DOUBLE_EQ(chart.Drawing().points[1].time, 20 / 60.0);
    EXPECT_DOUBLE_EQ(chart.Drawing().points.back().time, 24.0);
    Screenshot(chart, QStringLiteral("chart-window-20-minutes.png"));
    ExpectPointsWhereTheTableSays(chart);
}

TEST_F(ChartWindowTest, NewRunGivesASecondWindowAndRedrawKeepsTheOldPoints) {
    main_->Command(kRunCommand);
    main_->Command(kGraphCommand);
    ASSERT_EQ(Charts().size(), 1u);
    ChartWindow* first = Charts()[0];
    // 06:00 to 20:00 in half hours is 29 rows. The table then differs from the 15 points of the
    // first window, so a redraw that read it again would show.
    settings_.timeOfDay.incrementMinutes = 30;
    main_->Command(kRunCommand);
    main_->Command(kGraphCommand);
    ASSERT_EQ(Charts().size(), 2u);
    ChartWindow* second = Charts()[0] == first ? Charts()[1] : Charts()[0];
    EXPECT_NE(first->Drawing().surfaceHandle, second->Drawing().surfaceHandle);
    EXPECT_EQ(second->Drawing().points.size(), 29u);
    // Taken after the second run, so the comparison covers only what the redraw does.
    const QImage before = first->SurfaceView()->grab().toImage();
    first->Command(kChartRedrawCommand);
    EXPECT_EQ(first->Drawing().points.size(), 15u);
    EXPECT_EQ(first->SurfaceView()->grab().toImage(), before);
    EXPECT_EQ(main_->Graphics().OpenCount(), 1);
    EXPECT_TRUE(prompt_.Boxes().empty());
}

TEST_F(ChartWindowTest, StandardKeysPrintAndCloseTheWindow) {
    // With a default printer the key would print instead of raising the box this test answers.
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is ready: nothing to offer";
    main_->Command(kRunCommand);
    for (const QKeyCombination close : {Qt::CTRL | Qt::Key_W, QKeyCombination(Qt::Key_Escape)}) {
        SCOPED_TRACE(QKeySequence(close).toString().toStdString());
        main_->Command(kGraphCommand);
        ASSERT_EQ(Charts().size(), 1u);
        ChartWindow* chart = Charts()[0];
        // The offscreen platform does not move activation between windows itself.
        QApplication::setActiveWindow(chart);
        ASSERT_EQ(QApplication::activeWindow(), chart);
        prompt_.Clear();
        // Queued before the key press, because the question is asked and answered while keyClick
        // runs.
        prompt_.QueueAnswer(Answer::No);  // no PDF in place of the printer
        QTest::keyClick(chart, Qt::Key_P, Qt::ControlModifier);
        ASSERT_EQ(prompt_.Boxes().size(), 1u);
        EXPECT_EQ(prompt_.Boxes()[0].owner, Owner::ChartWindow);
        QTest::keyClick(chart, close.key(), close.keyboardModifiers());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(Charts().empty());
        EXPECT_FALSE(settings_.runState.chartWindowOpen);
    }
}

TEST_F(ChartWindowTest, TitleNamesThePreciseModelOfItsTable) {
    // Comes before the run, since the title follows the model the table was made with.
    main_->CommandAction(kPreciseSkyCommand)->trigger();
    main_->Command(kRunCommand);
    main_->Command(kGraphCommand);
    ASSERT_EQ(Charts().size(), 1u);
    EXPECT_EQ(Charts()[0]->windowTitle(), QStringLiteral("Quorva Graphs - Precise sky"));
}

TEST_F(ChartWindowTest, ServerFailureClosesTheWindowEveryTimeWithoutASecondTry) {
    // Set before the first graph command, since the server is opened then and its status is kept.
    main_->Graphics().SetOpenResult(2);
    main_->Command(kRunCommand);
    prompt_.Clear();
    for (int attempt = 0; attempt < 2; ++attempt) {
        main_->Command(kGraphCommand);
        EXPECT_TRUE(Charts().empty());
        EXPECT_FALSE(settings_.runState.chartWindowOpen);
    }
    EXPECT_EQ(prompt_.Boxes(), (std::vector<RecordedBox>{kServerFailure, kServerFailure}));
    EXPECT_EQ(settings_.graphicsServerStatus, 2);
    EXPECT_EQ(main_->Graphics().OpenCount(), 1);
}

}  // namespace
}  // namespace quorva
