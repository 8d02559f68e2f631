// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop walked as a new user meets it: every window and dialog opened on a place chosen by
// name, each inside the screen's free area; with QUORVA_WALK_DIR set, each grabbed to a PNG
// there to be looked at.

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "almanac/qt/AlmanacWindow.h"
#include "almanac/qt/DayViewWindow.h"
#include "almanac/qt/MoonCalendarWindow.h"
#include "app/MainWindow.h"
#include "chart/qt/ChartWindow.h"
#include "eclipses/qt/EclipseWindow.h"
#include "moonview/qt/MoonViewWindow.h"
#include "settings/AppSettings.h"
#include "settings/qt/ObserverDialog.h"
#include "settings/qt/PlaceDialog.h"
#include "settings/qt/TimeOfDayDialog.h"
#include "support/ScriptedPrompt.h"
#include "ui/qt/HelpWindow.h"

namespace quorva {
namespace {

// Dallas as Place… leaves it, on the day of the 2024 eclipse.
void ChooseDallas(AppSettings& settings) {
    Place dallas;
    dallas.name = "Dallas";
    dallas.state = "Texas";
    dallas.country = "United States of America";
    dallas.zone = "America/Chicago";
    dallas.latitude = 32.78306;
    dallas.longitude = -96.80667;
    ObserverPosition& observer = settings.observer;
    observer.latitudeDegreesText = "32";
    observer.latitudeMinutesText = "47";
    observer.longitudeDegreesText = "96";
    observer.longitudeMinutesText = "48";
    observer.timeZoneText = " -6";
    observer.latitude = 32 + 47 / 60.0f;
    observer.longitude = -(96 + 48 / 60.0f);
    observer.timeZone = -6;
    observer.zoneName = dallas.zone;
    observer.placeLatitude = dallas.latitude;
    observer.placeLongitude = dallas.longitude;
    observer.place = dallas;
    settings.timeOfDay.year = 2024;
    settings.timeOfDay.month = 4;
    settings.timeOfDay.day = 8;
    settings.timeOfDay.yearText = "2024";
    settings.timeOfDay.monthText = " 4";
    settings.timeOfDay.dayText = " 8";
}

class Walk {
public:
    // Shows the window, checks that its frame keeps to the screen's free area and grabs it.
    void Look(QWidget* window, const char* name) {
        ASSERT_NE(window, nullptr) << name;
        SCOPED_TRACE(name);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        QApplication::processEvents();
        const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_LE(window->frameGeometry().width(), free.width());
        EXPECT_LE(window->frameGeometry().height(), free.height());
        EXPECT_GE(window->width(), window->minimumSizeHint().width());
        if (!directory_.isEmpty()) {
            const QString path = QDir(directory_).filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
            EXPECT_TRUE(window->grab().save(path));
        }
        looked_.push_back(name);
    }
    const std::vector<std::string>& Looked() const { return looked_; }

private:
    QString directory_ = qEnvironmentVariable("QUORVA_WALK_DIR");
    std::vector<std::string> looked_;
};

TEST(DesktopWalkTest, EveryWindowAndDialogKeepsToTheScreen) {
    QApplication::setQuitOnLastWindowClosed(false);
    AppSettings settings;
    ChooseDallas(settings);
    test::ScriptedPrompt prompt;
    prompt.AnswerUnqueued(Answer::No);
    MainWindow main(settings, prompt);
    Walk walk;
    main.UpdateStatusLine();
    walk.Look(&main, "main-window");
    main.CommandAction(kPreciseSkyCommand)->trigger();
    main.Command(kRunCommand);
    walk.Look(&main, "main-window-run");
    ASSERT_FALSE(main.EclipseWindows().empty());
    walk.Look(main.EclipseWindows().back(), "eclipse-window");

    main.Command(kGraphCommand);
    walk.Look(main.findChild<ChartWindow*>(), "chart-window");
    main.Command(kViewCommand);
    walk.Look(main.MoonView(), "moon-view");
    main.ShowHelp(HelpPage::Index);
    walk.Look(main.Help(), "help-window");

    TimeOfDayDialog time(settings, prompt, &main, settings.observer.zoneName);
    walk.Look(&time, "time-of-day-dialog");
    time.reject();
    ObserverDialog observer(settings, prompt, &main);
    walk.Look(&observer, "observer-dialog");
    observer.reject();
    PlaceDialog place(settings, prompt, &main);
    walk.Look(&place, "place-dialog");
    place.reject();

    main.Command(kAlmanacCommand);
    const QList<AlmanacWindow*> almanacs = main.findChildren<AlmanacWindow*>();
    ASSERT_EQ(almanacs.size(), 1);
    AlmanacWindow* almanac = almanacs.front();
    AlmanacEntry entry = almanac->Entry();
    entry.from = "2024-04-01";
    entry.to = "2024-04-30";
    almanac->SetEntry(entry);
    ASSERT_TRUE(almanac->Compute());
    QTRY_VERIFY_WITH_TIMEOUT(!almanac->Computing(), 30000);
    walk.Look(almanac, "almanac-window");
    DayViewWindow day(*almanac->Request(), *almanac->CurrentDay(), prompt);
    day.setAttribute(Qt::WA_DeleteOnClose, false);
    walk.Look(&day, "day-view");
    MoonCalendarWindow moons(*almanac->Request(), 2024, 4, prompt);
    moons.setAttribute(Qt::WA_DeleteOnClose, false);
    walk.Look(&moons, "moon-calendar");
    EXPECT_EQ(walk.Looked().size(), 12u);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != &main && window != &day && window != &moons) window->close();
}

}  // namespace
}  // namespace quorva
