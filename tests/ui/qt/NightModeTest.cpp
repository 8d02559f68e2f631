// SPDX-License-Identifier: GPL-3.0-or-later
// Night mode: every window, dialog and picture on screen dark red on black, kept in the desktop's
// settings; files written meanwhile keep their colours unless --night asks for the night's.

#include "ui/qt/NightMode.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "almanac/qt/AlmanacWindow.h"
#include "almanac/qt/DayViewWindow.h"
#include "almanac/qt/MoonCalendarWindow.h"
#include "app/AboutDialog.h"
#include "app/MainWindow.h"
#include "chart/qt/ChartWindow.h"
#include "graphics/qt/SurfaceOutput.h"
#include "moonview/qt/MoonViewWindow.h"
#include "settings/AppSettings.h"
#include "settings/qt/ObserverDialog.h"
#include "settings/qt/PlaceDialog.h"
#include "settings/qt/TimeOfDayDialog.h"
#include "support/ScriptedPrompt.h"
#include "support/TestEnvironment.h"
#include "ui/qt/HelpWindow.h"

namespace quorva {
namespace {

// Green and blue a pixel may have at night: the style's faint contrast lines over dark red.
constexpr int kOtherChannelMax = 40;
// The style's own grey accents (a size grip, a tool bar's edge) may take this share of a window.
constexpr double kAccentShareMax = 0.005;

struct PixelSurvey {
    int brightestRed = 0, mostGreen = 0, mostBlue = 0;
    int redLevels = 0;  // distinct reds: more than a few, or the picture lost its bands
    double accentShare = 0;  // of the pixels with more green or blue than kOtherChannelMax
    double meanRed = 0;      // dark red on black: low, not a bright red field
};
// The mean red of a window at night: its ground black, its ink and pictures a minority.
constexpr double kMeanRedMax = 80;

PixelSurvey Survey(const QImage& grabbed) {
    const QImage image = grabbed.convertToFormat(QImage::Format_RGB32);
    PixelSurvey survey;
    std::vector<bool> seen(256);
    long accents = 0;
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            survey.brightestRed = std::max(survey.brightestRed, qRed(line[x]));
            survey.mostGreen = std::max(survey.mostGreen, qGreen(line[x]));
            survey.mostBlue = std::max(survey.mostBlue, qBlue(line[x]));
            seen[static_cast<std::size_t>(qRed(line[x]))] = true;
            if (qGreen(line[x]) > kOtherChannelMax || qBlue(line[x]) > kOtherChannelMax) ++accents;
            sum += qRed(line[x]);
        }
    }
    const double pixels = std::max(1.0, static_cast<double>(image.width()) * image.height());
    survey.accentShare = static_cast<double>(accents) / pixels;
    survey.meanRed = sum / pixels;
    survey.redLevels = static_cast<int>(std::count(seen.begin(), seen.end(), true));
    return survey;
}

void ExpectDarkRed(QWidget& window, const std::string& name, int atLeastRedLevels = 2,
                   double meanRedMax = kMeanRedMax) {
    SCOPED_TRACE(name);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // A line edit's text cursor inverts what lies under it: out of the picture.
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    QCoreApplication::processEvents();
    const QImage grabbed = window.grab().toImage();
    // Where the grabs go to be looked at, when asked.
    if (const char* folder = std::getenv("QUORVA_NIGHT_GRABS"))
        grabbed.save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QString::fromStdString(name) + QStringLiteral(".png"));
    const PixelSurvey survey = Survey(grabbed);
    EXPECT_LE(survey.brightestRed, kNightWindowRedMax);
    EXPECT_LE(survey.accentShare, kAccentShareMax);
    EXPECT_LE(survey.mostGreen, 100);  // an accent is a dim grey at most
    EXPECT_LE(survey.mostBlue, 100);
    EXPECT_GE(survey.redLevels, atLeastRedLevels);
    EXPECT_LE(survey.meanRed, meanRedMax);
}

class NightModeTest : public ::testing::Test {
protected:
    void SetUp() override { SetNightMode(true); }
    void TearDown() override { SetNightMode(false); }
    AppSettings settings_;
    test::ScriptedPrompt prompt_;
};

