// SPDX-License-Identifier: GPL-3.0-or-later
// The year view: opened from the almanac window's View menu, the year's picture with what it
// shows under the mouse, saved as a picture file.

#include "almanac/qt/YearViewWindow.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "almanac/qt/AlmanacWindow.h"
#include "almanac/qt/AlmanacWindowWait.h"
#include "settings/AppSettings.h"
#include "support/ScriptedPrompt.h"
#include "support/TestEnvironment.h"

namespace quorva {
namespace {

TEST(YearViewWindowTest, OpensFromTheAlmanacWindowTellsTheDayUnderTheMouseAndSaves) {
    AppSettings settings;
    test::ScriptedPrompt prompt;
    AlmanacWindow window(settings, prompt);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    AlmanacEntry entry;
    entry.observer = {"40", "43", "N", "74", "0", "W", ""};
    entry.zone = "America/New_York";
    entry.from = entry.to = "2024-03-20";
    entry.height = "10";
    window.SetEntry(entry);
    ASSERT_TRUE(window.Compute());
    test::WaitForRows(window);
    QAction* open = window.CommandAction(kAlmanacYearViewCommand);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    open->trigger();
    const QList<YearViewWindow*> views = window.findChildren<YearViewWindow*>();
    ASSERT_EQ(views.size(), 1);
    YearViewWindow& year = *views.front();
    year.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(year.Sky().year, 2024);
    EXPECT_EQ(year.Sky().days.size(), 366u);  // a leap year
    // Both clock changes of New York: 10 March and 3 November 2024.
    ASSERT_EQ(year.Sky().clockChanges.size(), 2u);
    year.resize(1200, 820);
    year.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&year));

    // Noon of the 80th day (20 March, index 79) in the middle of the plot.
    YearPictureWidget* picture = year.Picture();
    const YearPictureLayout layout = LayOutYearPicture(picture->width(), picture->height(), 366);
    const QPoint point(static_cast<int>(layout.X(79.5)), static_cast<int>(picture->height() - layout.Y(12.5)));
    QMouseEvent move(QEvent::MouseMove, QPointF(point), picture->mapToGlobal(QPointF(point)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &move);
    const std::string readout = year.ReadoutText().toStdString();
    EXPECT_NE(readout.find("20 Mar"), std::string::npos) << readout;
    EXPECT_NE(readout.find("12:"), std::string::npos) << readout;
    EXPECT_TRUE(picture->ReadoutAt(QPointF(2, 2)).isEmpty());

    test::TempDir dir("year-view");
    const std::string path = dir.File("year.png");
    prompt.QueueFile(path);
    year.SavePicture();
    const QImage saved(QString::fromStdString(path));
    EXPECT_EQ(saved.size(), QSize(kYearPictureWidth, kYearPictureHeight));
}

}  // namespace
}  // namespace quorva
