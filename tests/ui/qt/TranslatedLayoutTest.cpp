// SPDX-License-Identifier: GPL-3.0-or-later
// The windows in each catalogue's language (German the longest, French and Spanish) at 1024×768
// and 1920×1080: every label, button and menu has at least the room its text asks for, and every
// dialog fits the small screen.
// The room is the widget's own size hint (its text's width in its own font), so the check holds
// whatever fonts are installed. With QUORVA_SCREENSHOT_DIR set the windows are also written
// there as pictures:
//   QUORVA_SCREENSHOT_DIR=/tmp/shots quorva_qt_tests --gtest_filter='*TranslatedLayout*'
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "almanac/qt/AlmanacWindow.h"
#include "almanac/qt/DayViewWindow.h"
#include "almanac/qt/MoonCalendarWindow.h"
#include "app/AboutDialog.h"
#include "app/MainWindow.h"
#include "chart/qt/ChartWindow.h"
#include "moonview/qt/MoonViewWindow.h"
#include "printing/qt/PrintLayoutDialogs.h"
#include "results/RiseSetReport.h"
#include "results/qt/RiseSetDialog.h"
#include "settings/AppSettings.h"
#include "settings/qt/ObserverDialog.h"
#include "settings/qt/PlaceDialog.h"
#include "settings/qt/TimeOfDayDialog.h"
#include "support/ScriptedPrompt.h"
#include "support/qt/InstalledLanguage.h"
#include "ui/qt/HelpWindow.h"

namespace quorva {
namespace {

// Builds a set of dialogs and windows in a translated interface, shows each one and compares its
// labels, buttons and menus with the room their texts ask for. The fixture installs one language
// before a test and removes it afterwards, and the suite runs once for each language listed at the
// end. Each window goes first through Show and then through ExpectNothingClipped, because the
// sizes are measured on a laid-out, exposed window. The settings and the scripted prompt belong to
// the fixture and are shared by the windows of one test.
const QSize kSmallScreen(1024, 768);

std::string Name(const QWidget& widget) {
    return (widget.metaObject()->className() + QStringLiteral(" ") + widget.objectName()).toStdString();
}

// A label's or a button's text cut off, or a widget outside its window.
void ExpectNothingClipped(QWidget& top, const std::string& window) {
    // In the window's own coordinates, starting at (0, 0), to match the mapTo below.
    const QRect inside = top.rect();
    for (QWidget* widget : top.findChildren<QWidget*>()) {
        // Explicitly hidden widgets, such as those on an unselected page, have no settled layout.
        // A child that is a window of its own has its own coordinates and needs its own call.
        if (!widget->isVisibleTo(&top) || widget->isWindow()) continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // A wrapping label trades width for height, so its hint is no lower bound; a picture
            // label has no text to cut off.
            if (label->wordWrap() || label->pixmap().isNull() == false) continue;
            text = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
        } else {
            continue;
        }
        if (text.isEmpty()) continue;
        const QSize wanted = widget->sizeHint();
        EXPECT_GE(widget->width(), wanted.width()) << window << ": " << Name(*widget) << " \"" << text.toStdString()
                                                   << "\" is " << widget->width() << " wide for " << wanted.width();
        EXPECT_GE(widget->height(), wanted.height()) << window << ": " << Name(*widget) << " \""
                                                     << text.toStdString() << "\"";
        // The position is carried up through all parents to the window. In a window 1024 wide, a
        // button 100 wide at x = 950 reaches 1049 and fails.
        const QRect where(widget->mapTo(&top, QPoint(0, 0)), widget->size());
        EXPECT_TRUE(inside.contains(where)) << window << ": \"" << text.toStdString() << "\" lies outside the window";
    }
    // menuWidget() is asked first because menuBar() creates an empty bar when the window has none.
    if (auto* main = qobject_cast<QMainWindow*>(&top); main && main->menuWidget()) {
        QMenuBar* bar = main->menuBar();
        for (QAction* action : bar->actions()) {
            if (!action->isVisible()) continue;
            EXPECT_TRUE(bar->rect().contains(bar->actionGeometry(action)))
                << window << ": the menu \"" << action->text().toStdString() << "\" is pushed off the menu bar";
            if (QMenu* menu = action->menu()) {
                // The menu is never opened; its hint already gives the width its longest entry
                // needs. The small screen is the limit in both size passes.
                EXPECT_LE(menu->sizeHint().width(), kSmallScreen.width())
                    << window << ": the menu \"" << action->text().toStdString() << "\" is wider than the screen";
            }
        }
    }
}

void Show(QWidget& window, const QString& picture) {
    window.show();
    // A failure here leaves only this function; the caller still goes on to its checks.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    if (!qEnvironmentVariableIsEmpty("QUORVA_SCREENSHOT_DIR")) {
        const QString path = QDir(qEnvironmentVariable("QUORVA_SCREENSHOT_DIR")).filePath(picture);
        // grab() renders the widget itself, so windows lying over it do not show. The directory
        // must already exist, since save() does not create it.
        EXPECT_TRUE(window.grab().save(path)) << path.toStdString();
    }
}

