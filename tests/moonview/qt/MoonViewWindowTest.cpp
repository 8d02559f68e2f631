// SPDX-License-Identifier: GPL-3.0-or-later
#include "moonview/qt/MoonViewWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrinterInfo>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <variant>

#include "app/MainWindow.h"
#include "builtin/AngleTime.h"
#include "builtin/Positions.h"
#include "files/SaveFile.h"
#include "graphics/qt/PictureEncoding.h"
#include "graphics/qt/SurfacePainter.h"
#include "graphics/qt/SurfaceWidget.h"
#include "moonview/MoonGeometry.h"
#include "moonview/MoonPicture.h"
#include "moonview/MoonPictureSave.h"
#include "settings/AppSettings.h"
#include "settings/qt/ModalWatcher.h"
#include "settings/qt/QtPrompt.h"
#include "support/ScriptedPrompt.h"
#include "support/Shell.h"
#include "support/SunDirection.h"
#include "support/TestEnvironment.h"
#include "support/TextFiles.h"

namespace quorva {
namespace {

using test::ModalWatcher;
using test::RecordedBox;
using test::ScriptedPrompt;
using test::TempDir;

// The white part of the disc of one view: its share of the disc's area, and the direction of
// its centroid from the centre (degrees counter-clockwise from the right, y upward).
struct LitPart {
    double fraction = 0;
    double direction = 0;
};

LitPart MeasureLitPart(const QImage& image, std::size_t view) {
    const double w = image.width(), h = image.height();
    const ViewRect cell = ViewRectOf(view, w, h);
    const double left = cell.x, top = h - (cell.y + cell.height);
    const double cx = left + 0.5 * cell.width, cy = top + 0.4 * cell.height;
    const double rx = 0.25 * std::min(cell.width, cell.height), ry = rx;
    double count = 0, sumX = 0, sumY = 0;
    for (int y = static_cast<int>(cy - 1.2 * ry); y <= static_cast<int>(cy + 1.2 * ry); ++y)
        for (int x = static_cast<int>(cx - 1.2 * rx); x <= static_cast<int>(cx + 1.2 * rx); ++x) {
            const double u = (x + 0.5 - cx) / rx, v = -(y + 0.5 - cy) / ry;
            // White, or nearly: antialiased renderers blend the limb's last pixel with the sky.
            const QColor c = image.pixelColor(x, y);
            if (u * u + v * v > 1.2 || std::min({c.red(), c.green(), c.blue()}) < 200) continue;
            ++count;
            sumX += u;
            sumY += v;
        }
    const double degrees = std::atan2(sumY, sumX) * 180 / std::acos(-1.0);
    return {count / (std::acos(-1.0) * rx * ry), std::fmod(degrees + 360, 360)};
}

// Lit share of a disc from its phase: (1 + cos φ) / 2.
double ExpectedFraction(float phase) { return (1 + std::cos(phase * std::acos(-1.0) / 180)) / 2; }

// One pixel along the limb and the terminator of a disc some 120 pixels across.
constexpr double kFractionTolerance = 0.03;

AppSettings Observer(float latitude, float longitude, float zone, std::int16_t year, std::int16_t month,
                     std::int16_t day) {
    AppSettings settings;
    settings.observer.latitude = latitude;
    settings.observer.longitude = longitude;
    settings.observer.timeZone = zone;
    settings.observer.latitudeHemisphere = latitude < 0 ? "S" : "N";
    settings.observer.longitudeHemisphere = longitude < 0 ? "W" : "E";
    settings.timeOfDay.year = year;
    settings.timeOfDay.month = month;
    settings.timeOfDay.day = day;
    settings.timeOfDay.yearText = std::to_string(year);
    return settings;
}

BodyPositions PositionsAtLocalHour(const AppSettings& s, int hour) {
    const float utClock = MinutesToClock(static_cast<float>(hour * 60) - 60 * s.observer.timeZone);
    const Instant instant = ClockToInstant(utClock, {s.timeOfDay.year, s.timeOfDay.month, s.timeOfDay.day});
    return ComputePositions(instant.daysSinceJ2000, instant.utHours, s.observer.longitude, s.observer.latitude);
}

// Written PNG pictures of waxing and waning Moons from both hemispheres: each drawn disc lit in
// its phase's share, and its lit part on the Sun's side.
TEST(MoonPictureFileTest, WrittenPicturesShowThePhaseOnTheSunsSide) {
    struct Case {
        const char* name;
        float latitude, longitude, zone;
        std::int16_t month, day;
    };
    const Case cases[] = {{"Las Cruces crescent", 32.32f, -106.78f, -7, 6, 14},
                          {"Las Cruces gibbous", 32.32f, -106.78f, -7, 6, 21},
                          {"Las Cruces waning", 32.32f, -106.78f, -7, 6, 27},
                          {"Sydney crescent", -33.87f, 151.21f, 10, 6, 12},
                          {"Sydney waning", -33.87f, 151.21f, 10, 6, 26},
                          {"Quito first quarter", -0.22f, -78.5f, -5, 6, 16},
                          {"Tromso waning", 69.65f, 18.96f, 1, 7, 1}};
    TempDir dir("moon-png");
    int judged = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppSettings settings = Observer(c.latitude, c.longitude, c.zone, 1994, c.month, c.day);
        MoonSamples samples;
        ComputeMoonSamples(settings, samples);
        std::string bytes;
        DisplayListServer server;
        const Surface& surface = DrawMoonPictureSurface(server, settings, samples, PictureSize{1440, 1338});
        ASSERT_FALSE(EncodeSurfacePicture(surface, FileFormat::Png, QSize(1440, 1338), bytes));
        const std::string path = dir.File("moon.png");
        ASSERT_FALSE(WriteFileAtomically(path, bytes));
        const QImage image(QString::fromStdString(path));
        ASSERT_EQ(image.size(), QSize(1440, 1338));
        for (std::size_t i = 0; i < 8; ++i) {
            const MoonSample& s = samples[i];
            if (s.phaseAngle > 360) continue;
            SCOPED_TRACE(testing::Message() << "clock " << s.clock << " phase " << s.phaseAngle);
            const LitPart lit = MeasureLitPart(image, i);
            EXPECT_NEAR(lit.fraction, ExpectedFraction(s.phaseAngle), kFractionTolerance);
            const BodyPositions p = PositionsAtLocalHour(settings, 3 * static_cast<int>(i));
            // Near new and full the Sun's side is ill-defined and the centroid sits at the centre.
            if (std::abs(p.phaseAngle) < 20 || std::abs(p.phaseAngle) > 160 || p.moonElevation < 5) continue;
            EXPECT_LT(test::AngleApart(static_cast<float>(lit.direction), test::SunDirectionByTriangle(p)), 60);
            ++judged;
        }
    }
    EXPECT_GT(judged, 15);
}

const RecordedBox kServerFailure{
    Owner::MoonView,
    "Oop's: Can not open Graphics Server software! Verify that GSW.EXE and GSWDLL.DLL are in a directory named in "
    "your AUTOEXEC.BAT's PATH=... statement",
    "GSW Open failure!", Buttons::Ok, Icon::None};

class MoonViewWindowTest : public testing::Test {
protected:
    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        // A Moon up at every hour but 06:00 to 12:00 of Las Cruces, 14 June 1994.
        settings_.timeOfDay.day = 14;
        main_ = std::make_unique<MainWindow>(settings_, prompt_);
        main_->show();
    }
    void TearDown() override { main_.reset(); }

