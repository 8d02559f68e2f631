// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartupPicture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "app/MainWindow.h"
#include "results/qt/ResultsView.h"
#include "settings/AppSettings.h"
#include "support/ScriptedPrompt.h"

namespace quorva {
namespace {

using test::RecordedBox;
using test::ScriptedPrompt;

// A 1-bit picture of 8 x 2 pixels laid out by hand: colour 0 blue, colour 1 red; the left half
// of both rows red, the right half blue.
QByteArray TwoColourBitmap(quint16 bits = 1) {
    // File header, info header, two palette entries and the pixel rows. Rows are padded to four
    // bytes, so 8 pixels at 1 bit take 4 bytes and two rows take 8, 70 bytes in all. The zero
    // filling leaves the header fields not set below at 0.
    QByteArray bytes(14 + 40 + 8 + 8, '\0');
    const auto put = [&](int offset, quint32 value, int width) {
        // Little-endian, lowest byte first: 0x00FF0000 over four bytes becomes 00 00 FF 00, which
        // the palette order of blue, green, red reads as red.
        for (int i = 0; i < width; ++i) bytes[offset + i] = static_cast<char>(value >> (8 * i) & 0xFF);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(14, 40, 4);
    put(18, 8, 4);
    put(22, 2, 4);
    put(26, 1, 2);
    // The argument changes the depth field alone. Palette and pixels stay as for 1 bit, so 24
    // gives a file that differs from the good one in this field only.
    put(28, bits, 2);
    put(54, 0x000000FF, 4);  // bytes blue, green, red, reserved: blue
    put(58, 0x00FF0000, 4);  // red
    // 0xF0 is 11110000: the first four pixels take colour 1 and the last four colour 0. Both rows
    // are alike, so the result does not depend on the row order.
    bytes[62] = static_cast<char>(0xF0);
    bytes[66] = static_cast<char>(0xF0);
    return bytes;
}

// The program started in a directory of its own, with the picture in a directory of the PATH.
class StartupPictureTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("cwd")));
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("bin")));
        oldCwd_ = QDir::currentPath();
        oldPath_ = qgetenv("PATH");
        // The working directory is left empty, so a picture the window finds did not come from
        // there.
        QDir::setCurrent(dir_.filePath(QStringLiteral("cwd")));
        qputenv("PATH", (dir_.filePath(QStringLiteral("bin")) + QStringLiteral(":/usr/bin")).toLocal8Bit());
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override {
        // The window goes first, while the settings_ and prompt_ it was built with still exist and
        // before the directory and the PATH change back.
        window_.reset();
        QDir::setCurrent(oldCwd_);
        qputenv("PATH", oldPath_);
    }

    void WritePicture(const QByteArray& bytes) {
        QFile file(dir_.filePath(QStringLiteral("bin/QUORva.bmp")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    void Start() {
        // A test that wants a picture calls WritePicture before this: the picture is pending, or
        // its error box recorded, as soon as Start returns.
        window_ = std::make_unique<MainWindow>(settings_, prompt_);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }

    QImage Grab() { return window_->View()->viewport()->grab().toImage(); }
    bool PictureShown() const { return window_->Picture().View() && window_->Picture().View()->isVisible(); }

    QTemporaryDir dir_;
    QString oldCwd_;
    QByteArray oldPath_;
    AppSettings settings_;
    ScriptedPrompt prompt_;
    std::unique_ptr<MainWindow> window_;
};

TEST_F(StartupPictureTest, PictureFromThePathStandsFromTheFirstTickToTheFifth) {
    WritePicture(TwoColourBitmap());
    Start();
    EXPECT_TRUE(prompt_.Boxes().empty());
    EXPECT_TRUE(window_->Startup().PicturePending());
    EXPECT_FALSE(PictureShown()) << "drawn at the first tick, not before";

    window_->StartupTick();
    ASSERT_TRUE(PictureShown());
    const QWidget* view = window_->Picture().View();
    const PictureTarget target =
        StartupPictureTarget(window_->WindowMeasures().width, window_->WindowMeasures().height,
                             window_->View()->Measures().lineHeight);
    EXPECT_EQ(view->geometry(), QRect(0, 0, target.width, target.height));
    const QImage shown = Grab();
    // Middle row of what is both picture and viewport, since the picture may be taller than the
    // grabbed area.
    const int probeY = std::min(target.height, shown.height()) / 2;
    const int probeRight = std::min(target.width, shown.width()) * 3 / 4;
    EXPECT_EQ(shown.pixel(target.width / 4, probeY), qRgb(255, 0, 0)) << "left half red";
    // In a narrow viewport three quarters of the visible width can still lie in the red half: for
    // a target of 400 and a viewport of 240, 180 is below 200 and the blue check is left out.
    if (probeRight > target.width / 2) {
        EXPECT_EQ(shown.pixel(probeRight, probeY), qRgb(0, 0, 255)) << "right half blue";
    }

    for (int tick = 2; tick <= 4; ++tick) {
        window_->StartupTick();
        EXPECT_TRUE(window_->Startup().Running()) << tick;
        EXPECT_TRUE(PictureShown()) << tick;
    }
    window_->StartupTick();
    EXPECT_FALSE(window_->Startup().Running());
    EXPECT_FALSE(PictureShown());
    EXPECT_TRUE(window_->View()->TableShown());
}

TEST_F(StartupPictureTest, RunEndsThePhaseAndTheTableShows) {
    WritePicture(TwoColourBitmap());
    Start();
    window_->StartupTick();
    ASSERT_TRUE(PictureShown());
    window_->Command(kRunCommand);
    EXPECT_FALSE(window_->Startup().Running());
    EXPECT_FALSE(PictureShown());
    EXPECT_GT(window_->Table().lineCount, 0);
}

TEST_F(StartupPictureTest, UnusablePictureIsToldAndThePhaseStillLastsFiveTicks) {
    WritePicture(TwoColourBitmap(24));
    Start();
    EXPECT_EQ(prompt_.Boxes(), (std::vector<RecordedBox>{{Owner::MainWindow,
                                                           "Unable to create Windows 3.0 bitmap from file.",
                                                           "QUORVA.BMP", Buttons::Ok, Icon::None}}));
    // A picture that is found but refused keeps the five-tick length, unlike a missing one, which
    // ends the phase at the first tick.
    for (int tick = 1; tick <= 4; ++tick) {
        window_->StartupTick();
        EXPECT_TRUE(window_->Startup().Running()) << tick;
        EXPECT_FALSE(PictureShown());
    }
    window_->StartupTick();
    EXPECT_FALSE(window_->Startup().Running());
}

TEST_F(StartupPictureTest, WithoutAPictureThePhaseEndsAtTheFirstTick) {
    Start();
    window_->StartupTick();
    EXPECT_FALSE(window_->Startup().Running());
    EXPECT_TRUE(prompt_.Boxes().empty());
}

TEST(DisplayBitmapTest, LargePicturesAreSampledDownNotAllocatedWhole) {
    DeviceIndependentBitmap bitmap;
    bitmap.width = 32767;
    bitmap.height = 3;
    bitmap.bitsPerPixel = 1;
    bitmap.colours = {0x000000, 0xFFFFFF};
    // 32767 pixels at 1 bit fill 4096 bytes once the row is padded to a multiple of four.
    bitmap.rowSize = 4096;
    bitmap.pixels.assign(3 * 4096, 0);
    for (std::size_t byte = 4091; byte < 4096; ++byte) bitmap.pixels[4096 * 2 + byte] = 0xFF;  // top row, from pixel 32728: white
    const QImage image = MakeDisplayBitmap(bitmap, 1000);
    EXPECT_EQ(image.size(), QSize(1000, 3));
    // Column 999 of 1000 stands for about source pixel 999 × 32.767 = 32734, inside the white tail
    // that starts at 4091 × 8 = 32728.
    EXPECT_EQ(image.pixel(999, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
}

}  // namespace
}  // namespace quorva
