// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainWindow.h"
#include "files/LocaleFileSave.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QTimer>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "results/RiseSetReport.h"
#include "results/qt/ResultsView.h"
#include "results/qt/RiseSetDialog.h"
#include "settings/AppSettings.h"
#include "settings/SettingsFile.h"
#include "support/ScriptedPrompt.h"
#include "support/TestEnvironment.h"
#include "support/TextFiles.h"

namespace quorva {
namespace {

// Right edges of the eight cells in column units; the gap after cell 3 is 5 units, the next 7.
constexpr int kRightUnits[8] = {4, 10, 16, 21, 28, 34, 40, 46};

using test::RecordedBox;
using test::ScriptedPrompt;

bool InkIn(const QImage& image, int x0, int x1, int y0, int y1) {
    for (int y = std::max(y0, 0); y < std::min(y1, image.height()); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, image.width()); ++x)
            if (qGray(image.pixel(x, y)) < 160) return true;
    return false;
}

class MainWindowTest : public testing::Test {
protected:
    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        window_ = std::make_unique<MainWindow>(settings_, prompt_);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }

    ResultsView& View() { return *window_->View(); }
    QImage RenderTable() { return View().viewport()->grab().toImage(); }
    // (client height + 1) / lineHeight − 1 of the view as it first appeared.
    int ExpectedPageLines() {
        const int line = View().Measures().lineHeight;
        return (View().viewport()->height() + 1) / line - 1;
    }

    AppSettings settings_;
    ScriptedPrompt prompt_;
    std::unique_ptr<MainWindow> window_;
};

const RecordedBox kNothingToPlot{Owner::MainWindow, "There is nothing to plot! Execute a 'Run' and retry.",
                                 "QUORVA ERROR: NO DATA AVAILABLE! ", Buttons::Ok, Icon::Exclamation};
const RecordedBox kSaveQuestion{Owner::MainWindow, "Do you want to save?", "Data have changed!",
                                Buttons::YesNoCancel, Icon::Question};