    MoonViewWindow* OpenView() {
        main_->Command(kViewCommand);
        return main_->MoonView();
    }
    static QImage Picture(MoonViewWindow& window) { return window.SurfaceView()->grab().toImage(); }

    AppSettings settings_;
    ScriptedPrompt prompt_;
    std::unique_ptr<MainWindow> main_;
};

std::vector<QString> ActionTexts(const QList<QAction*>& actions) {
    std::vector<QString> texts;
    for (const QAction* action : actions) texts.push_back(action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

TEST_F(MoonViewWindowTest, GeometryTitleAndMenu) {
    struct Case {
        float sx, sy;
        MoonViewGeometry expected;
    };
    for (const Case& c : {Case{1, 1, {100, 30, 450, 430}}, Case{1.6f, 1.6f, {160, 48, 720, 688}},
                          Case{2, 1.875f, {200, 56, 900, 806}}}) {
        const MoonViewGeometry g = ComputeMoonViewGeometry(c.sx, c.sy);
        EXPECT_EQ(std::tie(g.x, g.y, g.width, g.height),
                  std::tie(c.expected.x, c.expected.y, c.expected.width, c.expected.height));
    }
    MoonViewWindow* window = OpenView();
    ASSERT_NE(window, nullptr);
    const MainWindowGeometry& measures = main_->WindowMeasures();
    const MoonViewGeometry g = ComputeMoonViewGeometry(measures.screenScaleX, measures.screenScaleY);
    EXPECT_EQ(window->size(), QSize(g.width, g.height));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Views of the moon"));

    const QList<QAction*> bar = window->menuBar()->actions();
    EXPECT_EQ(ActionTexts(bar), (std::vector<QString>{"&File", "Re&draw", QString(65, ' '), "&Help"}));
    ASSERT_EQ(bar.size(), 4);
    EXPECT_EQ(ActionTexts(bar[0]->menu()->actions()), (std::vector<QString>{"FileSave&As", "-", "E&xit"}));
    EXPECT_EQ(ActionTexts(bar[3]->menu()->actions()), (std::vector<QString>{"&Index", "&Help on Help"}));
    for (int id : {kMoonNewCommand, kMoonSaveCommand, kMoonPrintCommand, kMoonPrintScaleCommand, kMoonPrintOriginCommand})
        EXPECT_EQ(window->CommandAction(id), nullptr) << id;
}

TEST_F(MoonViewWindowTest, StandardKeysPrintAndCloseTheView) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is ready: nothing to offer";
    for (const QKeyCombination close : {Qt::CTRL | Qt::Key_W, QKeyCombination(Qt::Key_Escape)}) {
        SCOPED_TRACE(QKeySequence(close).toString().toStdString());
        QPointer<MoonViewWindow> window = OpenView();
        ASSERT_NE(window, nullptr);
        // The offscreen platform does not move activation between windows itself.
        QApplication::setActiveWindow(window);
        ASSERT_EQ(QApplication::activeWindow(), window);
        prompt_.Clear();
        prompt_.QueueAnswer(Answer::No);
        QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);
        ASSERT_EQ(prompt_.Boxes().size(), 1u);
        EXPECT_EQ(prompt_.Boxes()[0].owner, Owner::MoonView);
        QTest::keyClick(window, close.key(), close.keyboardModifiers());
        EXPECT_FALSE(settings_.runState.moonViewOpen);
        EXPECT_TRUE(window.isNull() || !window->isVisible());
    }
}

