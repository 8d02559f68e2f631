// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the almanac's windows for the documentation, written only when QUORVA_GRAB_DIR
// names a folder: both monospace fonts at two screen sizes.

#include <QApplication>
#include <QMouseEvent>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

#include "almanac/qt/AlmanacWindow.h"
#include "almanac/qt/DayViewWindow.h"
#include "almanac/qt/MoonCalendarWindow.h"
#include "almanac/qt/YearViewWindow.h"
#include "settings/AppSettings.h"
#include "support/ScriptedPrompt.h"

namespace quorva {
namespace {

// Computes one month in an AlmanacWindow and grabs it as a PNG, then builds the day, Moon and year
// windows from that window's request and grabs each in turn. All windows are built anew for each
// font and size, so none carries its state into the next round. The request must exist before the
// later windows dereference it. The pictures are not compared with anything.
TEST(AlmanacGrabTest, WindowsAtTwoSizesWithBothFonts) {
    const char* dir = std::getenv("QUORVA_GRAB_DIR");
    if (dir == nullptr) GTEST_SKIP() << "QUORVA_GRAB_DIR not set";
    const QFont before = QApplication::font();
    for (const char* family : {"DejaVu Sans Mono", "Noto Sans Mono"}) {
        // The font belongs to the whole application, so it is set before the windows of this round
        // are built.
        QApplication::setFont(QFont(QString::fromLatin1(family), 9));
        for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
            AppSettings settings;
            test::ScriptedPrompt prompt;
            AlmanacWindow window(settings, prompt);
            // The window lives on the stack; Qt deleting it on close would destroy it a second
            // time.
            window.setAttribute(Qt::WA_DeleteOnClose, false);
            AlmanacEntry entry;
            entry.observer = {"40", "43", "N", "74", "0", "W", ""};
            entry.zone = "America/New_York";
            entry.from = "2024-03-01";
            entry.to = "2024-03-31";
            entry.height = "10";
            window.SetEntry(entry);
            window.resize(size);
            window.show();
            ASSERT_TRUE(window.Compute());
            while (window.Computing()) QTest::qWait(5);
            // Lets the event loop handle pending layout and painting before the grab.
            QTest::qWait(50);
            // The family's first word in lower case and the size, such as dejavu-1024x768, keep
            // the four rounds from overwriting each other's files.
            const QString tag = QStringLiteral("%1-%2x%3")
                                    .arg(QString::fromLatin1(family).split(' ').front().toLower())
                                    .arg(size.width())
                                    .arg(size.height());
            window.grab().save(QStringLiteral("%1/almanac-%2.png").arg(QString::fromLatin1(dir), tag));
            // Row 16, counted from 0, is 2024-03-17 in rows that start on 1 March.
            window.Table()->setCurrentIndex(window.Table()->model()->index(16, 1));
            DayViewWindow day(*window.Request(), *window.CurrentDay(), prompt);
            day.setAttribute(Qt::WA_DeleteOnClose, false);
            day.resize(size);
            day.show();
            // At 1024x768 this is (716.8, 256), in the picture's own coordinates.
            const QPointF point(size.width() * 0.7, size.height() / 3.0);
            QMouseEvent move(QEvent::MouseMove, point, day.Picture()->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            // Sent directly, the move is handled before the call returns and needs no real
            // pointer.
            QApplication::sendEvent(day.Picture(), &move);
            QTest::qWait(50);
            day.grab().save(QStringLiteral("%1/day-view-%2.png").arg(QString::fromLatin1(dir), tag));
            MoonCalendarWindow moons(*window.Request(), 2024, 3, prompt, nullptr, 1);
            moons.setAttribute(Qt::WA_DeleteOnClose, false);
            moons.resize(size);
            moons.show();
            QTest::qWait(50);
            moons.grab().save(QStringLiteral("%1/moon-calendar-%2.png").arg(QString::fromLatin1(dir), tag));
            YearViewWindow year(*window.Request(), 2024, prompt);
            year.setAttribute(Qt::WA_DeleteOnClose, false);
            year.resize(size);
            year.show();
            QTest::qWait(50);
            year.grab().save(QStringLiteral("%1/year-view-%2.png").arg(QString::fromLatin1(dir), tag));
        }
    }
    // Tests run later in this process would otherwise inherit the last family.
    QApplication::setFont(before);
}

}  // namespace
}  // namespace quorva
