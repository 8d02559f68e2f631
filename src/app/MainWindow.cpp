// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <memory>
#include <optional>

#include "clock/IanaZone.h"
#include "almanac/qt/AlmanacWindow.h"
#include "app/AboutDialog.h"
#include "eclipses/qt/EclipseWindow.h"
#include "chart/qt/ChartWindow.h"
#include "files/EphemerisSetting.h"
#include "files/LocaleFileSave.h"
#include "moonview/qt/MoonViewWindow.h"
#include "results/PositionRun.h"
#include "results/qt/ResultsPrinting.h"
#include "results/qt/ResultsView.h"
#include "results/qt/RiseSetDialog.h"
#include "settings/AppSettings.h"
#include "settings/ObserverChecks.h"
#include "settings/SettingsFile.h"
#include "ui/StatusLine.h"
#include "seams/UserPrompt.h"
#include "settings/qt/ObserverDialog.h"
#include "settings/qt/PlaceDialog.h"
#include "settings/qt/QtPrompt.h"
#include "settings/qt/TimeOfDayDialog.h"
#include "ui/qt/NightMode.h"
#include "eclipses/EclipsePicture.h"
#include "results/PreciseModel.h"

namespace quorva {

const char* const kNothingToPlotText =
    QUORVA_TEXT("Messages", "There is nothing to plot! Execute a 'Run' and retry.").english;
const char* const kNoDataCaption = QUORVA_TEXT("Messages", "QUORVA ERROR: NO DATA AVAILABLE! ").english;

namespace {

// With the precise sky, a place's zone by name keeps its offset of the settings' date for one
// computation, daylight saving included; the stored zone (its standard offset) to put back.
std::optional<float> TakeZoneOfTheDay(AppSettings& settings, bool precise) {
    const float stored = settings.observer.timeZone;
    if (!precise || settings.observer.zoneName.empty() || !KeepZoneOfTheDay(settings, settings.observer.zoneName))
        return std::nullopt;
    return stored;
}

MainWindowGeometry MeasureScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() : QSize(640, 480);
    return ComputeMainWindowGeometry(size.width(), size.height());
}

}  // namespace

MainWindow::MainWindow(AppSettings& settings, UserPrompt& prompt, QWidget* parent)
    : QMainWindow(parent), settings_(settings), prompt_(prompt), measures_(MeasureScreen()),
      helpDirectory_(FindHelpDirectory(QCoreApplication::applicationDirPath())),
      view_(new ResultsView(table_, this)), promptOwner_(prompt, Owner::MainWindow, this),
      precise_(std::make_unique<ephemeris::PreciseSky>()) {
    EnsureResources();
    setWindowTitle(QStringLiteral("Quorva " QUORVA_VERSION));
    setWindowIcon(QIcon(QStringLiteral(":/quorva/quorva.svg")));
    setAccessibleName(QStringLiteral("Quorva"));
    setCentralWidget(view_);
    BuildMenus();
    statusLine_ = new QLabel(this);
    statusLine_->setAccessibleName(tr("Place, date and clock"));
    // The line is cut short in the middle where the window is narrow, never the window widened.
    statusLine_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addWidget(statusLine_, 1);
    UpdateStatusLine();
    // The frame is the window manager's: the rectangle is the window's own area.
    setGeometry(measures_.x, measures_.y, measures_.width, measures_.height);
    view_->setFocus();

    view_->SetTableShown(!startup_.Running());
    startupTimer_.setInterval(kStartupTimerMs);
    connect(&startupTimer_, &QTimer::timeout, this, &MainWindow::StartupTick);

    graphics_.SetPictureSink(&pictureSink_);
}

MainWindow::~MainWindow() {
    // The secondary windows use the graphics server, a member: they go before it.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isWindow()) delete child;
    CloseGraphicsServer(settings_, graphics_);
}

QAction* MainWindow::AddCommand(QWidget* menu, int id, const QString& text, const QList<QKeySequence>& shortcuts) {
    QAction* action = new QAction(text, this);
    action->setData(id);
    if (!shortcuts.isEmpty()) {
        action->setShortcuts(shortcuts);
        // Menus shown outside a menu bar count as context menus, which hide shortcuts by default.
        action->setShortcutVisibleInContextMenu(true);
        action->setToolTip(QStringLiteral("%1 (%2)").arg(
            QString(text).remove(QLatin1Char('&')), shortcuts.front().toString(QKeySequence::NativeText)));
    }
    connect(action, &QAction::triggered, this, [this, id] { Command(id); });
    if (menu) menu->addAction(action);
    actions_[id] = action;
    return action;
}

