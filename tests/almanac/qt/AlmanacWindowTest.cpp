// SPDX-License-Identifier: GPL-3.0-or-later
// The almanac window: the same bytes as `quorva almanac`, checks in the window, a computation
// that leaves the GUI thread free and stops on Cancel, copying and sorting.

#include "almanac/qt/AlmanacWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "almanac/AlmanacOutput.h"
#include "almanac/qt/AlmanacModel.h"
#include "almanac/qt/AlmanacWindowWait.h"
#include "almanac/qt/DayViewWindow.h"
#include "almanac/qt/MoonCalendarWindow.h"
#include "app/MainWindow.h"
#include "settings/AppSettings.h"
#include "settings/qt/ModalWatcher.h"
#include "settings/qt/PlaceDialog.h"
#include "support/ScriptedPrompt.h"
#include "support/Shell.h"
#include "support/TestEnvironment.h"
#include "support/TextFiles.h"

namespace quorva {
namespace {

using test::ScriptedPrompt;

// Drives the almanac window through its fields, menu commands, keys and mouse, and checks its
// rows, saved files, clipboard, printed pages and pictures, in part against the quorva binary run
// with the same input. A Place serves both sides: EntryOf turns it into the window's fields and
// CommandLineRows into the command's options. Compute checks the entry and starts the work, while
// the rows arrive through the event loop, so a test has to call WaitForRows, or wait in a loop of
// its own, before it reads them. The fixture supplies the settings and a scripted prompt, which
// gives queued paths to the save commands and records the message boxes.
struct Place {
    const char* name;
    const char* lat[3];  // degrees, minutes, hemisphere
    const char* lon[3];
    const char* zone;  // hours or a tz name
    const char* from;
    const char* to;
    const char* height;
};

// Tests pick places by index: kPlaces[0] is the usual starting entry, with its dates replaced, and
// kPlaces[1] has to stay the polar day. New places belong at the end.
const Place kPlaces[] = {
    // Both changes of daylight saving in one range.
    {"New York", {"40", "43", "N"}, {"74", "0", "W"}, "America/New_York", "2024-03-01", "2024-11-10", "10"},
    // Polar day and night, a month each.
    {"Longyearbyen June", {"78", "13", "N"}, {"15", "38", "E"}, "1", "2024-06-01", "2024-06-30", "0"},
    {"Longyearbyen December",
     {"78", "13", "N"},
     {"15", "38", "E"},
     "Arctic/Longyearbyen",
     "2024-12-01",
     "2024-12-31",
     "0"},
    // A date the zone skipped.
    {"Apia", {"13", "50", "S"}, {"171", "45", "W"}, "Pacific/Apia", "2011-12-25", "2012-01-05", "2"},
    {"Delhi", {"28", "36", "N"}, {"77", "12", "E"}, "5.5", "2025-01-01", "2025-01-31", "216"},
};

// The values stay text, so the window parses and checks them as it does typed fields. The place's
// name is not passed on; it only labels test output.
AlmanacEntry EntryOf(const Place& place) {
    AlmanacEntry entry;
    entry.observer.latitudeDegrees = place.lat[0];
    entry.observer.latitudeMinutes = place.lat[1];
    entry.observer.latitudeHemisphere = place.lat[2];
    entry.observer.longitudeDegrees = place.lon[0];
    entry.observer.longitudeMinutes = place.lon[1];
    entry.observer.longitudeHemisphere = place.lon[2];
    entry.zone = place.zone;
    entry.from = place.from;
    entry.to = place.to;
    entry.height = place.height;
    return entry;
}

// A slash marks a tz name, so "5.5" goes to --zone and "Pacific/Apia" to --tz. A name without a
// slash, such as UTC, would count as hours here.
bool IsHours(const std::string& zone) { return zone.find('/') == std::string::npos; }

// Builds for example "almanac --lat 40:43N --lon 74:0W --tz America/New_York ...". The fields go
// into the shell command unquoted, so a Place used here must hold no blanks or shell characters.
std::string CommandLineRows(const Place& place, const char* format) {
    std::string command = std::string(QUORVA_BINARY) + " almanac --lat " + place.lat[0] + ":" + place.lat[1] +
                          place.lat[2] + " --lon " + place.lon[0] + ":" + place.lon[1] + place.lon[2] +
                          (IsHours(place.zone) ? " --zone " : " --tz ") + place.zone + " --from " + place.from +
                          " --to " + place.to + " --height " + place.height + " --format " + format;
    // Only standard output is compared with the window's files, so messages on standard error are
    // dropped.
    const test::ShellOutcome outcome = test::RunShell(command + " 2>/dev/null");
    EXPECT_EQ(outcome.status, 0) << command;
    return outcome.out;
}

using test::WaitForRows;

// The window with New York's 2024-06-21 computed, for the windows opened on its day.
void ComputeMidsummerInNewYork(AlmanacWindow& window) {
    AlmanacEntry entry = EntryOf(kPlaces[0]);
    entry.from = entry.to = "2024-06-21";
    window.SetEntry(entry);
    ASSERT_TRUE(window.Compute());
    WaitForRows(window);
}

// The settings and the prompt are members, so they outlive the windows that a test declares in its
// body.
class AlmanacWindowTest : public testing::Test {
protected:
    AlmanacWindowTest() { settings.observer.timeZoneText = "-7"; }
    AppSettings settings;
    ScriptedPrompt prompt;
};

TEST_F(AlmanacWindowTest, PlaceFillsTheObserverAndItsZoneByName) {
    AlmanacWindow window(settings, prompt);
    const std::string before = settings.observer.latitudeDegreesText;
    // The watcher has to exist before the click, because the keys must reach the dialog while it
    // is open. Acted() then tells whether it did its part.
    test::ModalWatcher choose([](QWidget* modal) {
        auto* dialog = qobject_cast<PlaceDialog*>(modal);
        if (dialog == nullptr) return;
        QTest::keyClicks(dialog->SearchField(), QStringLiteral("Sydney, Australia"));
        QTest::keyClick(dialog->SearchField(), Qt::Key_Return);
    });
    window.PlaceButton()->click();
    ASSERT_TRUE(choose.Acted());
    // Sydney, New South Wales: 33.8678 S 151.2073 E, 33:52 S 151:12 E to the minute.
    const AlmanacEntry entry = window.Entry();
    EXPECT_EQ(entry.observer.latitudeDegrees, "33");
    EXPECT_EQ(entry.observer.latitudeMinutes, "52");
    EXPECT_EQ(entry.observer.latitudeHemisphere, "S");
    EXPECT_EQ(entry.observer.longitudeDegrees, "151");
    EXPECT_EQ(entry.observer.longitudeMinutes, "12");
    EXPECT_EQ(entry.observer.longitudeHemisphere, "E");
    EXPECT_EQ(entry.zone, "Australia/Sydney");
    EXPECT_EQ(settings.observer.latitudeDegreesText, before) << "the main window's observer stays";

    // The place's full position and its name, as the command line's --place takes them.
    AlmanacEntry dates = entry;
    dates.from = "2024-03-30";
    dates.to = "2024-04-10";
    // Only the dates differ from what the window showed, so the chosen place has to survive
    // SetEntry. If the window fell back to the fields, it would compute for 33:52 S 151:12 E, and
    // the files would not match those of --place.
    window.SetEntry(dates);
    ASSERT_TRUE(window.Compute()) << window.MessageText().toStdString();
    WaitForRows(window);
    test::TempDir dir("almanac-place");
    for (const auto& [command, format] :
         {std::pair{kAlmanacSaveJsonCommand, "json"}, std::pair{kAlmanacSaveIcsCommand, "ics"}}) {
        SCOPED_TRACE(format);
        const std::string path = dir.File(std::string("sydney.") + format);
        // The path is queued before the command, which asks the prompt for it while it runs.
        prompt.QueueFile(path);
        window.Command(command);
        const test::ShellOutcome cli = test::RunShell(std::string(QUORVA_BINARY) +
                                                      " almanac --place 'Sydney, Australia' --from 2024-03-30"
                                                      " --to 2024-04-10 --format " +
                                                      format + " 2>/dev/null");
        ASSERT_EQ(cli.status, 0);
        EXPECT_EQ(test::ReadBytes(path), cli.out);
    }
    // Typed over, the fields are what the window computes with again.
    dates.observer.latitudeMinutes = "53";
    window.SetEntry(dates);
    ASSERT_TRUE(window.Compute());
    // South is negative: 33 degrees 53 minutes is -33.8833. The place's own -33.8678 lies far
    // outside the tolerance, so a position kept by mistake would show.
    EXPECT_NEAR(window.Request()->observer.latitude, -(33 + 53 / 60.0), 1e-5);
    EXPECT_FALSE(window.Request()->place);
}

// The window opens on the settings' observer: its zone by name when a place gave one, else its
// hours without the blanks the observer dialog pads them with; and it computes with them.
TEST_F(AlmanacWindowTest, TheWindowOpensOnTheSettingsZoneAndComputesWithIt) {
    // The settings hold the observer as numbers and as the dialog's text, and the two must agree:
    // 40 + 43/60 = 40.7167.
    settings.observer.latitude = 40.7167f;
    settings.observer.longitude = -74;
    settings.observer.latitudeDegreesText = "40";
    settings.observer.latitudeMinutesText = "43";
    settings.observer.longitudeDegreesText = "74";
    settings.observer.longitudeMinutesText = "0";
    settings.observer.longitudeHemisphere = "W";
    settings.observer.timeZone = -5;
    settings.observer.timeZoneText = " -5";
    {
        AlmanacWindow window(settings, prompt);
        EXPECT_EQ(window.Entry().zone, "-5");
        EXPECT_TRUE(window.Compute()) << window.MessageText().toStdString();
    }
    // The hours stay at -5 beneath the name, so this also shows that the name wins over them.
    settings.observer.zoneName = "America/New_York";
    AlmanacWindow window(settings, prompt);
    EXPECT_EQ(window.Entry().zone, "America/New_York");
    EXPECT_TRUE(window.Compute()) << window.MessageText().toStdString();
    EXPECT_EQ(window.Request()->zoneName, "America/New_York");
}

// The zones the command line takes: offsets with minutes, UTC, and the Pacific's beyond the
// observer dialog's range.
TEST_F(AlmanacWindowTest, ZonesAreTakenAsTheCommandLineTakesThem) {
    struct Case {
        const char* lat[3];
        const char* lon[3];
        const char* zone;
        double hours;
    };
    for (const Case& c :
         {Case{{"28", "36", "N"}, {"77", "12", "E"}, "+05:30", 5.5}, Case{{"51", "30", "N"}, {"0", "7", "W"}, "UTC", 0},
          Case{{"1", "52", "N"}, {"157", "25", "W"}, "14", 14},
          Case{{"13", "50", "S"}, {"171", "45", "W"}, " 13 ", 13}}) {
        SCOPED_TRACE(c.zone);
        Place place{
            "", {c.lat[0], c.lat[1], c.lat[2]}, {c.lon[0], c.lon[1], c.lon[2]}, c.zone, "2024-01-01", "2024-01-02",
            "0"};
        AlmanacWindow window(settings, prompt);
        window.SetEntry(EntryOf(place));
        ASSERT_TRUE(window.Compute()) << window.MessageText().toStdString();
        EXPECT_EQ(window.Request()->zone->OffsetSeconds(MidnightUtc(2024, 1, 1)), std::lround(c.hours * 3600));
    }
}

// Alt and one letter reach one item: no two items of a menu share their letter.
TEST_F(AlmanacWindowTest, EachMenusItemsHaveLettersOfTheirOwn) {
    AlmanacWindow window(settings, prompt);
    for (QAction* menu : window.menuBar()->actions()) {
        SCOPED_TRACE(menu->text().toStdString());
        // The set starts empty for each menu, as a letter may come back in another one. Letters
        // are compared in lower case because Alt does not tell S from s.
        std::set<QChar> letters;
        for (QAction* item : menu->menu()->actions()) {
            const qsizetype at = item->text().indexOf(QLatin1Char('&'));
            // Separators have no letter to check, and an item without an ampersand gives -1 for
            // its position.
            if (item->isSeparator() || at < 0) continue;
            EXPECT_TRUE(letters.insert(item->text().at(at + 1).toLower()).second) << item->text().toStdString();
        }
    }
}

// The menu bar's titles, the labels and the buttons share the window's Alt letters: Alt+F must
// open File, not go to a field.
TEST_F(AlmanacWindowTest, TheWindowsLettersAreItsOwn) {
    AlmanacWindow window(settings, prompt);
    std::map<QChar, QString> letters;
    const auto take = [&](const QString& text) {
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        if (at < 0 || at + 1 >= text.size()) return;
        const auto [seen, fresh] = letters.emplace(text.at(at + 1).toLower(), text);
        EXPECT_TRUE(fresh) << text.toStdString() << " and " << seen->second.toStdString();
    };
    for (QAction* menu : window.menuBar()->actions()) take(menu->text());
    for (QLabel* label : window.findChildren<QLabel*>()) take(label->text());
    for (QPushButton* button : window.findChildren<QPushButton*>()) take(button->text());
    EXPECT_EQ(letters.count(QLatin1Char('f')), 1u);
}

// A place chosen by name in the main window keeps its name in the window's files, as the command
// line's --place does, and in the file name the save dialog suggests.
TEST_F(AlmanacWindowTest, APlaceChosenInTheMainWindowNamesTheFilesAndTheirEvents) {
    ::quorva::Place sydney;
    sydney.name = "Sydney";
    sydney.state = "New South Wales";
    sydney.country = "Australia";
    sydney.zone = "Australia/Sydney";
    sydney.latitude = -33.86785;
    sydney.longitude = 151.20732;
    ObserverPosition& observer = settings.observer;
    observer.latitudeDegreesText = "33";
    observer.latitudeMinutesText = "52";
    observer.latitudeHemisphere = "S";
    observer.longitudeDegreesText = "151";
    observer.longitudeMinutesText = "12";
    observer.longitudeHemisphere = "E";
    observer.timeZoneText = "10";
    observer.latitude = -(33 + 52 / 60.0f);
    observer.longitude = 151 + 12 / 60.0f;
    observer.timeZone = 10;
    observer.zoneName = sydney.zone;
    observer.placeLatitude = sydney.latitude;
    observer.placeLongitude = sydney.longitude;
    observer.place = sydney;
    AlmanacWindow window(settings, prompt);
    AlmanacEntry entry = window.Entry();
    entry.from = "2027-01-01";
    entry.to = "2027-01-31";
    window.SetEntry(entry);
    ASSERT_TRUE(window.Compute()) << window.MessageText().toStdString();
    WaitForRows(window);
    ASSERT_TRUE(window.Request()->place.has_value());
    EXPECT_NE(window.Output(FileFormat::Ics)->find("SUMMARY:Sunrise in Sydney"), std::string::npos);
    EXPECT_NE(window.Output(FileFormat::Json)->find("\"Sydney\""), std::string::npos);
    prompt.QueueFile(std::nullopt);
    window.Command(kAlmanacSaveCsvCommand);
    ASSERT_FALSE(prompt.FileRequests().empty());
    EXPECT_EQ(prompt.FileRequests().back().suggestedName, "almanac-Sydney-2027-01.csv");
    EXPECT_EQ(prompt.FileRequests().back().filters.at(0).extension, ".csv");
}

TEST_F(AlmanacWindowTest, SavedFilesAreTheCommandLinesBytes) {
    test::TempDir dir("almanac-window");
    for (const Place& place : kPlaces) {
        SCOPED_TRACE(place.name);
        // A new window for each place, so no rows or place are left from the one before.
        AlmanacWindow window(settings, prompt);
        window.SetEntry(EntryOf(place));
        ASSERT_TRUE(window.Compute()) << window.MessageText().toStdString();
        WaitForRows(window);
        const std::pair<int, const char*> formats[] = {
            {kAlmanacSaveCsvCommand, "csv"}, {kAlmanacSaveJsonCommand, "json"}, {kAlmanacSaveIcsCommand, "ics"}};
        for (const auto& [command, format] : formats) {
            SCOPED_TRACE(format);
            const std::string path = dir.File(std::string("rows.") + format);
            prompt.QueueFile(path);
            prompt.AnswerUnqueued(Answer::Yes);  // the file of the place before is replaced
            window.Command(command);
            const std::string expected = CommandLineRows(place, format);
            // Two empty outputs would be equal too; this makes sure that there is something to
            // compare.
            EXPECT_GT(expected.size(), 100u);
            EXPECT_EQ(test::ReadBytes(path), expected);
        }
    }
}

TEST_F(AlmanacWindowTest, RefusedEntriesSayWhyInTheWindowWithoutBoxes) {
    struct Case {
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*change)(AlmanacEntry&);
        const char* message;
    };
    // Each change is made to a valid entry for January 2024, so the refusal comes from that change
    // alone. 2023 has no 29 February, and 2024-01-01 to 2035-01-01 is 4019 days with both ends,
    // over the limit of 3660. The last text leaves out its first letter to match either case.
    const Case cases[] = {
        {[](AlmanacEntry& e) { e.from = "2023-02-29"; }, "From: a date YYYY-MM-DD"},
        {[](AlmanacEntry& e) { e.to = "2024-02-30"; }, "To: a date YYYY-MM-DD"},
        {[](AlmanacEntry& e) { e.to = "2023-12-31"; }, "To is before From."},
        {[](AlmanacEntry& e) { e.to = "2035-01-01"; }, "At most 3660 days from From to To."},
        {[](AlmanacEntry& e) { e.zone = "Mars/Olympus"; }, "Unknown zone 'Mars/Olympus'"},
        {[](AlmanacEntry& e) { e.height = "30000"; }, "Height: metres from -500 to 20000"},
        {[](AlmanacEntry& e) { e.observer.latitudeDegrees = "95"; }, "atitude"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        AlmanacWindow window(settings, prompt);
        AlmanacEntry entry = EntryOf(kPlaces[0]);
        entry.from = "2024-01-01";
        entry.to = "2024-01-31";
        c.change(entry);
        window.SetEntry(entry);
        EXPECT_FALSE(window.Compute());
        EXPECT_FALSE(window.Computing());
        EXPECT_NE(window.MessageText().toStdString().find(c.message), std::string::npos)
            << window.MessageText().toStdString();
        // A refused entry must not leave rows that could be taken for its result.
        EXPECT_EQ(window.Model().rowCount(), 0);
    }
    // The prompt is shared by all the cases, so one look at the end covers every one of them.
    EXPECT_TRUE(prompt.Boxes().empty());
}

TEST_F(AlmanacWindowTest, TenYearsComputeWhileTheWindowRepaintsAndCancelStopsAtAWholeDay) {
    AlmanacWindow window(settings, prompt);
    window.resize(1024, 768);
    window.show();
    AlmanacEntry entry = EntryOf(kPlaces[0]);
    entry.from = "2020-01-01";
    entry.to = "2029-12-31";
    window.SetEntry(entry);

    // A timer that repaints the table every 10 ms; its longest gap is how long the GUI thread
    // was kept from painting.
    QElapsedTimer sinceLast;
    qint64 longestGap = 0;
    int repaints = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, sinceLast.restart());
        window.Table()->viewport()->repaint();
        ++repaints;
    });
    // The whole ten years under the ticker.
    ASSERT_TRUE(window.Compute());
    sinceLast.start();
    ticker.start();
    QElapsedTimer running;
    running.start();
    // Minutes are room for the sanitizer build on a machine busy with other builds.
    while (window.Computing() && running.elapsed() < 300000) QTest::qWait(1);
    ticker.stop();
    EXPECT_FALSE(window.Computing());
    EXPECT_EQ(window.Model().rowCount(), 3653);
    // Far below the seconds the ten years take, which a computation on the GUI thread would
    // keep it from painting; with room for a loaded machine and the sanitizer build.
    EXPECT_LT(longestGap, 1000);
    EXPECT_GE(repaints, 4);  // the ticker ran all along: a slow build repaints less often

    // Again, stopped once the first rows are in.
    ASSERT_TRUE(window.Compute());
    running.restart();
    while (window.Computing() && window.Model().rowCount() < 100 && running.elapsed() < 60000) QTest::qWait(1);
    ASSERT_TRUE(window.Computing()) << "the ten years were done before Cancel could be tried";
    QElapsedTimer cancelling;
    cancelling.start();
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.Computing());
    EXPECT_LT(cancelling.elapsed(), 1000);
    QTest::qWait(50);  // chunks queued before Cancel must not reach the table

    // The days computed so far: the command line's first rows, whole.
    const int rows = window.Model().rowCount();
    EXPECT_GT(rows, 0);
    EXPECT_LT(rows, 3653);
    // The bar shows the share done, not 100 %.
    const QProgressBar* progress = window.findChild<QProgressBar*>();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->value(), rows);
    EXPECT_LT(progress->value(), progress->maximum());
    const std::string csv = *window.Output(FileFormat::Csv);
    Place tenYears = kPlaces[0];
    tenYears.from = "2020-01-01";
    tenYears.to = "2029-12-31";
    const std::string all = CommandLineRows(tenYears, "csv");
    EXPECT_EQ(all.compare(0, csv.size(), csv), 0);
    EXPECT_EQ(all[csv.size() - 1], '\n');
    EXPECT_EQ(static_cast<int>(std::count(csv.begin(), csv.end(), '\n')), rows + 1);
}

