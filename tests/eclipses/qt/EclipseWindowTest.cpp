// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop with the precise sky on an eclipse date: Run tells the eclipse in its box and opens
// its picture on the screen; with the precise sky off, neither.

#include "eclipses/qt/EclipseWindow.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>
#include <variant>

#include "app/MainWindow.h"
#include "graphics/GraphicsServer.h"
#include "graphics/qt/SurfaceWidget.h"
#include "settings/AppSettings.h"
#include "results/PreciseModel.h"
#include "support/ScriptedPrompt.h"

namespace quorva {
namespace {

class EclipseWindowTest : public testing::Test {
protected:
    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        // Dallas on 2024-04-08, in totality at 12:42 by its standard clock.
        settings_.observer.latitude = 32.78f;
        settings_.observer.longitude = -96.80f;
        settings_.observer.timeZone = -6;
        settings_.timeOfDay.year = 2024;
        settings_.timeOfDay.month = 4;
        settings_.timeOfDay.day = 8;
        window_ = std::make_unique<MainWindow>(settings_, prompt_);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        prompt_.AnswerUnqueued(Answer::No);
    }

    int EclipseBoxes() const {
        int count = 0;
        for (const test::RecordedBox& box : prompt_.Boxes()) count += box.caption == ephemeris::kEclipseBoxCaption;
        return count;
    }

    AppSettings settings_;
    test::ScriptedPrompt prompt_;
    std::unique_ptr<MainWindow> window_;
};

TEST_F(EclipseWindowTest, RunWithThePreciseSkyTellsAndShowsTheEclipse) {
    window_->Command(kRunCommand);
    EXPECT_EQ(EclipseBoxes(), 0);
    EXPECT_TRUE(window_->EclipseWindows().empty());

    // Switching the precise sky on runs the table again: the box and the picture.
    window_->CommandAction(kPreciseSkyCommand)->trigger();
    EXPECT_EQ(EclipseBoxes(), 1);
    ASSERT_EQ(window_->EclipseWindows().size(), 1u);
    // Run again: the box again, the picture already open.
    prompt_.Clear();
    window_->Command(kRunCommand);
    EXPECT_EQ(EclipseBoxes(), 1);
    ASSERT_EQ(window_->EclipseWindows().size(), 1u);
    EclipseWindow* picture = window_->EclipseWindows().back();
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(picture));
    EXPECT_EQ(picture->windowTitle(), QStringLiteral("Total solar eclipse"));
    ASSERT_GE(picture->Surface(), 0);
    // On the screen: the Moon black in the middle of the square, the sky darkened round it.
    const QImage image = picture->grab().toImage();
    const QColor middle = image.pixelColor(image.width() / 2, image.height() * 57 / 100);
    const QColor corner = image.pixelColor(image.width() / 2, image.height() - 5);
    EXPECT_EQ(middle, QColor(Qt::black));
    // A deep blue in totality, the day's light blue gone.
    EXPECT_GT(corner.blue(), corner.red() + 20);
    EXPECT_LT(corner.lightness(), 80);
    picture->close();
}

// The bounding box of the dark region (grey under 40) joined to seed.
QRect DarkRegion(const QImage& image, QPoint seed) {
    QRect box;
    if (!image.rect().contains(seed) || qGray(image.pixel(seed)) >= 40) return box;
    std::vector<bool> seen(static_cast<std::size_t>(image.width() * image.height()));
    std::vector<QPoint> todo{seed};
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        if (!image.rect().contains(p)) continue;
        const auto index = static_cast<std::size_t>(p.y() * image.width() + p.x());
        if (seen[index] || qGray(image.pixel(p)) >= 40) continue;
        seen[index] = true;
        box |= QRect(p, QSize(1, 1));
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) todo.push_back(p + step);
    }
    return box;
}