TEST_F(MoonViewWindowTest, ViewDrawsOnceAndRedrawRecomputesOnlyWhenTheSamplesAreStale) {
    MoonViewWindow* window = OpenView();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(settings_.runState.moonViewOpen);
    EXPECT_TRUE(settings_.runState.moonViewComputed);
    EXPECT_TRUE(window->SurfaceOpen());
    EXPECT_EQ(main_->Graphics().OpenCount(), 1);
    const QImage first = Picture(*window);
    // 21:00 is night, 18:00 day; the evening crescents are lit.
    EXPECT_EQ(first.pixelColor(5, 5), PaletteQColor(0));
    EXPECT_EQ(first.pixelColor(5, first.height() / 2), PaletteQColor(11));
    EXPECT_NEAR(MeasureLitPart(first, 6).fraction, ExpectedFraction(SharedMoonSamples()[6].phaseAngle), kFractionTolerance);

    main_->Command(kViewCommand);
    EXPECT_EQ(main_->MoonView(), window) << "one view at a time";
    EXPECT_EQ(main_->findChildren<MoonViewWindow*>().size(), 1);

    // A new zone (which no text shows) without clearing the flag: the same picture again.
    settings_.observer.timeZone = 3;
    window->Command(kMoonRedrawCommand);
    EXPECT_EQ(Picture(*window), first);
    settings_.runState.moonViewComputed = false;
    window->Command(kMoonRedrawCommand);
    EXPECT_TRUE(settings_.runState.moonViewComputed);
    EXPECT_NE(Picture(*window), first);
    EXPECT_EQ(main_->Graphics().OpenCount(), 1);

    // Commands without effect leave the picture alone.
    const QImage redrawn = Picture(*window);
    window->Command(kMoonNewCommand);
    window->Command(kMoonBlankCommand);
    EXPECT_EQ(Picture(*window), redrawn);
    EXPECT_TRUE(prompt_.Boxes().empty());
}

