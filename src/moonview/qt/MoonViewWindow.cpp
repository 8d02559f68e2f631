// SPDX-License-Identifier: GPL-3.0-or-later
#include "moonview/qt/MoonViewWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <cmath>

#include "graphics/qt/PictureEncoding.h"
#include "graphics/qt/SurfaceWidget.h"
#include "moonview/MoonSamples.h"
#include "printing/qt/PrintLayoutDialogs.h"
#include "printing/qt/SurfacePrinting.h"
#include "results/PositionRun.h"
#include "seams/SkyModel.h"
#include "settings/AppSettings.h"
#include "seams/UserPrompt.h"
#include "settings/qt/QtPrompt.h"

namespace quorva {

MoonViewGeometry ComputeMoonViewGeometry(float screenScaleX, float screenScaleY) {
    const auto scaled = [](float factor, float scale) { return static_cast<int>(std::trunc(factor * scale)); };
    return {scaled(100, screenScaleX), scaled(30, screenScaleY), scaled(450, screenScaleX), scaled(430, screenScaleY)};
}

MoonViewWindow::MoonViewWindow(AppSettings& settings, UserPrompt& prompt, DisplayListServer& server,
                               const MainWindowGeometry& measures, HelpOpener openHelp, const QString& title,
                               QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint),
      settings_(settings), prompt_(prompt), server_(server), openHelp_(std::move(openHelp)), title_(title),
      surfaceView_(new SurfaceWidget(server, this)), promptOwner_(prompt, Owner::MoonView, this) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    setCentralWidget(surfaceView_);
    BuildMenus();
    const MoonViewGeometry g = ComputeMoonViewGeometry(measures.screenScaleX, measures.screenScaleY);
    // The frame is the window manager's: the rectangle is the window's own area, not sizable.
    setGeometry(g.x, g.y, g.width, g.height);
    setFixedSize(g.width, g.height);
}

MoonViewWindow::~MoonViewWindow() {
    if (windowHandle_ != 0) server_.RemoveWindow(windowHandle_);
}

QAction* MoonViewWindow::AddCommand(QWidget* menu, int id, const QString& text, const QList<QKeySequence>& shortcuts) {
    QAction* action = new QAction(text, this);
    action->setData(id);
    action->setShortcuts(shortcuts);
    connect(action, &QAction::triggered, this, [this, id] { Command(id); });
    if (menu) menu->addAction(action);
    actions_[id] = action;
    return action;
}

void MoonViewWindow::BuildMenus() {
    QMenuBar* bar = menuBar();
    // Redraw is a command on the bar itself, which global menu bars drop.
    bar->setNativeMenuBar(false);
    QMenu* file = bar->addMenu(tr("&File"));
    AddCommand(file, kMoonSaveAsCommand, tr("FileSave&As"), {QKeySequence::SaveAs});
    file->addSeparator();
    // The keys are spelled out: the standard Close key is empty without a platform theme.
    AddCommand(file, kMoonExitCommand, tr("E&xit"),
               {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)});
    AddCommand(bar, kMoonRedrawCommand, tr("Re&draw"), {QKeySequence::Refresh});
    AddCommand(bar, kMoonBlankCommand, QString(65, QLatin1Char(' ')));
    QMenu* help = bar->addMenu(tr("&Help"));
    AddCommand(help, kMoonHelpIndexCommand, tr("&Index"), {QKeySequence::HelpContents});
    AddCommand(help, kMoonHelpOnHelpCommand, tr("&Help on Help"));
    // Save has no menu entry; its shortcut still reaches it.
    addAction(AddCommand(nullptr, kMoonSaveCommand, tr("Save"), {QKeySequence::Save}));
    addAction(AddCommand(nullptr, kMoonPrintCommand, tr("Print"), {QKeySequence(Qt::CTRL | Qt::Key_P)}));
}

QAction* MoonViewWindow::CommandAction(int id) const {
    const auto found = actions_.find(id);
    return found == actions_.end() || found->first == kMoonSaveCommand || found->first == kMoonPrintCommand
               ? nullptr
               : found->second;
}

void MoonViewWindow::SetModel(const SkyModel* model) {
    model_ = model;
    setWindowTitle(model ? title_ + QStringLiteral(" - ") +
                               QString::fromUtf8(model->Title().data(), static_cast<qsizetype>(model->Title().size()))
                         : title_);
    if (surfaceOpen_) DrawPicture();
}

void MoonViewWindow::Setup() { DrawPicture(); }

