// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Views of the moon" window: its menu and commands, its own surface of the graphics layer,
// the picture drawn once at set-up and again on Redraw, and saving it.

#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <map>

#include "files/SaveFile.h"
#include "graphics/GraphicsServer.h"
#include "moonview/MoonPicture.h"
#include "moonview/MoonPictureSave.h"
#include "settings/qt/QtPrompt.h"
#include "ui/MainWindowGeometry.h"
#include "ui/qt/HelpWindow.h"

class QAction;

namespace quorva {

struct AppSettings;
class SkyModel;
class SurfaceWidget;
class UserPrompt;

// Command ids of the window; 101, 103, 902, 911 and 912 have no menu entry.
constexpr int kMoonNewCommand = 101, kMoonSaveCommand = 103, kMoonSaveAsCommand = 104;
constexpr int kMoonPrintCommand = 902, kMoonPrintScaleCommand = 911, kMoonPrintOriginCommand = 912;
constexpr int kMoonExitCommand = 929, kMoonRedrawCommand = 998, kMoonBlankCommand = 999;
constexpr int kMoonHelpIndexCommand = 510, kMoonHelpOnHelpCommand = 516;

// Trunc(100 sx), Trunc(30 sy), Trunc(450 sx), Trunc(430 sy): the window's rectangle.
struct MoonViewGeometry {
    int x = 0, y = 0, width = 0, height = 0;
};
MoonViewGeometry ComputeMoonViewGeometry(float screenScaleX, float screenScaleY);

class MoonViewWindow : public QMainWindow {
    Q_OBJECT

public:
    using HelpOpener = std::function<void(HelpPage)>;

    MoonViewWindow(AppSettings& settings, UserPrompt& prompt, DisplayListServer& server,
                   const MainWindowGeometry& measures, HelpOpener openHelp, const QString& title,
                   QWidget* parent = nullptr);
    ~MoonViewWindow() override;

    // The model the samples come from (nullptr: the built-in engine); the title and the picture
    // name any other, and an open picture is drawn again with it.
    void SetModel(const SkyModel* model);
    const SkyModel* Model() const { return model_; }

    // The set-up step once the window is shown: the first drawing.
    void Setup();
    // Opens the surface on first use and draws the picture; false when the server could not
    // be opened (the window has then closed itself).
    bool DrawPicture();
    // Runs the command of an id; unknown ids do nothing.
    void Command(int id);
    QAction* CommandAction(int id) const;

    // Closed after a failed server open, or by Exit or the system menu.
    bool Discarded() const { return discarded_; }
    bool SurfaceOpen() const { return surfaceOpen_; }
    const MoonSurface& Surface() const { return surface_; }
    SurfaceWidget* SurfaceView() const { return surfaceView_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    QAction* AddCommand(QWidget* menu, int id, const QString& text, const QList<QKeySequence>& shortcuts = {});
    void SavePicture();

    AppSettings& settings_;
    UserPrompt& prompt_;
    DisplayListServer& server_;
    HelpOpener openHelp_;
    QString title_;
    const SkyModel* model_ = nullptr;
    SurfaceWidget* surfaceView_;
    std::map<int, QAction*> actions_;
    bool surfaceOpen_ = false;
    bool discarded_ = false;
    std::int16_t windowHandle_ = 0;
    MoonSurface surface_;
    SaveState saveState_;
    PictureSaveFields saveFields_;
    PromptOwner promptOwner_;
};

}  // namespace quorva