TEST_F(AlmanacWindowTest, CopyGivesTheSelectionWithItsHeadingsAndHeadersSort) {
    AlmanacWindow window(settings, prompt);
    AlmanacEntry entry = EntryOf(kPlaces[0]);
    // The clocks change on 10 March, so row 0 is in standard time and rows 1 to 3 are in daylight
    // time. That puts the sunrise of the 9th about an hour earlier by the clock than the others.
    entry.from = "2024-03-09";
    entry.to = "2024-03-12";
    window.SetEntry(entry);
    ASSERT_TRUE(window.Compute());
    WaitForRows(window);
    ASSERT_EQ(window.Model().rowCount(), 4);

    QTableView* table = window.Table();
    QItemSelectionModel* selection = table->selectionModel();
    // The view's own model, whose row numbers follow the sorting. Column 1 is the date and column
    // 3 the sunrise.
    const QAbstractItemModel* model = table->model();
    // Date and Sunrise of the 10th and 11th: 07:15 and 07:13, clocks of daylight time.
    for (int row : {1, 2})
        for (int column : {1, 3}) selection->select(model->index(row, column), QItemSelectionModel::Select);
    // Column 2 lies between the two selected ones and must be missing from the headings as well as
    // from the rows.
    window.Command(kAlmanacCopyCommand);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "Date\tSunrise\n2024-03-10\t07:15\n2024-03-11\t07:13\n");

    // By sunrise: the three daylight-time mornings after the one of standard time.
    table->horizontalHeader()->setSortIndicator(3, Qt::DescendingOrder);
    EXPECT_EQ(model->index(0, 1).data().toString().toStdString(), "2024-03-10");
    EXPECT_EQ(model->index(3, 1).data().toString().toStdString(), "2024-03-09");
}