std::vector<QString> ActionTexts(const QList<QAction*>& actions) {
    std::vector<QString> texts;
    for (const QAction* action : actions) texts.push_back(action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

TEST_F(MainWindowTest, MenuBarHasTheCommandsInOrderWithTheirMnemonics) {
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Quorva 2.2"));
    const QList<QAction*> bar = window_->menuBar()->actions();
    EXPECT_EQ(ActionTexts(bar), (std::vector<QString>{"&File", "&Control Data", "&Run", "Moo&nrise", "R&eset",
                                                      "&Graph", "&View", "&Help"}));
    ASSERT_EQ(bar.size(), 8);
    EXPECT_EQ(ActionTexts(bar[0]->menu()->actions()),
              (std::vector<QString>{"&New", "Save&As", "-", "&Print", "-", "E&xit"}));
    EXPECT_EQ(ActionTexts(bar[1]->menu()->actions()),
              (std::vector<QString>{"&Observer Position Data...", "&Time of Day Data", "&Precise sky",
                                    QStringLiteral("&Ephemeris file\u2026"),
                                    QStringLiteral("P&lace\u2026"), "&Save position as default", "&Almanac...", "-",
                                    "Start on to&day", "&Night mode"}));
    EXPECT_EQ(ActionTexts(bar[7]->menu()->actions()),
              (std::vector<QString>{"&Index", "&Help on Help", "-", "&About Quorva..."}));
    for (int i = 2; i <= 6; ++i) EXPECT_EQ(bar[i]->menu(), nullptr) << i;  // items of the bar itself

    struct Entry { QAction* action; int id; };
    const QList<QAction*> file = bar[0]->menu()->actions(), control = bar[1]->menu()->actions();
    const QList<QAction*> help = bar[7]->menu()->actions();
    for (const Entry& entry : {Entry{file[0], 101}, Entry{file[1], 104}, Entry{file[3], 106}, Entry{file[5], 105},
                               Entry{control[0], 201}, Entry{control[1], 202}, Entry{control[2], 203},
                               Entry{control[3], 208}, Entry{control[4], 204}, Entry{control[5], 205}, Entry{control[8], 207},
                               Entry{bar[2], 401},
                               Entry{bar[3], 610}, Entry{bar[4], 701}, Entry{bar[5], 901}, Entry{bar[6], 903},
                               Entry{help[0], 510}, Entry{help[1], 516}, Entry{help[3], 504}}) {
        EXPECT_EQ(window_->CommandAction(entry.id), entry.action) << entry.id;
    }
    EXPECT_EQ(window_->CommandAction(kSaveCommand), nullptr);  // Save has no menu entry

    // The keys that the help lists, shown beside the menu entries.
    struct Keys { int id; QList<QKeySequence> keys; };
    for (const Keys& entry : {Keys{kNewCommand, {QKeySequence(QStringLiteral("Ctrl+N"))}},
                              Keys{kSaveAsCommand, {QKeySequence(QStringLiteral("Ctrl+Shift+S"))}},
                              Keys{kPrintCommand, {QKeySequence(QStringLiteral("Ctrl+P"))}},
                              Keys{kExitCommand, {QKeySequence(QStringLiteral("Ctrl+Q"))}},
                              Keys{kHelpIndexCommand, {QKeySequence(QStringLiteral("F1"))}},
                              Keys{kNightModeCommand, {QKeySequence(QStringLiteral("Ctrl+Shift+N"))}},
                              Keys{kRunCommand, {QKeySequence(QStringLiteral("F5")), QKeySequence(QStringLiteral("Ctrl+R"))}}}) {
        const QAction* action = window_->CommandAction(entry.id);
        ASSERT_NE(action, nullptr) << entry.id;
        EXPECT_EQ(action->shortcuts(), entry.keys) << entry.id;
        EXPECT_TRUE(action->isShortcutVisibleInContextMenu()) << entry.id;
    }
}

// The four times of the report opened by Moonrise, read from the dialog before it is closed.
std::vector<QString> ReportTimes(MainWindow& window) {
    std::vector<QString> times;
    QTimer::singleShot(0, [&times] {
        auto* dialog = qobject_cast<RiseSetDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        for (int id : {kMoonRiseTimeId, kMoonSetTimeId, kSunRiseTimeId, kSunSetTimeId})
            times.push_back(dialog->Field(id)->text());
        dialog->reject();
    });
    window.Command(kMoonriseCommand);
    return times;
}

TEST_F(MainWindowTest, PreciseSkyIsOffAtStartAndSwitchesRunMoonriseAndTheTitle) {
    QAction* precise = window_->CommandAction(kPreciseSkyCommand);
    ASSERT_NE(precise, nullptr);
    EXPECT_TRUE(precise->isCheckable());
    EXPECT_FALSE(precise->isChecked());
    EXPECT_EQ(window_->Model(), nullptr);

    window_->Command(kRunCommand);
    const std::vector<TableRow> builtIn = window_->Table().Rows();
    // The default observer and date; the built-in search truncates its fitted roots.
    EXPECT_EQ(ReportTimes(*window_), (std::vector<QString>{"1738", "0316", "0505", "1912"}));

    precise->trigger();
    EXPECT_TRUE(precise->isChecked());
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Quorva 2.2 - Precise sky"));
    // The table shown was run again with the precise model at once.
    const auto differingRows = [&](const std::vector<TableRow>& rows) {
        int count = 0;
        for (std::size_t i = 0; i < std::min(rows.size(), builtIn.size()); ++i) count += rows[i].cells != builtIn[i].cells;
        return count;
    };
    EXPECT_TRUE(settings_.runState.tableComputed);
    EXPECT_EQ(window_->Table().Rows().size(), builtIn.size());
    EXPECT_GT(differingRows(window_->Table().Rows()), 0);
    // Compare with: astronomy-engine 2.1.19 (npm), SearchRiseSet: 17:39:21, 03:15:03, 05:00:41 and
    // 19:17:03 MST for the same day.
    EXPECT_EQ(ReportTimes(*window_), (std::vector<QString>{"1739", "0315", "0501", "1917"}));
    window_->Command(kRunCommand);
    const std::vector<TableRow> precise1 = window_->Table().Rows();
    ASSERT_EQ(precise1.size(), builtIn.size());  // the same layout
    int differing = 0;
    for (std::size_t i = 0; i < builtIn.size(); ++i) differing += precise1[i].cells != builtIn[i].cells;
    EXPECT_GT(differing, 0);

    precise->trigger();
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Quorva 2.2"));
    EXPECT_EQ(differingRows(window_->Table().Rows()), 0);
    window_->Command(kRunCommand);
    EXPECT_EQ(window_->Table().Rows().size(), builtIn.size());
    for (std::size_t i = 0; i < builtIn.size(); ++i) EXPECT_EQ(window_->Table().Rows()[i].cells, builtIn[i].cells) << i;
    EXPECT_EQ(ReportTimes(*window_), (std::vector<QString>{"1738", "0316", "0505", "1912"}));
}

TEST_F(MainWindowTest, ThePreciseSkyKeepsTimeByThePlacesZoneName) {
    // New York in July, chosen by name: standard offset -5 for the built-in engine, the zone's
    // -4 of daylight saving for the precise sky.
    settings_.observer.latitude = 40.72f;
    settings_.observer.longitude = -74;
    settings_.observer.timeZone = -5;
    settings_.observer.zoneName = "America/New_York";
    settings_.timeOfDay.year = 2024;
    settings_.timeOfDay.month = 7;
    settings_.timeOfDay.day = 1;
    const auto firstGlobalTime = [&] {
        for (const TableRow& row : window_->Table().Rows())
            if (row.cells[0] == "    600") return row.cells[1];
        return std::string("no 06:00 row");
    };
    window_->Command(kRunCommand);
    EXPECT_EQ(firstGlobalTime(), "   1100");
    window_->CommandAction(kPreciseSkyCommand)->trigger();
    EXPECT_EQ(firstGlobalTime(), "   1000");
    // The rise and set report keeps the same clock (the command line's precise riseset for
    // America/New_York gives these times).
    EXPECT_EQ(ReportTimes(*window_), (std::vector<QString>{"0144", "1630", "0529", "2031"}));
    EXPECT_EQ(settings_.observer.timeZone, -5) << "the stored zone stays the standard one";

    // The day the clocks go back: its moonset at 00:51 EDT, before the change, is the day's, on the
    // clock then shown. Compare with: astronomy-engine 2.1.19 (npm), SearchRiseSet: 00:51:14 EDT.
    settings_.timeOfDay.year = 2027;
    settings_.timeOfDay.month = 11;
    settings_.timeOfDay.day = 7;
    settings_.runState.riseSetStale = true;
    EXPECT_EQ(ReportTimes(*window_).at(1), "0051");
}

TEST_F(MainWindowTest, WindowIsPlacedFromTheScreenSize) {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // Hand values of Trunc(50 sx), Trunc(50 sy), Trunc(490 sx), Trunc(400 sy) for the usual test screens.
    struct Case { int width, height; QRect window; };
    bool known = false;
    for (const Case& c : {Case{800, 800, {62, 83, 612, 666}}, Case{800, 600, {62, 62, 612, 500}}, Case{640, 480, {50, 50, 490, 400}},
                          Case{1024, 768, {80, 80, 784, 640}}, Case{1920, 1080, {150, 112, 1470, 900}}}) {
        if (screen != QSize(c.width, c.height)) continue;
        known = true;
        EXPECT_EQ(window_->geometry(), c.window);
        EXPECT_FLOAT_EQ(window_->WindowMeasures().screenScaleX, static_cast<float>(c.width) / 640.0f);
    }
    if (!known) GTEST_SKIP() << "no hand values for a screen of " << screen.width() << "x" << screen.height();
}

TEST_F(MainWindowTest, RunDrawsTheTableInTheColumns) {
    // The test screen may be narrower than the table drawn in the system's fixed font.
    const int tableWidth =
        View().Measures().leftMargin + CellRightEdge(View().Measures().columnUnit, 8) + View().Measures().columnUnit;
    if (View().viewport()->width() < tableWidth) {
        window_->resize(window_->width() + tableWidth - View().viewport()->width(), window_->height());
        QApplication::processEvents();
    }
    window_->Command(kRunCommand);
    // Defaults: 6 to 20 in steps of 60 minutes, 15 steps; three headings and a closing line.
    EXPECT_EQ(window_->Table().lineCount, 19);
    EXPECT_TRUE(settings_.runState.tableComputed);
    const QImage image = RenderTable();
    std::vector<int> expectedLines;
    for (int line = 1; line <= 19; ++line) expectedLines.push_back(line);
    EXPECT_EQ(View().LastPaintedLines(), expectedLines);

    // The first heading line: each text ends at its column edge, blanks between them.
    const int unit = View().Measures().columnUnit, line = View().Measures().lineHeight;
    const QFontMetrics metrics(View().TableFont());
    const char* const headings[8] = {"Local", "Global", "Lunar", "Lunar", "Lunar", "Solar", "Solar", "Observ."};
    int previousRight = 0;
    for (int cell = 1; cell <= 8; ++cell) {
        SCOPED_TRACE(headings[cell - 1]);
        const int right = View().Measures().leftMargin + unit * kRightUnits[cell - 1];
        const int width = metrics.horizontalAdvance(QString::fromLatin1(headings[cell - 1]));
        EXPECT_TRUE(InkIn(image, right - width, right - width / 2, 0, line));
        EXPECT_TRUE(InkIn(image, right - width / 2, right, 0, line));
        EXPECT_FALSE(InkIn(image, previousRight + 2, right - width - 2, 0, line));
        previousRight = right;
    }
    // Line 3 is blank, line 4 holds the first data row, line 19 the closing blank row.
    EXPECT_FALSE(InkIn(image, 0, image.width(), 2 * line + 1, 3 * line - 1));
    EXPECT_TRUE(InkIn(image, 0, image.width(), 3 * line, 4 * line));
    EXPECT_FALSE(InkIn(image, 0, image.width(), 18 * line + 1, image.height()));
}

TEST_F(MainWindowTest, KeysScrollALongRunFromWhereTheRunLeftIt) {
    settings_.timeOfDay.incrementMinutes = 15;  // 57 steps: 3 + 57 + 3 × 4 repeated headings + 1 = 73 lines
    window_->Command(kRunCommand);
    ASSERT_EQ(window_->Table().lineCount, 73);
    const int page = ExpectedPageLines();
    ASSERT_EQ(View().Page().lines, page);
    ASSERT_LT(page, 60);
    EXPECT_EQ(View().Position(), (ScrollPosition{0, 73 - page - 1}));  // the end of the table in view

    struct Step { Qt::Key key; ScrollPosition expected; };
    const Step steps[] = {
        {Qt::Key_Home, {0, 0}},
        {Qt::Key_Down, {0, 1}},
        {Qt::Key_PageDown, {0, 1 + page}},
        {Qt::Key_Up, {0, page}},
        {Qt::Key_PageUp, {0, 0}},
        {Qt::Key_Right, {5, 0}},
        {Qt::Key_Right, {10, 0}},
        {Qt::Key_Left, {5, 0}},
        {Qt::Key_End, {0, 73 - page - 2}},
    };
    for (const Step& step : steps) {
        QTest::keyClick(&View(), step.key);
        EXPECT_EQ(View().Position(), step.expected) << QKeySequence(step.key).toString().toStdString();
    }
    // The last data rows are what the view draws now.
    RenderTable();
    ASSERT_FALSE(View().LastPaintedLines().empty());
    EXPECT_EQ(View().LastPaintedLines().back(), 73);
}

TEST_F(MainWindowTest, ResizingAfterTheFirstShowKeepsThePageSteps) {
    settings_.timeOfDay.incrementMinutes = 10;
    window_->Command(kRunCommand);
    const int page = View().Page().lines;
    window_->resize(window_->width() + 100, window_->height() + 300);
    QApplication::processEvents();
    EXPECT_EQ(View().Page().lines, page);
    QTest::keyClick(&View(), Qt::Key_Home);
    QTest::keyClick(&View(), Qt::Key_PageDown);
    EXPECT_EQ(View().Position().line, page);
}

TEST_F(MainWindowTest, ResetAndNewLeaveNoRows) {
    for (int command : {kResetCommand, kNewCommand}) {
        SCOPED_TRACE(command);
        settings_.timeOfDay.incrementMinutes = 15;
        window_->Command(kRunCommand);
        ASSERT_GT(window_->Table().Rows().size(), 0u);
        prompt_.Clear();
        window_->Command(command);
        EXPECT_TRUE(window_->Table().Rows().empty());
        EXPECT_EQ(window_->Table().lineCount, 0);
        EXPECT_FALSE(window_->Table().dataChanged);
        EXPECT_FALSE(settings_.runState.tableComputed);
        EXPECT_EQ(View().Position(), (ScrollPosition{0, 0}));
        const QImage image = RenderTable();
        EXPECT_TRUE(View().LastPaintedLines().empty());
        EXPECT_FALSE(InkIn(image, 0, image.width(), 0, image.height()));
        // Nothing to plot again, and nothing to save: no box when closing.
        window_->Command(kGraphCommand);
        EXPECT_EQ(prompt_.Boxes(), (std::vector<RecordedBox>{kNothingToPlot}));
        EXPECT_TRUE(prompt_.AllAnswersUsed());
    }
    EXPECT_TRUE(window_->close());
    EXPECT_EQ(prompt_.Boxes().size(), 1u);
}

TEST_F(MainWindowTest, GraphRefusesBeforeARunAndIsQuietAfterIt) {
    window_->Command(kGraphCommand);
    EXPECT_EQ(prompt_.Boxes(), (std::vector<RecordedBox>{kNothingToPlot}));
    // Through the menu entry as well.
    prompt_.Clear();
    window_->CommandAction(kGraphCommand)->trigger();
    EXPECT_EQ(prompt_.Boxes(), (std::vector<RecordedBox>{kNothingToPlot}));

    window_->Command(kRunCommand);
    prompt_.Clear();
    window_->Command(kGraphCommand);
    window_->Command(kViewCommand);
    EXPECT_TRUE(prompt_.Boxes().empty());
    EXPECT_TRUE(window_->Table().dataChanged);  // none of them touched the table
}

TEST_F(MainWindowTest, PrintWithoutAPrinterSaysSoAndLeavesTheTable) {
    qputenv("CUPS_SERVER", "127.0.0.1:1");  // no server listens there: nothing can be printed
    window_->Command(kRunCommand);
    prompt_.Clear();
    prompt_.QueueAnswer(Answer::No);
    window_->CommandAction(kPrintCommand)->trigger();
    qunsetenv("CUPS_SERVER");
    ASSERT_EQ(prompt_.Boxes().size(), 1u);
    EXPECT_EQ(prompt_.Boxes()[0].caption, "Not printed");
    EXPECT_TRUE(window_->Table().dataChanged);
}

TEST_F(MainWindowTest, ExitWithUnsavedResultsAsksAndCancelKeepsTheWindowOpen) {
    window_->Command(kRunCommand);
    prompt_.Clear();
    prompt_.QueueAnswer(Answer::Cancel);
    window_->Command(kExitCommand);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(prompt_.Boxes(), (std::vector<RecordedBox>{kSaveQuestion}));
    EXPECT_EQ(window_->Table().Rows().size(), 19u);

    // Closing the window asks the same; No discards and closes.
    prompt_.Clear();
    prompt_.QueueAnswer(Answer::No);
    EXPECT_TRUE(window_->close());
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(prompt_.Boxes(), (std::vector<RecordedBox>{kSaveQuestion}));
    EXPECT_TRUE(prompt_.AllAnswersUsed());
}

// Save As and the save offer on closing suggest a name of the run's date, and of the place when
// one was chosen by name; the type list stays every file.
TEST_F(MainWindowTest, SavingTheResultsSuggestsANameOfTheDateAndPlace) {
    window_->Command(kRunCommand);
    prompt_.Clear();
    prompt_.QueueFile(std::nullopt);
    window_->Command(kSaveAsCommand);
    ASSERT_EQ(prompt_.FileRequests().size(), 1u);
    EXPECT_EQ(prompt_.FileRequests().back().suggestedName, "results-1994-06-21.txt");
    EXPECT_TRUE(prompt_.FileRequests().back().filters.empty());

    Place sydney;
    sydney.name = "Sydney, Nova Scotia";
    settings_.observer.place = sydney;
    settings_.timeOfDay.year = 2027;
    settings_.timeOfDay.month = 1;
    settings_.timeOfDay.day = 5;
    prompt_.QueueFile(std::nullopt);
    window_->Command(kSaveAsCommand);
    EXPECT_EQ(prompt_.FileRequests().back().suggestedName, "results-Sydney-Nova-Scotia-2027-01-05.txt");
    prompt_.QueueAnswer(Answer::Yes);
    prompt_.QueueFile(std::nullopt);
    EXPECT_FALSE(window_->close());
    ASSERT_EQ(prompt_.FileRequests().size(), 3u);
    EXPECT_EQ(prompt_.FileRequests().back().suggestedName, "results-Sydney-Nova-Scotia-2027-01-05.txt");
    EXPECT_TRUE(prompt_.AllAnswersUsed());
}

TEST_F(MainWindowTest, ExitAfterSavingTheResultsWritesTheFileAndCloses) {
    window_->Command(kRunCommand);
    prompt_.Clear();
    const QString path = QDir::temp().filePath(QStringLiteral("quorva-main-window-%1.txt").arg(QCoreApplication::applicationPid()));
    QFile::remove(path);
    prompt_.QueueAnswer(Answer::Yes);
    prompt_.QueueFile(path.toStdString());
    window_->Command(kExitCommand);
    EXPECT_FALSE(window_->isVisible());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Banner (69 characters, LF LF CR LF), then 19 lines of 70 characters and CR LF.
    EXPECT_EQ(file.size(), 69 + 4 + 19 * 72);
    file.close();
    QFile::remove(path);
    EXPECT_TRUE(prompt_.AllAnswersUsed());
}

TEST_F(MainWindowTest, TheStartupPhaseHidesTheTableUntilItsFirstTick) {
    // A fresh window is in the phase until timer 1 ticks.
    EXPECT_TRUE(window_->Startup().Running());
    window_->StartStartupTimer();
    EXPECT_TRUE(window_->StartupTimerActive());
    window_->Table().AppendRow(1, {"  Local", " Global", "", "", "", "", "", ""});
    window_->Table().lineCount = 1;
    QImage image = RenderTable();
    EXPECT_FALSE(InkIn(image, 0, image.width(), 0, image.height()));

    // Without a picture the first tick ends the phase with a Reset.
    window_->StartupTick();
    EXPECT_FALSE(window_->Startup().Running());
    EXPECT_FALSE(window_->StartupTimerActive());
    EXPECT_TRUE(window_->Table().Rows().empty());
    EXPECT_TRUE(View().TableShown());
}

TEST_F(MainWindowTest, ARunEndsTheStartupPhaseAtOnce) {
    window_->StartStartupTimer();
    window_->Command(kRunCommand);
    EXPECT_FALSE(window_->StartupTimerActive());
    EXPECT_FALSE(window_->Startup().Running());
    RenderTable();
    EXPECT_EQ(View().LastPaintedLines().size(), 19u);
    // A tick that was already queued does not undo the run.
    window_->StartupTick();
    EXPECT_EQ(window_->Table().Rows().size(), 19u);
}

TEST_F(MainWindowTest, TheTimerItselfEndsThePhase) {
    window_->StartStartupTimer();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window_->StartupTimerActive(); }, 3000));
    EXPECT_FALSE(window_->Startup().Running());
}