// Pulled out of square, the window shows the picture unstretched: the largest square it holds,
// centred, the rest in the window's colour, the Moon's disc as round as in the square window.
TEST_F(EclipseWindowTest, ThePictureKeepsItsShapeAtAnyWindowShape) {
    window_->Command(kRunCommand);
    window_->CommandAction(kPreciseSkyCommand)->trigger();
    ASSERT_EQ(window_->EclipseWindows().size(), 1u);
    EclipseWindow* picture = window_->EclipseWindows().back();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(picture));
    auto* view = qobject_cast<SurfaceWidget*>(picture->centralWidget());
    ASSERT_NE(view, nullptr);
    const QString shots = qEnvironmentVariable("QUORVA_SCREENSHOT_DIR");
    const auto moonIn = [&](const QImage& image, const QRect& square) {
        return DarkRegion(image, QPoint(square.center().x(), square.top() + square.height() * 57 / 100));
    };
    const auto resized = [&](QSize size) {
        picture->resize(size);
        for (int tries = 0; tries < 50 && picture->size() != size; ++tries) QTest::qWait(10);
        QCoreApplication::processEvents();
        return picture->size();
    };
    ASSERT_EQ(resized(QSize(480, 480 + picture->menuBar()->height())), QSize(480, 480 + picture->menuBar()->height()));
    ASSERT_EQ(view->size(), QSize(480, 480));
    const QRect fullMoon = moonIn(view->grab().toImage(), view->PictureRect());
    ASSERT_TRUE(fullMoon.isValid());
    EXPECT_NEAR(fullMoon.width(), fullMoon.height(), 2);

    for (const QSize& size : {QSize(900, 500), QSize(500, 900)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        ASSERT_EQ(resized(size), size);
        const QRect square = view->PictureRect();
        const int side = std::min(view->width(), view->height());
        EXPECT_EQ(square.size(), QSize(side, side));
        EXPECT_LE(std::abs((square.left() - view->rect().left()) - (view->rect().right() - square.right())), 1);
        EXPECT_LE(std::abs((square.top() - view->rect().top()) - (view->rect().bottom() - square.bottom())), 1);
        const QImage image = view->grab().toImage();
        if (!shots.isEmpty())
            image.save(QDir(shots).filePath(QStringLiteral("eclipse-window-%1x%2.png").arg(size.width()).arg(size.height())));
        // The bands beside the picture are the window's colour, clear of anything drawn.
        const QColor background = view->palette().color(QPalette::Window);
        const QPoint beside = size.width() > size.height() ? QPoint(square.left() / 2, view->height() / 2)
                                                           : QPoint(view->width() / 2, square.top() / 2);
        const QPoint otherSide = size.width() > size.height()
                                     ? QPoint((square.right() + view->width()) / 2, view->height() / 3)
                                     : QPoint(view->width() / 3, (square.bottom() + view->height()) / 2);
        EXPECT_EQ(image.pixelColor(beside), background);
        EXPECT_EQ(image.pixelColor(otherSide), background);
        // The disc is round and as large against the picture as in the square window.
        const QRect moon = moonIn(image, square);
        ASSERT_TRUE(moon.isValid());
        EXPECT_NEAR(moon.width(), moon.height(), 2);
        EXPECT_NEAR(moon.width() * 480.0 / side, fullMoon.width(), 3);
        EXPECT_TRUE(square.contains(moon));
    }
    picture->close();
}

// Dallas chosen by name keeps Central Daylight Time on 2024-04-08: the box and the picture tell
// greatest by the one clock. Compare with: NASA's eclipse web site, totality at Dallas from
// 1:40 to 1:44 p.m. CDT.
TEST_F(EclipseWindowTest, TheBoxAndThePictureKeepTheNamedZonesClock) {
    settings_.observer.zoneName = "America/Chicago";
    window_->Command(kRunCommand);
    window_->CommandAction(kPreciseSkyCommand)->trigger();
    std::string box;
    for (const test::RecordedBox& b : prompt_.Boxes())
        if (b.caption == ephemeris::kEclipseBoxCaption) box = b.text;
    const std::size_t at = box.find("Greatest ");
    ASSERT_NE(at, std::string::npos) << box;
    const std::string greatest = box.substr(at, 14);
    EXPECT_EQ(greatest.substr(0, 13), "Greatest 13:4") << box;
    ASSERT_EQ(window_->EclipseWindows().size(), 1u);
    const EclipseWindow* picture = window_->EclipseWindows().back();
    const Surface* surface = picture->Server().FindSurface(picture->Surface());
    ASSERT_NE(surface, nullptr);
    bool told = false;
    for (const DrawOp& op : surface->ops)
        if (const auto* text = std::get_if<TextOp>(&op)) told = told || text->text.find(greatest) != std::string::npos;
    EXPECT_TRUE(told) << "no \"" << greatest << "\" in the picture";
}

// The picture window's File menu saves the picture under the name it suggests, in the format of
// the name's extension, and Escape or Ctrl+W close it, as in the other picture windows.
TEST_F(EclipseWindowTest, FileMenuSavesThePictureAndEscapeOrCtrlWCloses) {
    Place dallas;
    dallas.name = "Dallas";
    dallas.zone = "America/Chicago";
    settings_.observer.place = dallas;
    settings_.observer.zoneName = dallas.zone;
    window_->CommandAction(kPreciseSkyCommand)->trigger();
    window_->Command(kRunCommand);
    ASSERT_EQ(window_->EclipseWindows().size(), 1u);
    EclipseWindow* picture = window_->EclipseWindows().back();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(picture));
    EXPECT_EQ(picture->SuggestedName(), "eclipse-Dallas-2024-04-08.png");
    QStringList items;
    for (QAction* menu : picture->menuBar()->actions()) {
        items << menu->text();
        for (QAction* item : menu->menu()->actions()) items << item->text();
    }
    EXPECT_EQ(items, (QStringList{QStringLiteral("&File"), QStringLiteral("Save &As..."), QStringLiteral("&Print..."),
                                  QStringLiteral("&Close")}));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"eclipse.png", "eclipse.svg"}) {
        SCOPED_TRACE(name);
        const std::string path = QDir(folder.path()).filePath(QString::fromLatin1(name)).toStdString();
        prompt_.QueueFile(path);
        picture->SavePicture();
        ASSERT_FALSE(prompt_.FileRequests().empty());
        EXPECT_EQ(prompt_.FileRequests().back().suggestedName, "eclipse-Dallas-2024-04-08.png");
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray head = file.read(8);
        EXPECT_TRUE(std::string(name).ends_with(".png") ? head.startsWith("\x89PNG") : head.contains("<"));
    }

    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        SCOPED_TRACE(key.toString().toStdString());
        window_->Command(kRunCommand);
        ASSERT_FALSE(window_->EclipseWindows().empty());
        QPointer<EclipseWindow> open = window_->EclipseWindows().back();
        open->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(open));
        QTest::keySequence(open, key);
        QTRY_VERIFY(open.isNull());
    }
}

}  // namespace
}  // namespace quorva