// The picture a surface shows, at one size for comparing.
QImage Rendered(const Surface& surface) { return RenderSurfaceImage(surface, QSize(720, 669)); }

bool HasText(const Surface& surface, const std::string& text) {
    for (const DrawOp& op : surface.ops)
        if (const auto* t = std::get_if<TextOp>(&op); t && t->text == text) return true;
    return false;
}

// With "Precise sky" checked the view draws the precise engine's samples and says so in its
// title and its picture; unchecked again, the open view goes back to the built-in samples.
TEST_F(MoonViewWindowTest, PreciseSkyDrawsThePreciseSamplesAndSaysSo) {
    main_->CommandAction(kPreciseSkyCommand)->trigger();
    ASSERT_NE(main_->Model(), nullptr);
    MoonViewWindow* window = OpenView();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Views of the moon - Precise sky"));
    EXPECT_EQ(SharedMoonSamplesModel(), "precise");

    AppSettings copy = settings_;
    MoonSamples precise, builtIn;
    ComputeMoonSamples(copy, precise, main_->Model());
    ComputeMoonSamples(copy, builtIn);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(SharedMoonSamples()[i].phaseAngle, precise[i].phaseAngle) << i;
        EXPECT_EQ(SharedMoonSamples()[i].tiltAngle, precise[i].tiltAngle) << i;
    }
    const Surface* shown = main_->Graphics().FindSurface(window->Surface().surfaceHandle);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(HasText(*shown, "Precise sky"));
    const PictureSize size{static_cast<int>(shown->width), static_cast<int>(shown->height)};
    DisplayListServer server;
    const QImage ofPrecise = Rendered(DrawMoonPictureSurface(server, copy, precise, size, "Precise sky"));
    const QImage ofBuiltIn = Rendered(DrawMoonPictureSurface(server, copy, builtIn, size));
    const QImage ofPreciseUnlabelled = Rendered(DrawMoonPictureSurface(server, copy, precise, size));
    EXPECT_EQ(Rendered(*shown), ofPrecise);
    EXPECT_NE(ofPrecise, ofBuiltIn);
    EXPECT_NE(ofPreciseUnlabelled, ofBuiltIn) << "the discs themselves differ, not only the label";

    // Unchecked with the view open: drawn again from the built-in engine, as the view always was.
    main_->CommandAction(kPreciseSkyCommand)->trigger();
    ASSERT_EQ(main_->Model(), nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Views of the moon"));
    EXPECT_EQ(SharedMoonSamplesModel(), "builtin");
    shown = main_->Graphics().FindSurface(window->Surface().surfaceHandle);
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(HasText(*shown, "Precise sky"));
    EXPECT_EQ(Rendered(*shown), ofBuiltIn);
    EXPECT_TRUE(prompt_.Boxes().empty());
}

