// SPDX-License-Identifier: GPL-3.0-or-later
// The almanac window's choices: the columns shown, the chosen altitudes and the observer's
// horizon, remembered between windows; the golden and blue hours in the day strip, its legend,
// and the sky told under the mouse.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "almanac/qt/AlmanacModel.h"
#include "almanac/qt/AlmanacWindowWait.h"
#include "almanac/qt/AlmanacWindow.h"
#include "almanac/qt/DayStripWidget.h"
#include "almanac/qt/DayViewWindow.h"
#include "settings/AppSettings.h"
#include "support/ScriptedPrompt.h"
#include "support/Shell.h"
#include "support/TestEnvironment.h"
#include "support/TextFiles.h"

namespace quorva {
namespace {

// Drives the almanac window through its entry, its column actions and its model, and checks what
// it shows, saves and paints for New York. Each test fills an entry, calls Compute and waits for
// the rows before it reads columns, output or the current day. The tests hold the results against
// the settings file, the command line's output, painted pixels and the readout texts. The
// fixture's settings and prompt are handed to the windows, so a choice made in a window can be
// checked from outside it.
AlmanacEntry NewYork(const char* from, const char* to) {
    AlmanacEntry entry;
    entry.observer = {"40", "43", "N", "74", "0", "W", ""};
    entry.zone = "America/New_York";
    entry.from = from;
    entry.to = to;
    entry.height = "10";
    return entry;
}

using test::WaitForRows;

// GoogleTest builds a new fixture for each test, so choices held in settings don't carry over. The
// windows are locals of the test bodies and are gone before the settings and prompt they were
// given.
class AlmanacChoicesWindowTest : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running without its configuration directory.
    void SetUp() override { ASSERT_TRUE(config_.Made()); }
    test::EmptyConfig config_{"almanac-choices"};
    AppSettings settings;
    test::ScriptedPrompt prompt;
};

TEST_F(AlmanacChoicesWindowTest, ColumnsHiddenInTheViewMenuStayHiddenInTheNextWindow) {
    {
        AlmanacWindow window(settings, prompt);
        // The window lives on the stack, so Qt must not delete it when it closes.
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        AlmanacEntry entry = NewYork("2024-03-18", "2024-03-22");
        entry.sunAltitudes = "-4";
        window.SetEntry(entry);
        ASSERT_TRUE(window.Compute());
        WaitForRows(window);
        for (const char* heading : {"Golden", "Eq. time", "Sun at -4", "Libr.", "Sunrise"})
            EXPECT_TRUE(window.ColumnShown(heading)) << heading;
        // Actions are looked up by a column's id, ColumnShown by its heading. The null checks come
        // first because the next steps dereference the actions.
        ASSERT_NE(window.ColumnAction("equation-of-time"), nullptr);
        ASSERT_NE(window.ColumnAction("sun-altitudes"), nullptr);
        window.ColumnAction("equation-of-time")->trigger();
        window.ColumnAction("sun-altitudes")->trigger();
        EXPECT_FALSE(window.ColumnShown("Eq. time"));
        EXPECT_FALSE(window.ColumnShown("Sun at -4"));
        EXPECT_TRUE(window.ColumnShown("Golden"));
        EXPECT_TRUE(window.ColumnShown("Date"));
        // Hidden in the table only: the files keep every column.
        const std::optional<std::string> csv = window.Output(FileFormat::Csv);
        ASSERT_TRUE(csv);
        EXPECT_NE(csv->find("equation_of_time_s"), std::string::npos);
        EXPECT_NE(csv->find("sun_altitude_-4_rising_time"), std::string::npos);
    }
    // Written down as they changed, with the altitudes the window computed with.
    const DesktopSettings saved = ReadDesktopSettings(DesktopSettingsPath());
    // The comparison is exact in order and number, so a duplicate id or a further hidden column
    // fails it.
    EXPECT_EQ(saved.hiddenAlmanacColumns, (std::vector<std::string>{"equation-of-time", "sun-altitudes"}));
    EXPECT_EQ(saved.sunAltitudes, "-4");

    // A fresh AppSettings gets only what was read back from the file, so the second window can't
    // learn the choices from the first one's memory.
    AppSettings next;
    next.desktop = saved;
    AlmanacWindow window(next, prompt);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_FALSE(window.ColumnAction("equation-of-time")->isChecked());
    EXPECT_TRUE(window.ColumnAction("daylight")->isChecked());
    // No entry is set on this window: the altitude comes from the saved settings.
    EXPECT_EQ(window.Entry().sunAltitudes, "-4");
    ASSERT_TRUE(window.Compute());
    WaitForRows(window);
    EXPECT_FALSE(window.ColumnShown("Eq. time"));
    EXPECT_FALSE(window.ColumnShown("Sun at -4"));
    // A second trigger shows the column again. The file is read while the window is still open, so
    // the change must be saved at the toggle and not at closing.
    window.ColumnAction("equation-of-time")->trigger();
    EXPECT_TRUE(window.ColumnShown("Eq. time"));
    EXPECT_EQ(ReadDesktopSettings(DesktopSettingsPath()).hiddenAlmanacColumns,
              std::vector<std::string>{"sun-altitudes"});
    EXPECT_TRUE(prompt.Boxes().empty());
}

TEST_F(AlmanacChoicesWindowTest, AltitudesAndTheHorizonGiveTheCommandLinesColumnsAndBytes) {
    test::TempDir dir("almanac-horizon");
    const std::string profile = dir.File("ridge.csv");
    test::WriteBytes(profile, "azimuth,altitude\n0,1\n60,4\n120,6\n180,2\n240,3\n300,0.5\n");
    // Set before the window is built, which takes these settings in its constructor.
    settings.desktop.horizonFile = profile;
    AlmanacWindow window(settings, prompt);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    AlmanacEntry entry = NewYork("2024-03-08", "2024-03-12");
    // One comma-separated text gives a column for each altitude, here Sun at -4 and Sun at 10.
    entry.sunAltitudes = "-4, 10";
    entry.moonAltitudes = "5";
    window.SetEntry(entry);
    ASSERT_TRUE(window.Compute()) << window.MessageText().toStdString();
    WaitForRows(window);
    for (const char* heading : {"Sun at -4", "Sun at 10", "Moon at 5", "Vis. sunrise", "Vis. moonset", "Moon km"})
        EXPECT_TRUE(window.ColumnShown(heading)) << heading;
    // These options repeat the entry above, including the height of 10 that NewYork sets; a change
    // to one needs the same change to the other. The command line takes one flag per altitude.
    const std::string options = " almanac --lat 40:43N --lon 74:0W --tz America/New_York --from 2024-03-08 --to "
                                "2024-03-12 --height 10 --sun-altitude -4 --sun-altitude 10 --moon-altitude 5 "
                                "--horizon " + profile + " --format ";
    for (const char* format : {"json", "csv"}) {
        SCOPED_TRACE(format);
        const test::ShellOutcome cli = test::RunShell(std::string(QUORVA_BINARY) + options + format + " 2>/dev/null");
        ASSERT_EQ(cli.status, 0);
        // Compared byte for byte with standard output; messages on standard error were dropped.
        EXPECT_EQ(*window.Output(std::string(format) == "json" ? FileFormat::Json : FileFormat::Csv), cli.out);
    }
    EXPECT_EQ(settings.desktop.sunAltitudes, "-4, 10");
    EXPECT_EQ(settings.desktop.moonAltitudes, "5");

    // A profile that went bad since it was chosen: refused in the window, with its line.
    test::WriteBytes(profile, "0,1\n60,abc\n");
    // The path is unchanged and the window is the same, so Compute has to read the profile again
    // to notice the bad altitude in its second line.
    EXPECT_FALSE(window.Compute());
    EXPECT_NE(window.MessageText().toStdString().find("ridge.csv:2: "), std::string::npos)
        << window.MessageText().toStdString();
    EXPECT_TRUE(prompt.Boxes().empty());
}

// Compare with: astronomy-engine 2.1.19 (npm), SearchAltitude of the Sun's centre (geometric)
// at -6°, -4° and +6° for New York on 2024-03-20: rising 10:31:12, 10:41:47, 11:34:33 UTC, i.e.
// 06:31, 06:42 and 07:35 EDT.
TEST_F(AlmanacChoicesWindowTest, TheStripShowsTheGoldenAndBlueHoursAndTellsTheSkyUnderTheMouse) {
    AlmanacWindow window(settings, prompt);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.SetEntry(NewYork("2024-03-20", "2024-03-20"));
    ASSERT_TRUE(window.Compute());
    WaitForRows(window);
    ASSERT_EQ(window.Model().rowCount(), 1);
    const AlmanacTableRow& row = window.Model().Rows().front();

    const QSize size(960, 60);
    QImage image(size, QImage::Format_RGB32);
    // White matches the base colour the strip colours are made for, so a spot with no light window
    // can be expected to stay 0xFFFFFF.
    image.fill(Qt::white);
    const StripColours colours = StripColoursFor(0xFFFFFF);
    {
        // The painter's scope ends before any pixel is read, which finishes the painting on the
        // image.
        QPainter painter(&image);
        PaintDayStrip(painter, QRectF(QPointF(0, 0), QSizeF(size)), row.strip, colours);
    }
    // At 960 pixels for 24 hours an hour is 40 pixels: 06:36 falls at about x = 264, inside the
    // blue hour's 261 to 268. The mask drops the alpha byte so that the value compares with
    // 0xRRGGBB.
    const auto pixel = [&](double clockHours, double laneShare) {
        return image.pixel(static_cast<int>(clockHours / 24 * size.width()), static_cast<int>(laneShare * size.height())) &
               0xFFFFFF;
    };
    const double light = (kStripLanes.lightTop + kStripLanes.lightBottom) / 2;
    const double bands = (kStripLanes.bandsTop + kStripLanes.bandsBottom) / 2;
    EXPECT_EQ(pixel(6 + 36.0 / 60, light), colours.blue);     // 06:36, the blue hour
    EXPECT_EQ(pixel(7 + 5.0 / 60, light), colours.golden);    // 07:05, the golden hour
    EXPECT_EQ(pixel(12, light), 0xFFFFFFu);                   // noon: neither
    EXPECT_EQ(pixel(12, bands), colours.band[static_cast<int>(SkyBand::Day)]);
    // The same moment as the blue pixel above: the light lane and the twilight bands are painted
    // separately, and 06:36 belongs to both.
    EXPECT_EQ(pixel(6 + 36.0 / 60, bands), colours.band[static_cast<int>(SkyBand::Civil)]);

    // The tooltip of the table's strip: the moment under the mouse, 07:05 EDT in the golden hour.
    QTableView* table = window.Table();
    const QModelIndex cell = table->model()->index(0, AlmanacModel::kStripColumn);
    const auto* delegate = qobject_cast<DayStripDelegate*>(table->itemDelegateForColumn(AlmanacModel::kStripColumn));
    ASSERT_NE(delegate, nullptr);
    const QRect rect(0, 0, 486, 30);
    const QRectF strip = DayStripRect(rect);
    // Measured from the strip's own left edge and width, which DayStripRect derives from the cell,
    // and not from the cell itself.
    const int x = static_cast<int>(std::lround(strip.left() + (7 + 5.0 / 60) / 24 * strip.width()));
    const std::string tip = delegate->ReadoutAt(cell, rect, x).toStdString();
    // Tests that the text starts with 07:0. A pixel of a strip about 486 wide spans some three
    // minutes, so the exact minute can't be expected.
    EXPECT_EQ(tip.rfind("07:0", 0), 0u) << tip;
    EXPECT_NE(tip.find("golden hour"), std::string::npos) << tip;
    EXPECT_NE(tip.find(" km, "), std::string::npos) << tip;
    EXPECT_NE(tip.find("libr. "), std::string::npos) << tip;
}

TEST_F(AlmanacChoicesWindowTest, TheDayViewHasTheStripWithItsLegendAndReadsItOut) {
    AlmanacWindow window(settings, prompt);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.SetEntry(NewYork("2024-03-20", "2024-03-20"));
    ASSERT_TRUE(window.Compute());
    WaitForRows(window);
    DayViewWindow day(*window.Request(), *window.CurrentDay(), prompt);
    day.setAttribute(Qt::WA_DeleteOnClose, false);
    day.resize(1000, 760);
    day.show();
    // Visibility and positions are checked only once the window is on screen and laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&day));
    EXPECT_EQ(day.Legend()->Names(),
              (QStringList{QStringLiteral("Night"), QStringLiteral("Astronomical twilight"),
                           QStringLiteral("Nautical twilight"), QStringLiteral("Civil twilight"), QStringLiteral("Day"),
                           QStringLiteral("Blue hour"), QStringLiteral("Golden hour"), QStringLiteral("Moon up")}));
    for (QWidget* shown : {static_cast<QWidget*>(day.Strip()), static_cast<QWidget*>(day.Legend())}) {
        EXPECT_TRUE(shown->isVisible());
        // The corner is mapped into the window's coordinates, so a strip or legend cut off by the
        // window's edge fails.
        EXPECT_TRUE(day.rect().contains(QRect(shown->mapTo(&day, QPoint(0, 0)), shown->size())));
    }
    // The strip's hours line up with the picture's.
    const DayPictureLayout layout = LayOutDayPicture(day.Picture()->width(), day.Picture()->height(), 24);
    EXPECT_NEAR(day.Strip()->StripRect().left(), layout.plot.x, 1);
    EXPECT_NEAR(day.Strip()->StripRect().width(), layout.plot.width, 1);
    // The x comes from the picture's layout but is used on the strip, which works because the two
    // were just found to line up within a pixel.
    const QPoint point(static_cast<int>(std::lround(layout.X(6 + 36.0 / 60))), day.Strip()->height() / 2);
    QTest::mouseMove(day.Strip(), point);
    QMouseEvent move(QEvent::MouseMove, QPointF(point), day.Strip()->mapToGlobal(QPointF(point)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers the move before it returns, so the readout can be read on the next line.
    QApplication::sendEvent(day.Strip(), &move);
    const std::string readout = day.ReadoutText().toStdString();
    EXPECT_EQ(readout.rfind("06:3", 0), 0u) << readout;
    EXPECT_NE(readout.find("civil twilight, blue hour"), std::string::npos) << readout;
}

}  // namespace
}  // namespace quorva