void MainWindow::BuildMenus() {
    QMenuBar* bar = menuBar();
    // Run, Moonrise, Reset, Graph and View are commands on the bar itself, which global menu
    // bars drop: the bar stays in the window.
    bar->setNativeMenuBar(false);

    QMenu* file = bar->addMenu(tr("&File"));
    // The keys are spelled out: the standard keys for Save As and Quit are empty on desktops
    // without a platform theme.
    AddCommand(file, kNewCommand, tr("&New"), {QKeySequence(Qt::CTRL | Qt::Key_N)});
    AddCommand(file, kSaveAsCommand, tr("Save&As"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    file->addSeparator();
    AddCommand(file, kPrintCommand, tr("&Print"), {QKeySequence(Qt::CTRL | Qt::Key_P)});
    file->addSeparator();
    AddCommand(file, kExitCommand, tr("E&xit"), {QKeySequence(Qt::CTRL | Qt::Key_Q)});

    QMenu* control = bar->addMenu(tr("&Control Data"));
    AddCommand(control, kObserverCommand, tr("&Observer Position Data..."));
    AddCommand(control, kTimeOfDayCommand, tr("&Time of Day Data"));
    AddCommand(control, kPreciseSkyCommand, tr("&Precise sky"))->setCheckable(true);
    AddCommand(control, kEphemerisCommand, tr("&Ephemeris file\u2026"));
    AddCommand(control, kPlaceCommand, tr("P&lace…"));
    AddCommand(control, kSavePositionCommand, tr("&Save position as default"));
    AddCommand(control, kAlmanacCommand, tr("&Almanac..."), {QKeySequence(Qt::Key_F6)});
    control->addSeparator();
    QAction* today = AddCommand(control, kStartOnTodayCommand, tr("Start on to&day"));
    today->setCheckable(true);
    today->setChecked(ReadStartOnToday(LocaleFilePath()));
    // Night mode's key reaches it from every window of the program.
    QAction* night = AddCommand(control, kNightModeCommand, tr("&Night mode"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)});
    night->setCheckable(true);
    night->setChecked(NightModeOn());
    night->setShortcutContext(Qt::ApplicationShortcut);

    AddCommand(bar, kRunCommand, tr("&Run"), {QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_R)});
    AddCommand(bar, kMoonriseCommand, tr("Moo&nrise"));
    AddCommand(bar, kResetCommand, tr("R&eset"));
    AddCommand(bar, kGraphCommand, tr("&Graph"));
    AddCommand(bar, kViewCommand, tr("&View"));

    QMenu* help = bar->addMenu(tr("&Help"));
    AddCommand(help, kHelpIndexCommand, tr("&Index"), {QKeySequence(Qt::Key_F1)});
    AddCommand(help, kHelpOnHelpCommand, tr("&Help on Help"));
    help->addSeparator();
    AddCommand(help, kAboutCommand, tr("&About Quorva..."));

    // Save has no menu entry; its shortcut still reaches it.
    addAction(AddCommand(nullptr, kSaveCommand, tr("Save"), {QKeySequence(Qt::CTRL | Qt::Key_S)}));
}

QAction* MainWindow::CommandAction(int id) const {
    const auto found = actions_.find(id);
    if (found == actions_.end() || found->first == kSaveCommand) return nullptr;
    return found->second;
}