// The model's label changes the picture only inside the centre cell, at any window shape.
TEST(MoonPictureLabelTest, TheModelsLabelStaysInTheCentreCell) {
    AppSettings settings = Observer(32.32f, -106.78f, -7, 1994, 6, 14);
    MoonSamples samples;
    ComputeMoonSamples(settings, samples);
    for (const PictureSize size : {PictureSize{720, 688}, PictureSize{1470, 900}, PictureSize{400, 700}}) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        DisplayListServer server;
        const QSize pixels(size.width, size.height);
        const QImage plain = RenderSurfaceImage(DrawMoonPictureSurface(server, settings, samples, size), pixels);
        const QImage labelled =
            RenderSurfaceImage(DrawMoonPictureSurface(server, settings, samples, size, "Precise sky"), pixels);
        const ViewRect cell = CentreCellOf(size.width, size.height);
        const QRect centre(static_cast<int>(cell.x), size.height - static_cast<int>(cell.y + cell.height),
                           static_cast<int>(cell.width), static_cast<int>(cell.height));
        int inside = 0, outside = 0;
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x)
                if (plain.pixel(x, y) != labelled.pixel(x, y)) (centre.contains(x, y) ? inside : outside) += 1;
        EXPECT_EQ(outside, 0);
        EXPECT_GT(inside, 30);
    }
}

// A year the precise engine does not cover: View says why and opens no view, nor draws the
// built-in engine's picture in its place.
TEST_F(MoonViewWindowTest, PreciseSkyOutsideItsYearsSaysWhyAndOpensNoView) {
    main_->CommandAction(kPreciseSkyCommand)->trigger();
    settings_.timeOfDay.year = 1700;
    prompt_.QueueAnswer(Answer::Ok);
    main_->Command(kViewCommand);
    ASSERT_EQ(prompt_.Boxes().size(), 1u);
    EXPECT_EQ(prompt_.Boxes()[0].owner, Owner::MoonView);
    EXPECT_EQ(prompt_.Boxes()[0].text, "The precise sky covers the years 1800 to 2200, not 1700.");
    EXPECT_FALSE(settings_.runState.moonViewOpen);
    EXPECT_EQ(main_->MoonView(), nullptr);
}

TEST_F(MoonViewWindowTest, ClosingAndReopeningMakesANewSurfaceFromTheSameSamples) {
    MoonViewWindow* window = OpenView();
    ASSERT_NE(window, nullptr);
    const std::int16_t firstSurface = window->Surface().surfaceHandle;
    window->Command(kMoonExitCommand);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main_->MoonView(), nullptr);
    EXPECT_FALSE(settings_.runState.moonViewOpen);
    EXPECT_EQ(main_->Graphics().FindSurface(firstSurface), nullptr);

    // Night everywhere in the kept samples: a new window draws them as they are.
    for (MoonSample& sample : SharedMoonSamples()) sample.skyColour = 0;
    MoonViewWindow* again = OpenView();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->Surface().surfaceHandle, firstSurface);
    const QImage picture = Picture(*again);
    EXPECT_EQ(picture.pixelColor(5, picture.height() / 2), PaletteQColor(0));
}

TEST_F(MoonViewWindowTest, AServerThatCannotOpenIsTriedOnceAndLeavesNoWindow) {
    main_->Graphics().SetOpenResult(3);
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        prompt_.Clear();
        EXPECT_EQ(OpenView(), nullptr);
        EXPECT_EQ(prompt_.Boxes(), std::vector<RecordedBox>{kServerFailure});
        EXPECT_FALSE(settings_.runState.moonViewOpen);
        EXPECT_EQ(settings_.graphicsServerStatus, 3);
        EXPECT_EQ(main_->Graphics().OpenCount(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(main_->findChildren<MoonViewWindow*>().empty());
    }
}

// The commands the menu does not offer: printing through the chart's printing (here with no
// printer, so its PDF offer), and the scale and origin dialogs owned by this window.
TEST_F(MoonViewWindowTest, PrintingAndThePrintLayoutDialogsWithoutAMenuEntry) {
    MoonViewWindow* window = OpenView();
    ASSERT_NE(window, nullptr);
    for (int id : {kMoonPrintScaleCommand, kMoonPrintOriginCommand}) {
        QString title;
        QWidget* parent = nullptr;
        QTimer::singleShot(0, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                title = dialog->windowTitle();
                parent = dialog->parentWidget();
                dialog->close();
            }
        });
        window->Command(id);
        EXPECT_EQ(title, id == kMoonPrintScaleCommand ? "Print Scaling Data" : "Print Origin Data");
        EXPECT_EQ(parent, window);
    }
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is ready: nothing to offer";
    TempDir dir("moon-print");
    prompt_.QueueAnswer(Answer::Yes);
    prompt_.QueueFile(dir.File("moon.pdf"));
    window->Command(kMoonPrintCommand);
    ASSERT_EQ(prompt_.Boxes().size(), 1u);
    EXPECT_EQ(prompt_.Boxes()[0].owner, Owner::MoonView);
    EXPECT_EQ(test::ReadBytes(dir.File("moon.pdf")).substr(0, 5), "%PDF-");
}

