// SPDX-License-Identifier: GPL-3.0-or-later
// The core's texts, dates and numbers in the windows in the user's language and locale, while
// the same functions without the windows' wording keep the files' English.
#include "seams/qt/CatalogueWording.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <fstream>
#include <variant>

#include "almanac/DayPicture.h"
#include "almanac/MoonCalendar.h"
#include "almanac/qt/AlmanacModel.h"
#include "eclipses/EclipseReport.h"
#include "eclipses/qt/EclipseWindow.h"
#include "files/SaveFile.h"
#include "settings/AppSettings.h"
#include "settings/qt/QtPrompt.h"
#include "support/TestEnvironment.h"
#include "support/qt/InstalledLanguage.h"

namespace quorva {
namespace {

// The texts of a picture's text operations, one per line.
std::string TextsOf(const Surface& surface) {
    std::string texts;
    for (const DrawOp& op : surface.ops)
        if (const auto* text = std::get_if<TextOp>(&op)) texts += text->text + "\n";
    return texts;
}

AlmanacRequest NewYork() {
    AlmanacEntry entry{{"40", "43", "N", "74", "0", "W", ""}, "America/New_York", "2024-03-01", "2024-03-01", "0", {}};
    return *CheckAlmanacEntry(entry, AppSettings{}).request;
}

// German dates and numbers as the Duden writes them: day.month.year, a decimal comma.
TEST(CatalogueWordingTest, GermanNamesDatesAndNumbersAndTheCLocalesOwnForms) {
    {
        const test::InstalledLanguage german(QStringLiteral("de_DE"));
        ASSERT_EQ(german.Language().toStdString(), "de");
        const Wording& wording = WindowWording();
        EXPECT_EQ(wording.MonthName(3), "März");
        EXPECT_EQ(wording.MonthName(12), "Dezember");
        EXPECT_EQ(wording.WeekdayName(1), "Mo");
        EXPECT_EQ(wording.WeekdayName(7), "So");
        EXPECT_EQ(wording.DateText({2024, 3, 17}), "17.03.2024");
        // The year in full, however the locale shortens it.
        EXPECT_EQ(wording.DateText({1600, 1, 2}), "02.01.1600");
        EXPECT_EQ(wording.Number(1234.56, 1), "1234,6");
        EXPECT_EQ(wording.Number(-0.04, 1), "-0,0");
        EXPECT_EQ(WithDecimalSign(QStringLiteral("42.1 2024-03-01 06:29 .5 Eq. time 384400 km")).toStdString(),
                  "42,1 2024-03-01 06:29 .5 Eq. time 384400 km");
        EXPECT_EQ(wording.Say(QUORVA_TEXT("Messages", " error !")), " Fehler !");
        EXPECT_EQ(Shown("AlmanacColumns", "Sunrise").toStdString(), "Sonnenaufg.");
        // A text no catalogue has is shown as it is.
        EXPECT_EQ(Shown("AlmanacColumns", "no such heading").toStdString(), "no such heading");
    }
    const test::InstalledLanguage c(QStringLiteral("C"));
    EXPECT_EQ(WindowWording().DateText({2024, 3, 17}), "2024-03-17");
    EXPECT_EQ(WindowWording().Number(1234.56, 1), "1234.6");
    EXPECT_EQ(WindowWording().MonthName(3), "March");
    EXPECT_EQ(WindowWording().WeekdayName(1), "Mon");
}

TEST(CatalogueWordingTest, WindowsSpeakGermanAndFilesKeepTheEnglish) {
    const test::InstalledLanguage german(QStringLiteral("de_DE"));
    // The almanac's headings and cells: the date in the German form, phase names translated,
    // the decimal comma; the row the core made keeps its English for the copies and the files.
    AlmanacModel model;
    const ephemeris::AlmanacDay day = [] {
        std::vector<ephemeris::AlmanacDay> days;
        const AlmanacRequest request = NewYork();
        ephemeris::ComputeAlmanacChunks(
            request.observer, *request.zone, request.first, request.last,
            [&](std::vector<ephemeris::AlmanacDay>&& chunk) { days = std::move(chunk); }, [] { return false; }, {});
        return days.front();
    }();
    model.Append({MakeAlmanacTableRow(day, NewYork())});
    const auto column = [&](const char* heading) {
        for (std::size_t k = 0; k < model.Headings().size(); ++k)
            if (model.Headings()[k] == heading) return static_cast<int>(k) + 1;
        return -1;
    };
    EXPECT_EQ(model.headerData(column("Sunrise"), Qt::Horizontal, Qt::DisplayRole).toString().toStdString(),
              "Sonnenaufg.");
    const auto shown = [&](const char* heading) {
        return model.data(model.index(0, column(heading)), Qt::DisplayRole).toString().toStdString();
    };
    EXPECT_EQ(shown("Date"), "01.03.2024");
    // 2024-03-01 in New York: the Moon waning, three days before its last quarter.
    EXPECT_EQ(shown("Phase"), "Abnehmender Mond");
    EXPECT_NE(shown("Alt.").find(','), std::string::npos) << shown("Alt.");
    EXPECT_EQ(model.Rows().front().cells.front(), "2024-03-01");

    // The Moon calendar in the window, and as a file.
    const MoonCalendar calendar = ComputeMoonCalendar(NewYork(), 2024, 3, 1);
    const std::string window = TextsOf(DrawMoonCalendar(calendar, 980, 760, WindowWording()));
    EXPECT_NE(window.find("Monde im März 2024, 40.7167N 74.0000W, Höhe 0 m, Zone America/New_York\n"),
              std::string::npos)
        << window;
    EXPECT_NE(window.find("\nMo\n"), std::string::npos) << window;
    EXPECT_NE(window.find("Vollmond "), std::string::npos) << window;
    const std::string file = TextsOf(DrawMoonCalendar(calendar, 980, 760));
    EXPECT_NE(file.find("Moons of March 2024, 40.7167N 74.0000W, height 0 m, zone America/New_York\n"),
              std::string::npos)
        << file;
    EXPECT_NE(file.find("\nMon\n"), std::string::npos) << file;
    EXPECT_NE(file.find("Full Moon "), std::string::npos) << file;

    // The day picture in the window, and as a file.
    const DaySky sky = ComputeDaySky(day, NewYork());
    const std::string dayWindow =
        TextsOf(DrawDayPicture(sky, 900, 600, std::nullopt, DayPalette::Screen, WindowWording()));
    EXPECT_NE(dayWindow.find("Sonne und Mond am 01.03.2024, 40.7167N 74.0000W, Höhe 0 m, Zone America/New_York\n"),
              std::string::npos)
        << dayWindow;
    EXPECT_NE(dayWindow.find("\ngoldene Stunde\n"), std::string::npos) << dayWindow;
    const std::string dayFile = TextsOf(DrawDayPicture(sky, 900, 600, std::nullopt));
    EXPECT_NE(dayFile.find("Sun and Moon on 2024-03-01, 40.7167N 74.0000W, height 0 m, zone America/New_York\n"),
              std::string::npos)
        << dayFile;
    EXPECT_NE(dayFile.find("\ngolden hour\n"), std::string::npos) << dayFile;

    // The eclipse window's title and its box; the listing's English unchanged.
    const ephemeris::Observer dallas{32.78, -96.80, 0};
    const std::vector<ephemeris::EclipseEntry> eclipses = ephemeris::FindEclipses(
        MidnightUtc(2024, 4, 8), MidnightUtc(2024, 4, 9), dallas, ephemeris::EclipseBodies::Solar);
    ASSERT_EQ(eclipses.size(), 1u);
    const FixedZone zone(-5);
    QtPrompt prompt;
    EclipseWindow eclipseWindow(eclipses[0], zone, prompt);
    EXPECT_EQ(eclipseWindow.windowTitle().toStdString(), "Totale Sonnenfinsternis");
    const std::string box = ephemeris::EclipseSummary(eclipses[0], zone, WindowWording());
    EXPECT_EQ(box.substr(0, box.find('\n')), "Totale Sonnenfinsternis.");
    EXPECT_NE(box.find("Maximum 13:"), std::string::npos) << box;
    EXPECT_EQ(ephemeris::EclipseSummary(eclipses[0], zone).substr(0, 20), "Total solar eclipse.");
}

// A box the core asks for, as the user sees it: the marked caption and the composed question in
// German, the path as given.
TEST(CatalogueWordingTest, TheOverwriteQuestionInGerman) {
    const test::InstalledLanguage german(QStringLiteral("de_DE"));
    test::TempDir dir("wording");
    const std::string path = dir.File("day.png");
    std::ofstream(path) << "x";
    QtPrompt prompt;
    QString title, text;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        title = box->windowTitle();
        text = box->text();
        box->button(QMessageBox::No)->click();
    });
    SaveState state{path};
    EXPECT_FALSE(ConfirmOverwrite(Owner::MainWindow, state, prompt));
    EXPECT_EQ(title.toStdString(), "* Datei existiert bereits! *");
    EXPECT_EQ(text.toStdString(), "Datei überschreiben: " + path + " ?");
}

}  // namespace
}  // namespace quorva