bool MoonViewWindow::DrawPicture() {
    // A model that cannot compute for the date says why; the view then closes, as it would
    // with no server, rather than show another model's picture.
    if (model_ != nullptr) {
        const TimeOfDaySettings& time = settings_.timeOfDay;
        if (const std::optional<std::string> refusal = model_->Refusal({time.year, time.month, time.day})) {
            prompt_.Ask(Owner::MoonView, *refusal, kNoRunCaption, Buttons::Ok, Icon::Exclamation);
            close();
            return false;
        }
    }
    if (!surfaceOpen_) {
        if (settings_.graphicsServerStatus == kGraphicsServerNotOpened) OpenGraphicsServer(settings_, server_);
        if (settings_.graphicsServerStatus != 0) {
            ReportGraphicsServerFailure(prompt_, Owner::MoonView);
            close();
            return false;
        }
        const QSize client = surfaceView_->size();
        windowHandle_ = server_.AddWindow(client.width(), client.height());
        surface_.surfaceWidth = AxExtent(server_, windowHandle_);
        surface_.surfaceHeight = AyExtent(server_, windowHandle_);
        surface_.surfaceHandle = server_.OpenChildWin(windowHandle_, 0.0, 0.0, surface_.surfaceWidth,
                                                      surface_.surfaceHeight, 1000, 0, 259, "");
        server_.SetBg(15);
        server_.ClearView(1);
        surfaceView_->ShowSurface(surface_.surfaceHandle);
        surfaceOpen_ = true;
    }
    server_.AgOpen();
    // The shared samples are kept while they are of this model and nothing they depend on changed.
    if (!settings_.runState.moonViewComputed || SharedMoonSamplesModel() != MoonModelName(model_)) {
        ComputeMoonSamples(settings_, SharedMoonSamples(), model_);
        SharedMoonSamplesModel() = MoonModelName(model_);
    }
    DrawMoonPicture(server_, settings_, SharedMoonSamples(), surface_, model_ ? model_->Title() : std::string_view());
    server_.AgClose();
    return true;
}

void MoonViewWindow::SavePicture() {
    const PictureEncoder encode = [this](FileFormat format, std::string& bytes) -> std::optional<std::string> {
        const quorva::Surface* surface = surfaceOpen_ ? server_.FindSurface(surface_.surfaceHandle) : nullptr;
        if (surface == nullptr) return std::string("There is no picture to save.");
        const QSize size(static_cast<int>(std::nearbyint(surface->width)), static_cast<int>(std::nearbyint(surface->height)));
        return EncodeSurfacePicture(*surface, format, size, bytes);
    };
    SavePictureAs(Owner::MoonView, saveState_, saveFields_, prompt_, encode,
                  MoonPictureSuggestedName(settings_, saveFields_));
}

void MoonViewWindow::Command(int id) {
    // The boxes of this command belong to this window, also when an earlier view is still open.
    const PromptOwner acting(prompt_, Owner::MoonView, this);
    switch (id) {
        case kMoonSaveCommand:  // untitled never clears: Save is Save As
        case kMoonSaveAsCommand: SavePicture(); break;
        case kMoonExitCommand: close(); break;
        case kMoonRedrawCommand: DrawPicture(); break;
        case kMoonPrintCommand:
            if (surfaceOpen_)
                PrintOrOfferPdf(SurfacePrintJob(server_, surface_.surfaceHandle, settings_.printLayout, Owner::MoonView,
                                                windowTitle()),
                                prompt_);
            break;
        case kMoonPrintScaleCommand:
        case kMoonPrintOriginCommand: {
            PrintLayoutDialog dialog(id == kMoonPrintScaleCommand ? PrintLayoutDialog::Kind::Scale
                                                                  : PrintLayoutDialog::Kind::Origin,
                                     settings_, prompt_, this);
            dialog.exec();
            break;
        }
        case kMoonHelpIndexCommand: openHelp_(HelpPage::Index); break;
        case kMoonHelpOnHelpCommand: openHelp_(HelpPage::HelpOnHelp); break;
        case kMoonNewCommand:
        case kMoonBlankCommand:
        default: break;
    }
}

void MoonViewWindow::closeEvent(QCloseEvent* event) {
    settings_.runState.moonViewOpen = false;
    surfaceOpen_ = false;
    discarded_ = true;
    // The surface goes with the window; a later window opens its own.
    if (windowHandle_ != 0) server_.RemoveWindow(windowHandle_);
    windowHandle_ = 0;
    event->accept();
}

}  // namespace quorva