// Each format saved from the window and opened by another program looks like the window: the
// sky of each view and the lit share of each disc.
TEST_F(MoonViewWindowTest, SavedPicturesOpenElsewhereAndMatchTheWindow) {
    MoonViewWindow* window = OpenView();
    ASSERT_NE(window, nullptr);
    const QImage shown = Picture(*window);
    const int w = shown.width(), h = shown.height();
    TempDir dir("moon-files");
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    struct Case {
        const char* name;
        std::string command;  // renders the file as out.png at the window's size
    };
    const std::string out = "'" + dir.File("out.png") + "'";
    const auto file = [&](const char* name) { return "'" + dir.File(name) + "'"; };
    const Case cases[] = {
        {"moon.BMP", "convert " + file("moon.BMP") + " " + out},
        {"moon.png", "convert " + file("moon.png") + " " + out},
        {"moon.wmf", "wmf2gd -t png --maxwidth=" + std::to_string(w) + " --maxheight=" + std::to_string(h) +
                         " --maxsize -o " + out + " " + file("moon.wmf")},
        // libwmf takes a plain metafile only by that extension: read from a copy.
        {"moon.Wfm", "cp " + file("moon.Wfm") + " " + file("plain.wmf") + " && wmf2gd -t png --maxwidth=" +
                         std::to_string(w) + " --maxheight=" + std::to_string(h) + " --maxsize -o " + out + " " +
                         file("plain.wmf")},
        {"moon.svg", "rsvg-convert -w " + std::to_string(w) + " -h " + std::to_string(h) + " -o " + out + " " +
                         file("moon.svg")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompt_.QueueFile(dir.File(c.name));
        window->Command(kMoonSaveAsCommand);
        EXPECT_TRUE(prompt_.Boxes().empty());
        std::remove(dir.File("out.png").c_str());
        test::RunShell(c.command + " 2>/dev/null");
        const QImage rendered(QString::fromStdString(dir.File("out.png")));
        ASSERT_EQ(rendered.size(), shown.size()) << size;
        for (std::size_t i = 0; i < 8; ++i) {
            SCOPED_TRACE(testing::Message() << "view " << i + 1);
            const ViewOffset offset = ViewOffsetFraction(i);
            // Just inside the view's upper right corner: sky, clear of the disc and the label.
            const int x = static_cast<int>((offset.x + 0.32) * w), y = static_cast<int>((1 - offset.y - 0.32) * h);
            EXPECT_EQ(rendered.pixelColor(x, y), shown.pixelColor(x, y));
            EXPECT_NEAR(MeasureLitPart(rendered, i).fraction, MeasureLitPart(shown, i).fraction, kFractionTolerance);
        }
    }
    // Save without a menu entry is Save As.
    prompt_.QueueFile(dir.File("again.png"));
    window->Command(kMoonSaveCommand);
    EXPECT_EQ(QImage(QString::fromStdString(dir.File("again.png"))), shown);
}

// Save As suggests a name of the date and place in the type written last, and a name typed
// without an extension under "Pictures" takes that type's.
TEST_F(MoonViewWindowTest, SaveAsSuggestsTheDatesNameInTheTypeWrittenLast) {
    MoonViewWindow* window = OpenView();
    ASSERT_NE(window, nullptr);
    TempDir dir("moon-suggested");
    const auto pictures = [this] { return prompt_.FileRequests().back().filters.at(0); };
    prompt_.QueueFile(std::nullopt);
    window->Command(kMoonSaveAsCommand);
    ASSERT_EQ(prompt_.FileRequests().size(), 1u);
    EXPECT_EQ(prompt_.FileRequests().back().suggestedName, "moon-1994-06-14.png");
    EXPECT_EQ(pictures().label, "Pictures");
    EXPECT_EQ(pictures().extension, ".png");

    Place sydney;
    sydney.name = "Sydney";
    settings_.observer.place = sydney;
    prompt_.QueueFile(dir.File("moon.svg"));
    window->Command(kMoonSaveAsCommand);
    EXPECT_TRUE(prompt_.Boxes().empty());
    struct Case {
        const char* written;    // the name given to the dialog before
        const char* suggested;  // what the next dialog offers
        const char* added;      // the extension "Pictures" gives a bare name
    };
    for (const Case& c : {Case{"moon.svg", "moon-Sydney-1994-06-14.svg", ".svg"},
                          Case{"moon.BMP", "moon-Sydney-1994-06-14.bmp", ".bmp"},
                          // A refused type leaves nothing written last: PNG again.
                          Case{"moon.txt", "moon-Sydney-1994-06-14.png", ".png"}}) {
        SCOPED_TRACE(c.written);
        prompt_.Clear();
        prompt_.AnswerUnqueued(Answer::Ok);
        prompt_.QueueFile(dir.File(c.written));
        window->Command(kMoonSaveAsCommand);
        prompt_.QueueFile(std::nullopt);
        window->Command(kMoonSaveAsCommand);
        ASSERT_EQ(prompt_.FileRequests().size(), 2u);
        EXPECT_EQ(prompt_.FileRequests().back().suggestedName, c.suggested);
        EXPECT_EQ(pictures().extension, c.added);
    }
}

// Through the real dialog: a bare name under "Pictures" is written in the suggested type.
TEST_F(MoonViewWindowTest, ABareNameUnderPicturesIsSavedInTheSuggestedType) {
    MoonViewWindow* window = OpenView();
    ASSERT_NE(window, nullptr);
    TempDir dir("moon-bare");
    QtPrompt dialogs;
    ModalWatcher choose([&](QWidget* modal) {
        QFileDialog* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) return;
        if (QWidget* focused = dialog->focusWidget()) focused->clearFocus();
        dialog->selectNameFilter(dialog->nameFilters().at(0));
        dialog->selectFile(QString::fromStdString(dir.File("moon")));
        static_cast<QDialog*>(dialog)->accept();
    });
    const std::optional<std::string> path =
        dialogs.ChooseSaveFile(Owner::MoonView, PictureSaveRequest("moon-Sydney-1994-06-14.svg"));
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, dir.File("moon.svg"));
    EXPECT_TRUE(choose.Acted());
}