void MainWindow::Command(int id) {
    switch (id) {
        case kNewCommand: Reset(); break;
        case kSaveCommand:
        case kSaveAsCommand: SaveResultsAs(table_, saveState_, prompt_, ResultsSuggestedName(settings_)); break;
        case kPrintCommand: PrintResults(table_, prompt_); break;
        case kExitCommand: close(); break;
        case kObserverCommand: {
            ObserverDialog dialog(settings_, prompt_, this);
            const std::string horizon = settings_.desktop.horizonFile;
            dialog.exec();
            if (settings_.desktop.horizonFile != horizon)
                if (const std::optional<std::string> failure =
                        SaveDesktopSettings(settings_.desktop, DesktopSettingsPath()))
                    prompt_.Ask(Owner::MainWindow, *failure, "Save failed", Buttons::Ok, Icon::Stop);
            RepaintTable();
            break;
        }
        case kTimeOfDayCommand: {
            // With the precise sky a place's zone by name keeps the offset of the date.
            TimeOfDayDialog dialog(settings_, prompt_, this, preciseSky_ ? settings_.observer.zoneName : std::string());
            dialog.exec();
            RepaintTable();
            break;
        }
        case kPreciseSkyCommand: SetPreciseSky(actions_[id]->isChecked()); break;
        case kEphemerisCommand: {
            const auto choose = [this]() -> std::optional<std::string> {
                const QString path = QFileDialog::getOpenFileName(this, tr("Ephemeris file"), QString(),
                                                                  tr("JPL ephemeris (*.bsp);;All files (*)"));
                if (path.isEmpty()) return std::nullopt;
                return path.toStdString();
            };
            if (ChangeEphemeris(choose, LocaleFilePath(), prompt_)) RepaintTable();
            break;
        }
        case kNightModeCommand:
            SetNightMode(actions_[id]->isChecked());
            WriteNightModeSetting(NightModeOn());
            break;
        case kPlaceCommand: {
            PlaceDialog dialog(settings_, prompt_, this);
            dialog.exec();
            RepaintTable();
            break;
        }
        case kSavePositionCommand: SavePositionAsDefault(settings_.observer, LocaleFilePath(), prompt_); break;
        case kStartOnTodayCommand: {
            QAction* today = actions_[id];
            // The box is the answer a failure gets; the item shows what the file holds.
            if (!SaveStartOnToday(today->isChecked(), LocaleFilePath(), prompt_)) today->setChecked(!today->isChecked());
            break;
        }
        case kAlmanacCommand: (new AlmanacWindow(settings_, prompt_, this))->show(); break;
        case kRunCommand: Run(); break;
        case kMoonriseCommand: {
            const std::optional<float> storedZone = TakeZoneOfTheDay(settings_, preciseSky_);
            // A place's zone by name: its local day and clocks, daylight saving changes included.
            std::optional<ephemeris::PreciseSky> zoned;
            if (preciseSky_ && !settings_.observer.zoneName.empty())
                if (ObserverClock clock = ObserverClockOf(settings_.observer, settings_.observer.zoneName); clock.named)
                    zoned.emplace(0, std::move(clock.rule));
            ShowRiseSetReport(this, settings_, riseSet_, prompt_, zoned ? &*zoned : Model());
            if (storedZone) settings_.observer.timeZone = *storedZone;
        }
            RepaintTable();
            ShowEclipsePictures();
            break;
        case kResetCommand: Reset(); break;
        case kGraphCommand: Graph(); break;
        case kViewCommand: OpenMoonView(); break;
        case kHelpIndexCommand: ShowHelp(HelpPage::Index); break;
        case kHelpOnHelpCommand: ShowHelp(HelpPage::HelpOnHelp); break;
        case kAboutCommand: About(); break;
        default: break;
    }
    // A dialog may have changed the place, the date or the zone.
    UpdateStatusLine();
}

void MainWindow::RepaintTable() { view_->viewport()->update(); }

void MainWindow::UpdateStatusLine() {
    statusText_ = QString::fromStdString(StatusLineText(settings_, preciseSky_));
    statusLine_->setToolTip(statusText_);
    const int room = std::max(statusLine_->width(), 1);
    statusLine_->setText(statusLine_->fontMetrics().elidedText(statusText_, Qt::ElideMiddle, room));
}

QString MainWindow::StatusLine() const { return statusText_; }

QString MainWindow::StatusLineShown() const { return statusLine_->text(); }

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The label has its new width once the layout has run.
    QTimer::singleShot(0, this, [this] { UpdateStatusLine(); });
}

void MainWindow::SetPreciseSky(bool on) {
    preciseSky_ = on;
    UpdateStatusLine();
    // The stored rise and set result came from the other engine.
    settings_.runState.riseSetStale = true;
    setWindowTitle(on ? QStringLiteral("Quorva " QUORVA_VERSION " - Precise sky") : QStringLiteral("Quorva " QUORVA_VERSION));
    // A table on screen is always the chosen model's: it is run again, advisories and all.
    if (settings_.runState.tableComputed) Run();
    // So is an open Moon view: drawn again from the chosen model's samples.
    if (moonView_) moonView_->SetModel(Model());
}

void MainWindow::Reset() {
    ClearResults(table_, settings_.runState);
    view_->ScrollTo({0, 0});
    RepaintTable();
}

void MainWindow::StartStartupTimer() {
    if (startup_.Running()) startupTimer_.start();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Once, and not after a Run has already ended the phase.
    if (pictureSearched_ || startup_.TickCount() != 0 || !startup_.Running()) return;
    pictureSearched_ = true;
    std::error_code error;
    const char* path = std::getenv("PATH");
    const bool found = picture_.SearchAndLoad(std::filesystem::current_path(error).string(), path ? path : "", prompt_);
    startup_ = StartupPhase(found);
}

