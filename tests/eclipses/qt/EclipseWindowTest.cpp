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

#include <memory>
#include <string>
#include <variant>

#include "app/MainWindow.h"
#include "graphics/GraphicsServer.h"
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