// The pictures of the README, grabbed from the real window: QUORVA_SCREENSHOT_DIR=docs.
TEST(MoonViewScreenshot, WaxingFullWaningAndSouthern) {
    const QByteArray directory = qgetenv("QUORVA_SCREENSHOT_DIR");
    if (directory.isEmpty()) GTEST_SKIP() << "QUORVA_SCREENSHOT_DIR not set";
    struct Shot {
        const char* file;
        AppSettings settings;
    };
    const Shot shots[] = {{"moon-waxing-crescent.png", Observer(32.32f, -106.78f, -7, 1994, 6, 14)},
                          {"moon-full.png", Observer(32.32f, -106.78f, -7, 1994, 6, 23)},
                          {"moon-waning-gibbous.png", Observer(32.32f, -106.78f, -7, 1994, 6, 27)},
                          {"moon-south-sydney.png", Observer(-33.87f, 151.2f, 10, 1994, 6, 12)}};
    for (const Shot& shot : shots) {
        AppSettings settings = shot.settings;
        ScriptedPrompt prompt;
        MainWindow main(settings, prompt);
        main.show();
        main.Command(kViewCommand);
        ASSERT_NE(main.MoonView(), nullptr);
        QApplication::processEvents();
        EXPECT_TRUE(main.MoonView()->grab().save(QDir(QString::fromLocal8Bit(directory)).filePath(shot.file)));
    }
}

}  // namespace
}  // namespace quorva