// A catalogue's locale, and the first menu's title in its language.
struct Language {
    const char* locale;
    const char* code;
    // Includes the & that marks the mnemonic, as the comparison is with the action's raw text.
    const char* fileMenu;
};

class TranslatedLayout : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override {
        // Otherwise closing one test's last window could ask the application to quit while later
        // tests still need its event loop.
        QApplication::setQuitOnLastWindowClosed(false);
        language_ = std::make_unique<test::InstalledLanguage>(QString::fromLatin1(GetParam().locale));
        // A failure here keeps the test body from running, so no layout is measured in the wrong
        // language.
        ASSERT_EQ(language_->Language().toStdString(), GetParam().code);
    }
    // The windows are locals of the test bodies, so they are gone before the language is removed.
    void TearDown() override { language_.reset(); }
    QString Picture(const QString& size, const QString& window) const {
        // For example "de-1024x768-main.png".
        return QStringLiteral("%1-%2-%3.png").arg(language_->Language(), size, window);
    }
    std::unique_ptr<test::InstalledLanguage> language_;
    AppSettings settings_;
    test::ScriptedPrompt prompt_;
};

TEST_P(TranslatedLayout, DialogsShowTheirWholeTextsAndFitTheSmallScreen) {
    // Factories instead of finished dialogs, so that each is built, shown and destroyed before the
    // next one.
    std::vector<std::pair<QString, std::function<std::unique_ptr<QWidget>()>>> dialogs = {
        {QStringLiteral("observer"), [&] { return std::make_unique<ObserverDialog>(settings_, prompt_); }},
        {QStringLiteral("time-of-day"), [&] { return std::make_unique<TimeOfDayDialog>(settings_, prompt_); }},
        {QStringLiteral("place"), [&] { return std::make_unique<PlaceDialog>(settings_, prompt_); }},
        {QStringLiteral("print-scaling"),
         [&] { return std::make_unique<PrintLayoutDialog>(PrintLayoutDialog::Kind::Scale, settings_, prompt_); }},
        {QStringLiteral("print-origin"),
         [&] { return std::make_unique<PrintLayoutDialog>(PrintLayoutDialog::Kind::Origin, settings_, prompt_); }},
        {QStringLiteral("about"), [] { return std::make_unique<AboutDialog>(); }},
        {QStringLiteral("rise-set"),
         [&]() -> std::unique_ptr<QWidget> {
             RiseSetResult result;
             const std::optional<RiseSetFields> fields = PrepareRiseSetReport(settings_, result, prompt_);
             // The null pointer ends the test at the ASSERT_TRUE in the loop below. Because of
             // this second kind of return value the lambda has to name its return type.
             if (!fields) return nullptr;
             return std::make_unique<RiseSetDialog>(*fields);
         }},
    };
    for (auto& [name, make] : dialogs) {
        SCOPED_TRACE(name.toStdString());
        std::unique_ptr<QWidget> dialog = make();
        ASSERT_TRUE(dialog);
        Show(*dialog, Picture(QStringLiteral("1024x768"), name));
        ExpectNothingClipped(*dialog, name.toStdString());
        // The frame counts too: contents 745 high under a 30-pixel title bar make 775 and do not
        // fit 768.
        EXPECT_LE(dialog->frameGeometry().width(), kSmallScreen.width());
        EXPECT_LE(dialog->frameGeometry().height(), kSmallScreen.height());
        EXPECT_NE(dialog->windowTitle(), QString()) << "untitled";
    }
}