void MainWindow::StartupTick() {
    const StartupPhase::TickOutcome outcome = startup_.Tick();
    if (outcome.drawPicture) {
        const int lineHeight = view_->Measures().lineHeight;
        picture_.Show(view_->viewport(), StartupPictureTarget(measures_.width, measures_.height, lineHeight));
    }
    if (outcome.endPhase) EndStartupPhase();
}

void MainWindow::EndStartupPhase() {
    startupTimer_.stop();
    picture_.Hide();
    view_->SetTableShown(true);
    Reset();
}

void MainWindow::Run() {
    if (startup_.Running()) {
        startup_.EndEarly();
        startupTimer_.stop();
        picture_.Hide();
        view_->SetTableShown(true);
    }
    Reset();
    bool completed = false;
    {
        const std::optional<float> storedZone = TakeZoneOfTheDay(settings_, preciseSky_);
        completed = RunPositionTable(settings_, table_, prompt_, nullptr, Model());
        if (storedZone) {
            settings_.observer.timeZone = *storedZone;
            table_.clockWords = LocalClockWords(settings_.observer.zoneName, DateOfSettings(settings_));
        }
    }
    RepaintTable();
    view_->ScrollTo(EndOfRunPosition(table_.lineCount, view_->Page()));
    if (completed) ShowEclipsePictures();
}

void MainWindow::ShowEclipsePictures() {
    if (!preciseSky_) return;
    const TimeOfDaySettings& time = settings_.timeOfDay;
    if (precise_->Refusal({time.year, time.month, time.day})) return;
    const auto& precise = static_cast<const ephemeris::PreciseSky&>(*precise_);
    const ObserverClock clock = ephemeris::EclipseClockOf(settings_);
    for (const ephemeris::EclipseEntry& entry : ephemeris::EclipsesSeenOnTheDay(settings_, precise.HeightMetres())) {
        if (!ephemeris::HasEclipsePicture(entry)) continue;
        std::erase_if(eclipseWindows_, [](const QPointer<EclipseWindow>& w) { return w.isNull(); });
        const auto open = std::find_if(eclipseWindows_.begin(), eclipseWindows_.end(), [&](const auto& w) {
            return std::fabs(DaysBetween(w->Greatest(), entry.Greatest())) < 1e-6;
        });
        if (open != eclipseWindows_.end()) {
            (*open)->raise();
            continue;
        }
        const std::optional<Place>& place = settings_.observer.place;
        auto* window = new EclipseWindow(entry, *clock.rule, prompt_, place ? place->name : std::string(), this);
        window->show();
        eclipseWindows_.push_back(window);
    }
}

void MainWindow::Graph() {
    if (!settings_.runState.tableComputed) {
        prompt_.Ask(Owner::MainWindow, kNothingToPlotText, kNoDataCaption, Buttons::Ok, Icon::Exclamation);
        return;
    }
    if (settings_.runState.chartWindowOpen) return;  // one chart window at a time
    auto* chart = new ChartWindow(settings_, prompt_, graphics_, table_,
                                  ComputeChartWindowRect(measures_.screenScaleX, measures_.screenScaleY),
                                  [this](HelpPage page) { ShowHelp(page); }, this);
    if (preciseSky_) chart->setWindowTitle(chart->windowTitle() + QStringLiteral(" - Precise sky"));
    chart->show();
    if (!chart->Setup()) {
        delete chart;
        return;
    }
    settings_.runState.chartWindowOpen = true;
}

MoonViewWindow* MainWindow::MoonView() const { return moonView_; }

void MainWindow::OpenMoonView() {
    if (settings_.runState.moonViewOpen) return;
    QPointer<MoonViewWindow> window = new MoonViewWindow(settings_, prompt_, graphics_, measures_,
                                                         [this](HelpPage page) { ShowHelp(page); },
                                                         tr("Views of the moon"), this);
    window->SetModel(Model());
    window->show();
    window->Setup();
    // A window that could not open the graphics server has closed itself.
    if (window && !window->Discarded()) {
        settings_.runState.moonViewOpen = true;
        moonView_ = window;
    }
}

void MainWindow::About() {
    AboutDialog dialog(this);
    dialog.exec();
}

void MainWindow::ShowHelp(HelpPage page) {
    if (!help_) help_ = new HelpWindow(helpDirectory_, this);
    help_->ShowPage(page);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (ConfirmClose(table_, saveState_, prompt_, ResultsSuggestedName(settings_))) {
        if (help_) help_->close();
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace quorva