// Every window and dialog, and the pictures in the chart, the Moon view, the Day view and the
// Moon calendar: nothing brighter than the bound, no hue but red, the pictures' bands and curves
// still as several levels of red.
TEST_F(NightModeTest, EveryWindowDialogAndPictureIsDarkRed) {
    MainWindow main(settings_, prompt_);
    ExpectDarkRed(main, "main window");
    main.Command(kRunCommand);
    ExpectDarkRed(main, "main window with its table");
    main.Command(kGraphCommand);
    const QList<ChartWindow*> charts = main.findChildren<ChartWindow*>();
    ASSERT_EQ(charts.size(), 1);
    ExpectDarkRed(*charts.front(), "chart", 8);
    main.Command(kViewCommand);
    ASSERT_TRUE(main.MoonView());
    // The Moon view's daytime cells keep the day sky's light, as a mid red beside the night's black.
    ExpectDarkRed(*main.MoonView(), "Moon view", 8, 120);
    prompt_.Clear();

    AlmanacWindow almanac(settings_, prompt_);
    almanac.setAttribute(Qt::WA_DeleteOnClose, false);
    almanac.SetEntry({{"40", "43", "N", "74", "0", "W", ""}, "America/New_York", "2024-06-01", "2024-06-30", "10", {}});
    almanac.show();
    ASSERT_TRUE(almanac.Compute());
    while (almanac.Computing()) QTest::qWait(5);
    ExpectDarkRed(almanac, "almanac");
    almanac.Table()->setCurrentIndex(almanac.Table()->model()->index(20, 1));
    DayViewWindow day(*almanac.Request(), *almanac.CurrentDay(), prompt_);
    day.setAttribute(Qt::WA_DeleteOnClose, false);
    ExpectDarkRed(day, "day view", 12);
    MoonCalendarWindow moons(*almanac.Request(), 2024, 6, prompt_, nullptr, 1);
    moons.setAttribute(Qt::WA_DeleteOnClose, false);
    ExpectDarkRed(moons, "Moon calendar", 8);
    HelpWindow help(FindHelpDirectory(QCoreApplication::applicationDirPath()));
    help.ShowPage(HelpPage::Index);
    ExpectDarkRed(help, "help");

    const std::vector<std::pair<std::string, std::function<std::unique_ptr<QWidget>()>>> dialogs = {
        {"observer", [&] { return std::make_unique<ObserverDialog>(settings_, prompt_); }},
        {"time of day", [&] { return std::make_unique<TimeOfDayDialog>(settings_, prompt_); }},
        {"place", [&] { return std::make_unique<PlaceDialog>(settings_, prompt_); }},
        {"about", [] { return std::make_unique<AboutDialog>(); }},
    };
    for (const auto& [name, make] : dialogs) {
        std::unique_ptr<QWidget> dialog = make();
        ExpectDarkRed(*dialog, name);
    }
}

// The Day view draws its dark palette at night (not the day's picture made red): the sky is dim
// and the Sun's curve the brightest thing in it.
TEST_F(NightModeTest, TheDayViewDrawsItsDarkPaletteAtNight) {
    AlmanacWindow almanac(settings_, prompt_);
    almanac.setAttribute(Qt::WA_DeleteOnClose, false);
    almanac.SetEntry({{"40", "43", "N", "74", "0", "W", ""}, "America/New_York", "2024-06-21", "2024-06-21", "10", {}});
    ASSERT_TRUE(almanac.Compute());
    while (almanac.Computing()) QTest::qWait(5);
    almanac.Table()->setCurrentIndex(almanac.Table()->model()->index(0, 1));
    DayViewWindow day(*almanac.Request(), *almanac.CurrentDay(), prompt_);
    day.setAttribute(Qt::WA_DeleteOnClose, false);
    day.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&day));
    const Surface& picture = day.Picture()->Picture();
    ASSERT_FALSE(picture.ops.empty());
    const auto* background = std::get_if<FillOp>(&picture.ops.front());
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->colour, 0);  // black, where the day's picture is white
    SetNightMode(false);
    QCoreApplication::processEvents();
    day.Picture()->repaint();
    const auto* dayBackground = std::get_if<FillOp>(&day.Picture()->Picture().ops.front());
    ASSERT_NE(dayBackground, nullptr);
    EXPECT_EQ(dayBackground->colour, 15);
}