TEST_F(AlmanacWindowTest, NeitherRisingNorSettingIsSaidInWords) {
    AlmanacWindow window(settings, prompt);
    // The June range at 78 degrees north, where the Sun stays up throughout, so there is no clock
    // time to put in either column.
    window.SetEntry(EntryOf(kPlaces[1]));
    ASSERT_TRUE(window.Compute());
    WaitForRows(window);
    const QAbstractItemModel* model = window.Table()->model();
    // Sunrise and Sunset columns of a polar day.
    EXPECT_EQ(model->index(0, 3).data().toString().toStdString(), "always up");
    EXPECT_EQ(model->index(0, 4).data().toString().toStdString(), "always up");
}

}  // namespace
}  // namespace quorva

namespace quorva {
namespace {

TEST_F(AlmanacWindowTest, PrintedPagesAreLandscapeWithTheHeadingOnEach) {
    if (!test::HaveTool("pdftotext") || !test::HaveTool("pdfinfo")) GTEST_SKIP() << "no poppler-utils";
    AlmanacWindow window(settings, prompt);
    AlmanacEntry entry = EntryOf(kPlaces[0]);
    entry.from = "2024-01-01";
    entry.to = "2024-06-30";
    window.SetEntry(entry);
    ASSERT_TRUE(window.Compute());
    WaitForRows(window);
    const std::optional<QByteArray> pdf = RenderPdf(window.TablePrintJob());
    ASSERT_TRUE(pdf);
    test::TempDir dir("almanac-print");
    const std::string path = dir.File("almanac.pdf");
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(*pdf);
    file.close();
    const std::string info = test::RunShell("pdfinfo " + test::ShellQuoted(path)).out;
    // A4 turned: 842 points wide, 595 high.
    EXPECT_NE(info.find("842 x 595"), std::string::npos) << info;
    const std::string text = test::RunShell("pdftotext -layout " + test::ShellQuoted(path) + " -").out;
    std::size_t headings = 0, at = 0;
    while ((at = text.find("Almanac for 40.7167N 74.0000W", at)) != std::string::npos) ++headings, ++at;
    std::size_t pages = 0;
    for (char c : text) pages += c == '\f';
    EXPECT_GT(pages, 2u);
    EXPECT_EQ(headings, pages);
    EXPECT_NE(text.find("2024-06-30"), std::string::npos);
    EXPECT_NE(text.find("America/New_York"), std::string::npos);
    // Every column reaches paper, each cell whole: the headings, the last columns' and the
    // widest cells. Compare with: NASA's eclipse web site, greatest eclipse of 2024-04-08 at
    // 18:17 UTC (14:17 EDT), the Moon new at 18:21 UTC.
    for (const std::string& heading : AlmanacTableHeadings()) EXPECT_NE(text.find(heading), std::string::npos) << heading;
    for (const char* cell : {"Total solar eclipse (partial here) 14:17", "New Moon 14:21", "Waning Crescent", "Perigee"})
        EXPECT_NE(text.find(cell), std::string::npos) << cell;
}

TEST_F(AlmanacWindowTest, TheDayViewReadsOutThePlacesUnderTheMouse) {
    AlmanacWindow window(settings, prompt);
    ASSERT_NO_FATAL_FAILURE(ComputeMidsummerInNewYork(window));
    DayViewWindow day(*window.Request(), *window.CurrentDay(), prompt);
    day.setAttribute(Qt::WA_DeleteOnClose, false);
    day.resize(1000, 700);
    day.show();
    QTest::qWait(20);
    DayPictureWidget* picture = day.Picture();
    const DayPictureLayout layout = LayOutDayPicture(picture->width(), picture->height(), 24);
    // The Sun's transit in New York on the longest day: 12:57 EDT at 72.6° (90 − 40.72 + 23.44).
    const QPoint point(static_cast<int>(std::lround(layout.X(12 + 57.0 / 60))), picture->height() / 2);
    QTest::mouseMove(picture, point);
    QMouseEvent move(QEvent::MouseMove, QPointF(point), picture->mapToGlobal(QPointF(point)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &move);
    const std::string readout = day.ReadoutText().toStdString();
    EXPECT_EQ(readout.substr(0, 4), "12:5") << readout;
    EXPECT_NE(readout.find("Sun 72."), std::string::npos) << readout;
    EXPECT_NE(readout.find("Moon "), std::string::npos);
}

}  // namespace
}  // namespace quorva

namespace quorva {
namespace {

TEST_F(AlmanacWindowTest, F6OpensAnotherAlmanacWindowEachTime) {
    MainWindow main(settings, prompt);
    QAction* action = main.CommandAction(kAlmanacCommand);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text().toStdString(), "&Almanac...");
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::Key_F6));
    main.Command(kAlmanacCommand);
    main.Command(kAlmanacCommand);
    // findChildren sees only objects owned by the main window, so this also shows that it owns
    // both almanac windows and will destroy them.
    const QList<AlmanacWindow*> windows = main.findChildren<AlmanacWindow*>();
    ASSERT_EQ(windows.size(), 2);
    for (AlmanacWindow* window : windows) {
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->isModal());
    }
    // Each computes the month it opens with: the current one, from its first day to its last.
    const QDate today = QDate::currentDate();
    // Nothing here calls Compute: the windows start by themselves. The wait therefore also goes on
    // while there are no rows, in case the computation has not begun.
    for (AlmanacWindow* window : windows) {
        QElapsedTimer clock;
        clock.start();
        while ((window->Computing() || window->Model().rowCount() == 0) && clock.elapsed() < 30000) QTest::qWait(5);
        EXPECT_EQ(window->Model().rowCount(), today.daysInMonth());
        EXPECT_EQ(window->Model().Rows().front().cells.front(),
                  QDate(today.year(), today.month(), 1).toString(Qt::ISODate).toStdString());
    }
}

}  // namespace
}  // namespace quorva