TEST_F(MainWindowTest, HelpCommandsOpenTheirPages) {
    window_->Command(kHelpIndexCommand);
    HelpWindow* help = window_->Help();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->Browser()->source().toString().endsWith(QStringLiteral("index.html")));
    EXPECT_TRUE(help->Browser()->toPlainText().contains(QStringLiteral("Observer Position Data")));
    window_->Command(kHelpOnHelpCommand);
    EXPECT_EQ(window_->Help(), help);  // one help window, reused
    EXPECT_TRUE(help->Browser()->source().toString().endsWith(QStringLiteral("helponhelp.html")));
    EXPECT_TRUE(help->BackAction()->isEnabled());
    help->BackAction()->trigger();
    EXPECT_TRUE(help->Browser()->source().toString().endsWith(QStringLiteral("index.html")));
    help->close();
}

TEST_F(MainWindowTest, ShortcutsReachTheirCommands) {
    QTest::keyClick(window_.get(), Qt::Key_F5);
    EXPECT_TRUE(settings_.runState.tableComputed);
    EXPECT_EQ(window_->Table().lineCount, 19);
    QTest::keyClick(window_.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(window_->Table().Rows().empty());
    QTest::keyClick(window_.get(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(window_->Table().lineCount, 19);
    // Save As under both of its keys; the dialog is cancelled.
    for (const QKeyCombination keys : {Qt::CTRL | Qt::SHIFT | Qt::Key_S, Qt::CTRL | Qt::Key_S}) {
        SCOPED_TRACE(QKeySequence(keys).toString().toStdString());
        prompt_.Clear();
        prompt_.QueueFile(std::nullopt);
        QTest::keyClick(window_.get(), keys.key(), keys.keyboardModifiers());
        EXPECT_EQ(prompt_.FileChoices(), 1);
        EXPECT_TRUE(prompt_.AllAnswersUsed());
    }
    QTest::keyClick(window_.get(), Qt::Key_F1);
    ASSERT_NE(window_->Help(), nullptr);
    EXPECT_TRUE(window_->Help()->isVisible());
    window_->Help()->close();
    // The table keeps the keyboard focus for scrolling.
    window_->activateWindow();
    EXPECT_EQ(QApplication::focusWidget(), window_->View());
}

TEST_F(MainWindowTest, ScreenshotAfterADefaultRun) {
    const QByteArray directory = qgetenv("QUORVA_SCREENSHOT_DIR");
    if (directory.isEmpty()) GTEST_SKIP() << "QUORVA_SCREENSHOT_DIR not set";
    window_->Command(kRunCommand);
    QApplication::processEvents();
    const QString path = QDir(QString::fromLocal8Bit(directory)).filePath(QStringLiteral("main-window.png"));
    EXPECT_TRUE(window_->grab().save(path));
}

TEST_F(MainWindowTest, SavePositionAsDefaultWritesTheSettingsFileAfterAsking) {
    test::TempDir dir("main-save-position");
    ASSERT_TRUE(dir.Made());
    const test::ScopedEnvironment config("XDG_CONFIG_HOME", dir.Path().c_str());
    const std::filesystem::path file = dir.Path() / "quorva" / "MYLOCALE.INI";
    window_->CommandAction(kSavePositionCommand)->trigger();
    ASSERT_EQ(prompt_.Captions(), std::vector<std::string>{kSavedPositionCaption});
    prompt_.Clear();
    EXPECT_EQ(test::ReadBytes(file),
              "[Quorva]\nLongdeg=106\nLongmin=47\nLatdeg=32\nLatmin=19\nLongew=W\nLatns=N\ntimzon=-7\n");
    // Once it is there, only Yes replaces it.
    test::WriteBytes(file, "kept");
    prompt_.QueueAnswer(Answer::No);
    window_->CommandAction(kSavePositionCommand)->trigger();
    ASSERT_EQ(prompt_.Captions(), std::vector<std::string>{"* File Already Exists! *"});
    EXPECT_EQ(test::ReadBytes(file), "kept");
}

// The status line names the date and the clock, and the place once one is chosen by name; Start
// on today is kept in the settings file the next start reads, and toggles back.
TEST_F(MainWindowTest, TheStatusLineFollowsTheSettingsAndStartOnTodayIsSaved) {
    test::EmptyConfig config("start-on-today");
    ASSERT_TRUE(config.Made());
    EXPECT_EQ(window_->StatusLine().toStdString(), "1994-06-21 · local standard time, UTC-07:00");
    EXPECT_TRUE(window_->statusBar()->isVisible());
    Place dallas;
    dallas.name = "Dallas";
    dallas.state = "Texas";
    dallas.country = "United States of America";
    settings_.observer.place = dallas;
    settings_.observer.zoneName = "America/Chicago";
    settings_.observer.timeZone = -6;
    settings_.timeOfDay.year = 2024;
    settings_.timeOfDay.month = 4;
    settings_.timeOfDay.day = 8;
    window_->CommandAction(kPreciseSkyCommand)->trigger();
    EXPECT_EQ(window_->StatusLine().toStdString(),
              "Dallas, Texas, United States of America · 2024-04-08 · local time in America/Chicago, UTC-05:00 "
              "(daylight saving time)");
    window_->CommandAction(kPreciseSkyCommand)->trigger();
    EXPECT_EQ(window_->StatusLine().toStdString(),
              "Dallas, Texas, United States of America · 2024-04-08 · local standard time, UTC-06:00");
    // A narrow window shows the line cut short in the middle, and all of it in its tooltip.
    window_->resize(360, window_->height());
    QTRY_VERIFY(window_->StatusLineShown() != window_->StatusLine());
    EXPECT_TRUE(window_->StatusLineShown().contains(QChar(0x2026))) << window_->StatusLineShown().toStdString();
    EXPECT_LE(window_->width(), 400);

    QAction* today = window_->CommandAction(kStartOnTodayCommand);
    ASSERT_NE(today, nullptr);
    EXPECT_TRUE(today->isCheckable());
    EXPECT_FALSE(today->isChecked());
    today->trigger();
    EXPECT_TRUE(ReadStartOnToday(LocaleFilePath()));
    today->trigger();
    EXPECT_FALSE(ReadStartOnToday(LocaleFilePath()));
    EXPECT_TRUE(prompt_.Boxes().empty());
}

}  // namespace
}  // namespace quorva