// The menu's item turns it on and off and keeps it in desktop.ini, which the next start reads.
TEST(NightModeSettingTest, TheMenuItemTurnsItOnAndOffAndKeepsIt) {
    const test::EmptyConfig config("night-mode");
    ASSERT_TRUE(config.Made());
    EXPECT_FALSE(ReadNightModeSetting());
    AppSettings settings;
    test::ScriptedPrompt prompt;
    MainWindow main(settings, prompt);
    QAction* item = main.CommandAction(kNightModeCommand);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    item->trigger();
    EXPECT_TRUE(NightModeOn());
    EXPECT_TRUE(ReadNightModeSetting());
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(0, 0, 0));
    item->trigger();
    EXPECT_FALSE(NightModeOn());
    EXPECT_FALSE(ReadNightModeSetting());
    EXPECT_NE(QApplication::palette().color(QPalette::Window), QColor(0, 0, 0));
}

// A picture saved while night mode is on keeps the day's colours; the command line's --night
// writes the night's, as PNG, SVG and PDF, and nothing else of the file changes.
TEST(NightModeSettingTest, FilesKeepTheirColoursUnlessNightIsAsked) {
    SetNightMode(true);
    Surface surface;
    surface.width = surface.height = 10;
    surface.views.push_back(View{{0, 0, 10, 10}, 1});
    surface.ops.push_back(FillOp{{0, 0, 10, 10}, 14});
    const std::optional<std::string> png = EncodeSurface(surface, FileFormat::Png, QSize(10, 10));
    SetNightMode(false);
    ASSERT_TRUE(png);
    const QImage saved = QImage::fromData(reinterpret_cast<const uchar*>(png->data()), static_cast<int>(png->size()));
    EXPECT_EQ(saved.pixelColor(5, 5), QColor(255, 255, 85));

    const test::EmptyConfig config("night-files");
    ASSERT_TRUE(config.Made());
    for (const char* extension : {"png", "svg", "pdf"}) {
        SCOPED_TRACE(extension);
        const std::string file = config.Dir().File(std::string("day-night.") + extension);
        QProcess run;
        run.start(QStringLiteral(QUORVA_BINARY),
                  {QStringLiteral("day"), QStringLiteral("--lat"), QStringLiteral("40:43N"), QStringLiteral("--lon"),
                   QStringLiteral("74:0W"), QStringLiteral("--tz"), QStringLiteral("America/New_York"),
                   QStringLiteral("--date"), QStringLiteral("2024-06-21"), QStringLiteral("--night"),
                   QStringLiteral("--size"), QStringLiteral("500x320"), QStringLiteral("--output"),
                   QString::fromStdString(file)});
        ASSERT_TRUE(run.waitForFinished(60000));
        ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const std::string content = bytes.str();
        if (std::string(extension) == "png") {
            const QImage image =
                QImage::fromData(reinterpret_cast<const uchar*>(content.data()), static_cast<int>(content.size()));
            const PixelSurvey survey = Survey(image);
            EXPECT_LE(survey.brightestRed, kNightRedMax);
            EXPECT_EQ(survey.mostGreen, 0);
            EXPECT_EQ(survey.mostBlue, 0);
            EXPECT_GE(survey.redLevels, 20);
        } else if (std::string(extension) == "svg") {
            // Every colour the SVG names is a red.
            for (std::size_t at = content.find("#"); at != std::string::npos; at = content.find("#", at + 1)) {
                const std::string colour = content.substr(at + 1, 6);
                if (colour.size() == 6 && std::all_of(colour.begin(), colour.end(), ::isxdigit)) {
                    EXPECT_EQ(colour.substr(2), "0000") << colour;
                }
            }
        } else {
            EXPECT_EQ(content.rfind("%PDF", 0), 0u);
        }
    }
}

}  // namespace
}  // namespace quorva