namespace quorva {
namespace {

TEST_F(AlmanacWindowTest, ANewRequestReplacesTheRunningOneAndClosingStopsIt) {
    AlmanacWindow window(settings, prompt);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    AlmanacEntry entry = EntryOf(kPlaces[0]);
    entry.from = "2020-01-01";
    entry.to = "2029-12-31";
    window.SetEntry(entry);
    ASSERT_TRUE(window.Compute());
    QTest::qWait(30);
    entry.from = "2024-03-01";
    entry.to = "2024-03-05";
    window.SetEntry(entry);
    ASSERT_TRUE(window.Compute());
    WaitForRows(window);
    // Only the second request's days: nothing of the ten years arrives late.
    QTest::qWait(100);
    ASSERT_EQ(window.Model().rowCount(), 5);
    EXPECT_EQ(window.Model().Rows().front().cells.front(), "2024-03-01");

    entry.from = "2020-01-01";
    entry.to = "2029-12-31";
    window.SetEntry(entry);
    ASSERT_TRUE(window.Compute());
    QTest::qWait(30);
    QElapsedTimer closing;
    closing.start();
    window.close();
    EXPECT_FALSE(window.Computing());
    // The running day is finished, not the ten years: well under a second, however busy the
    // machine; and the rows stop short of the ten years.
    EXPECT_LT(closing.elapsed(), 1000);
    const int rows = window.Model().rowCount();
    EXPECT_LT(rows, 3653);
    QTest::qWait(100);
    EXPECT_EQ(window.Model().rowCount(), rows);
}

}  // namespace
}  // namespace quorva

