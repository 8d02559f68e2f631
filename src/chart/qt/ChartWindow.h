// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart window: the last run's elevations and azimuths against local time, drawn once
// into its own surface, with the GRAPH menu.

#include <QMainWindow>
#include <functional>
#include <map>

#include "chart/ChartModel.h"
#include "settings/qt/QtPrompt.h"
#include "ui/qt/HelpWindow.h"

class QAction;

namespace quorva {

struct AppSettings;
class ResultsTable;
class SurfaceWidget;
class UserPrompt;

class ChartWindow : public QMainWindow {
    Q_OBJECT

public:
    // Everything given outlives the window; showHelp opens a help page.
    ChartWindow(AppSettings& settings, UserPrompt& prompt, DisplayListServer& server, const ResultsTable& table,
                const ChartWindowRect& rect, std::function<void(HelpPage)> showHelp, QWidget* parent = nullptr);
    ~ChartWindow() override;

    // The setup step once the window is shown: records the client area and draws. False when
    // the server could not be opened (the box has been shown): the window must go.
    bool Setup();
    // Runs the command of a menu id; unknown ids do nothing.
    void Command(int id);
    QAction* CommandAction(int id) const;

    SurfaceWidget* SurfaceView() const { return surfaceView_; }
    const ChartDrawing& Drawing() const { return drawing_; }

private:
    void AddCommand(QWidget* menu, int id, const QString& text, const QList<QKeySequence>& shortcuts = {});
    void Draw();

    AppSettings& settings_;
    UserPrompt& prompt_;
    DisplayListServer& server_;
    const ResultsTable& table_;
    std::function<void(HelpPage)> showHelp_;
    SurfaceWidget* surfaceView_;
    std::int16_t window_ = 0;
    ChartDrawing drawing_;
    std::map<int, QAction*> actions_;
    PromptOwner promptOwner_;
};

}  // namespace quorva