TEST_P(TranslatedLayout, WindowsAtBothScreenSizes) {
    for (const QSize size : {kSmallScreen, QSize(1920, 1080)}) {
        const QString suffix = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        MainWindow main(settings_, prompt_);
        main.resize(size);
        Show(main, Picture(suffix, QStringLiteral("main")));
        ExpectNothingClipped(main, "main window");
        EXPECT_EQ(main.menuBar()->actions().first()->text().toStdString(), GetParam().fileMenu);

        // The chart and the Moon view open at their own fixed sizes, whatever the screen.
        main.Command(kRunCommand);
        main.Command(kGraphCommand);
        const QList<ChartWindow*> charts = main.findChildren<ChartWindow*>();
        // Must stop the test here, because front() needs a non-empty list.
        ASSERT_EQ(charts.size(), 1);
        Show(*charts.front(), Picture(suffix, QStringLiteral("chart")));
        ExpectNothingClipped(*charts.front(), "chart");
        main.Command(kViewCommand);
        ASSERT_TRUE(main.MoonView());
        Show(*main.MoonView(), Picture(suffix, QStringLiteral("moon-view")));
        ExpectNothingClipped(*main.MoonView(), "Moon view");
        prompt_.Clear();

        AlmanacWindow almanac(settings_, prompt_);
        // The window lives on the stack; with the attribute set, closing it would make Qt delete
        // it as well.
        almanac.setAttribute(Qt::WA_DeleteOnClose, false);
        almanac.resize(size);
        // New York, March 2024: the month of the change to daylight saving.
        almanac.SetEntry({{"40", "43", "N", "74", "0", "W", ""}, "America/New_York", "2024-03-01", "2024-03-31", "10", {}});
        almanac.show();
        // Compute() only starts the work. The loop after it keeps events running until Computing()
        // turns false, so the checks see the finished almanac.
        ASSERT_TRUE(almanac.Compute());
        while (almanac.Computing()) QTest::qWait(5);
        Show(almanac, Picture(suffix, QStringLiteral("almanac")));
        ExpectNothingClipped(almanac, "almanac");

        // Indexes count from 0: the 17th row, second column. The selection comes before
        // CurrentDay() is dereferenced for the day view.
        almanac.Table()->setCurrentIndex(almanac.Table()->model()->index(16, 1));
        DayViewWindow day(*almanac.Request(), *almanac.CurrentDay(), prompt_);
        day.setAttribute(Qt::WA_DeleteOnClose, false);
        day.resize(size);
        Show(day, Picture(suffix, QStringLiteral("day-view")));
        ExpectNothingClipped(day, "day view");

        MoonCalendarWindow moons(*almanac.Request(), 2024, 3, prompt_, nullptr, 1);
        moons.setAttribute(Qt::WA_DeleteOnClose, false);
        // Shown without a resize, so it is checked at its own size in both passes.
        Show(moons, Picture(suffix, QStringLiteral("moon-calendar")));
        ExpectNothingClipped(moons, "Moon calendar");

        HelpWindow help(FindHelpDirectory(QCoreApplication::applicationDirPath()));
        help.resize(size);
        help.ShowPage(HelpPage::Index);
        // The page must come from the language's own directory, for example "/de/index.html".
        EXPECT_TRUE(
            help.Browser()->source().toString().endsWith(QStringLiteral("/%1/index.html").arg(language_->Language())))
            << help.Browser()->source().toString().toStdString();
        Show(help, Picture(suffix, QStringLiteral("help")));
        ExpectNothingClipped(help, "help");
    }
}

// A new catalogue is covered once it has an entry here. The code ends the test's name, as in
// "Catalogues/TranslatedLayout.WindowsAtBothScreenSizes/de", so it must be unique and keep to
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Catalogues, TranslatedLayout,
                         ::testing::Values(Language{"de_DE", "de", "&Datei"}, Language{"fr_FR", "fr", "&Fichier"},
                                           Language{"es_ES", "es", "&Archivo"}),
                         [](const ::testing::TestParamInfo<Language>& param) { return std::string(param.param.code); });

}  // namespace
}  // namespace quorva
