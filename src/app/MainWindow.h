// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the menu and its commands, the results display, and the start-up phase.

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <map>
#include <memory>
#include <vector>

#include "app/StartupPhase.h"
#include "app/StartupPicture.h"
#include "builtin/RiseSet.h"
#include "graphics/GraphicsServer.h"
#include "graphics/qt/SurfaceOutput.h"
#include "results/ResultsFile.h"
#include "results/ResultsTable.h"
#include "seams/SkyModel.h"
#include "settings/qt/QtPrompt.h"
#include "ui/MainWindowGeometry.h"
#include "ui/qt/HelpWindow.h"

class QAction;

class QLabel;

namespace quorva {

class EclipseWindow;

struct AppSettings;
class UserPrompt;
class ResultsView;
class MoonViewWindow;

// Menu command ids.
constexpr int kNewCommand = 101, kSaveCommand = 103, kSaveAsCommand = 104, kExitCommand = 105;
constexpr int kPrintCommand = 106;
constexpr int kObserverCommand = 201, kTimeOfDayCommand = 202, kPreciseSkyCommand = 203;
constexpr int kPlaceCommand = 204, kSavePositionCommand = 205, kAlmanacCommand = 206, kStartOnTodayCommand = 207;
constexpr int kEphemerisCommand = 208;
constexpr int kNightModeCommand = 210;
constexpr int kRunCommand = 401;
constexpr int kHelpIndexCommand = 510, kHelpOnHelpCommand = 516, kAboutCommand = 504;
constexpr int kMoonriseCommand = 610;
constexpr int kResetCommand = 701;
constexpr int kGraphCommand = 901, kViewCommand = 903;

// Graph's refusal before a completed run.
extern const char* const kNothingToPlotText;
extern const char* const kNoDataCaption;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    MainWindow(AppSettings& settings, UserPrompt& prompt, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Runs the command of a menu id; unknown ids do nothing.
    void Command(int id);
    // The status line shows the settings' place, date and clock.
    void UpdateStatusLine();
    // The whole line, and the part shown in the window's width.
    QString StatusLine() const;
    QString StatusLineShown() const;
    // The menu entry of a command; nullptr for a command without one (Save).
    QAction* CommandAction(int id) const;

    // Timer 1 of the start-up phase, 1000 ms.
    void StartStartupTimer();
    bool StartupTimerActive() const { return startupTimer_.isActive(); }
    const StartupPhase& Startup() const { return startup_; }
    const StartupPicture& Picture() const { return picture_; }
    // One tick of timer 1, as the timer delivers it.
    void StartupTick();

    // Empties the table, restarts the run state, scrolls to the top and repaints.
    void Reset();

    // Opens a help page in the help window; other windows use it too.
    void ShowHelp(HelpPage page);
    HelpWindow* Help() const { return help_; }

    // The precise engine while "Precise sky" is checked; nullptr for the built-in one.
    const SkyModel* Model() const { return preciseSky_ ? precise_.get() : nullptr; }

    ResultsTable& Table() { return table_; }
    // The one graphics server of the process, shared by the chart and Moon view windows.
    DisplayListServer& Graphics() { return graphics_; }
    // The eclipse pictures opened so far (closed ones are null).
    const std::vector<QPointer<EclipseWindow>>& EclipseWindows() const { return eclipseWindows_; }
    const SaveState& Save() const { return saveState_; }
    ResultsView* View() const { return view_; }
    // The Moon view opened last, while it exists.
    MoonViewWindow* MoonView() const;
    // Screen scales and the window rectangle computed at construction.
    const MainWindowGeometry& WindowMeasures() const { return measures_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The first show is the set-up step: the start-up picture is looked for and loaded.
    void showEvent(QShowEvent* event) override;

private:
    void BuildMenus();
    QAction* AddCommand(QWidget* menu, int id, const QString& text, const QList<QKeySequence>& shortcuts = {});
    void EndStartupPhase();
    void Run();
    void Graph();
    void OpenMoonView();
    void About();
    void RepaintTable();
    void SetPreciseSky(bool on);
    // With the precise sky, a window with the picture of each eclipse seen on the date.
    void ShowEclipsePictures();

    AppSettings& settings_;
    UserPrompt& prompt_;
    ResultsTable table_;
    SaveState saveState_;
    RiseSetResult riseSet_;
    MainWindowGeometry measures_;
    StartupPhase startup_;
    StartupPicture picture_;
    bool pictureSearched_ = false;
    QTimer startupTimer_;
    QString helpDirectory_;
    ResultsView* view_;
    PromptOwner promptOwner_;
    QPointer<HelpWindow> help_;
    QPointer<MoonViewWindow> moonView_;
    std::map<int, QAction*> actions_;
    std::unique_ptr<SkyModel> precise_;
    std::vector<QPointer<EclipseWindow>> eclipseWindows_;
    bool preciseSky_ = false;
    QtPictureSink pictureSink_;
    DisplayListServer graphics_;
    QLabel* statusLine_ = nullptr;
    QString statusText_;
};

}  // namespace quorva