namespace quorva {
namespace {

// Each window opens within the free area of its screen (the test's offscreen one is smaller than
// the day view's and the Moon calendar's own sizes).
TEST_F(AlmanacWindowTest, TheWindowsOpenWithinTheScreen) {
    AlmanacWindow window(settings, prompt);
    ASSERT_NO_FATAL_FAILURE(ComputeMidsummerInNewYork(window));
    DayViewWindow day(*window.Request(), *window.CurrentDay(), prompt);
    day.setAttribute(Qt::WA_DeleteOnClose, false);
    MoonCalendarWindow moons(*window.Request(), 2024, 6, prompt, nullptr, 1);
    moons.setAttribute(Qt::WA_DeleteOnClose, false);
    const QSize free = QGuiApplication::primaryScreen()->availableGeometry().size();
    for (QWidget* shown : std::initializer_list<QWidget*>{&window, &day, &moons}) {
        SCOPED_TRACE(shown->windowTitle().toStdString());
        shown->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
        EXPECT_LE(shown->width(), free.width());
        EXPECT_LE(shown->height(), free.height());
        EXPECT_GE(shown->width(), shown->minimumSizeHint().width());
    }
}

TEST_F(AlmanacWindowTest, TheDayViewAndTheMoonCalendarSaveTheirPictures) {
    AlmanacWindow window(settings, prompt);
    ASSERT_NO_FATAL_FAILURE(ComputeMidsummerInNewYork(window));
    test::TempDir dir("sky-picture-saves");
    DayViewWindow day(*window.Request(), *window.CurrentDay(), prompt);
    day.setAttribute(Qt::WA_DeleteOnClose, false);
    prompt.QueueFile(dir.File("day.svg"));
    day.SavePicture();
    EXPECT_NE(test::ReadBytes(dir.File("day.svg")).find("<svg"), std::string::npos);
    MoonCalendarWindow moons(*window.Request(), 2024, 6, prompt, nullptr, 1);
    moons.setAttribute(Qt::WA_DeleteOnClose, false);
    prompt.QueueFile(dir.File("moons.png"));
    moons.SavePicture();
    EXPECT_EQ(test::ReadBytes(dir.File("moons.png")).substr(1, 3), "PNG");
    // A type the pictures are not saved as: told, nothing written.
    prompt.QueueFile(dir.File("moons.bmp"));
    moons.SavePicture();
    ASSERT_EQ(prompt.Boxes().size(), 1u);
    EXPECT_EQ(prompt.Boxes()[0].owner, Owner::MoonCalendar);
    EXPECT_EQ(prompt.Boxes()[0].text, "The picture is saved as .png, .svg or .pdf.");
    EXPECT_FALSE(std::filesystem::exists(dir.File("moons.bmp")));
}

}  // namespace
}  // namespace quorva
