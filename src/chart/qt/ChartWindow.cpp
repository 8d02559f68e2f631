// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/qt/ChartWindow.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include "graphics/qt/SurfaceWidget.h"
#include "printing/qt/PrintLayoutDialogs.h"
#include "printing/qt/SurfacePrinting.h"
#include "settings/AppSettings.h"
#include "settings/qt/QtPrompt.h"

namespace quorva {

namespace {
constexpr int kHelpIndex = 510, kHelpOnHelp = 516;
}  // namespace

ChartWindow::ChartWindow(AppSettings& settings, UserPrompt& prompt, DisplayListServer& server,
                         const ResultsTable& table, const ChartWindowRect& rect, std::function<void(HelpPage)> showHelp,
                         QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::CustomizeWindowHint),
      settings_(settings), prompt_(prompt), server_(server), table_(table), showHelp_(std::move(showHelp)),
      surfaceView_(new SurfaceWidget(server, this)), promptOwner_(prompt, Owner::ChartWindow, this) {
    // The chart is drawn on white: at night on black.
    surfaceView_->SetNightTwinColours(true);
    setWindowTitle(tr("Quorva Graphs"));
    setAttribute(Qt::WA_DeleteOnClose);
    setCentralWidget(surfaceView_);

    QMenuBar* bar = menuBar();
    bar->setNativeMenuBar(false);
    // The keys are spelled out: the standard Close key is empty without a platform theme.
    AddCommand(bar, kChartExitCommand, tr("E&xit"),
               {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)});
    AddCommand(bar, kChartPrintCommand, tr("&Print"), {QKeySequence(Qt::CTRL | Qt::Key_P)});
    AddCommand(bar, kChartScaleCommand, tr("&Scale-factors"));
    AddCommand(bar, kChartPositionCommand, tr("P&osition"));
    AddCommand(bar, kChartRedrawCommand, tr("Re&draw"));
    AddCommand(bar, kChartSpacerCommand, QString(13, QLatin1Char(' ')));
    actions_[kChartSpacerCommand]->setEnabled(false);
    QMenu* help = bar->addMenu(tr("&Help"));
    AddCommand(help, kHelpIndex, tr("&Index"));
    AddCommand(help, kHelpOnHelp, tr("&Help on Help"));

    // The frame is the window manager's: the rectangle is the window's own area, fixed.
    setGeometry(rect.x, rect.y, rect.width, rect.height);
    setFixedSize(rect.width, rect.height);
}

ChartWindow::~ChartWindow() {
    settings_.runState.chartWindowOpen = false;
    surfaceView_->ShowSurface(0);
    if (window_ != 0) server_.RemoveWindow(window_);
}

void ChartWindow::AddCommand(QWidget* menu, int id, const QString& text, const QList<QKeySequence>& shortcuts) {
    QAction* action = new QAction(text, this);
    action->setData(id);
    if (!shortcuts.isEmpty()) {
        action->setShortcuts(shortcuts);
        // Commands on the bar itself reach their keys only as the window's own actions.
        addAction(action);
    }
    connect(action, &QAction::triggered, this, [this, id] { Command(id); });
    menu->addAction(action);
    actions_[id] = action;
}

QAction* ChartWindow::CommandAction(int id) const {
    const auto found = actions_.find(id);
    return found == actions_.end() ? nullptr : found->second;
}

bool ChartWindow::Setup() {
    if (layout() != nullptr) layout()->activate();
    const QSize client = surfaceView_->size();
    window_ = server_.AddWindow(client.width(), client.height());
    const PromptOwner drawing(prompt_, Owner::ChartWindow, this);
    if (!DrawChart(drawing_, window_, table_, settings_, server_, prompt_)) return false;
    surfaceView_->ShowSurface(drawing_.surfaceHandle);
    return true;
}

void ChartWindow::Draw() {
    if (DrawChart(drawing_, window_, table_, settings_, server_, prompt_)) surfaceView_->update();
}

void ChartWindow::Command(int id) {
    // The boxes of this command belong to this window, also with a second chart window open.
    const PromptOwner acting(prompt_, Owner::ChartWindow, this);
    switch (id) {
        case kChartExitCommand: close(); break;
        case kChartPrintCommand:
            if (drawing_.surfaceOpen)
                PrintOrOfferPdf(SurfacePrintJob(server_, drawing_.surfaceHandle, settings_.printLayout,
                                                Owner::ChartWindow, tr("Quorva Graphs")),
                                prompt_);
            break;
        case kChartScaleCommand:
        case kChartPositionCommand: {
            PrintLayoutDialog dialog(id == kChartScaleCommand ? PrintLayoutDialog::Kind::Scale
                                                              : PrintLayoutDialog::Kind::Origin,
                                     settings_, prompt_, this);
            dialog.exec();
            surfaceView_->update();
            break;
        }
        case kChartRedrawCommand: Draw(); break;
        case kHelpIndex:
            if (showHelp_) showHelp_(HelpPage::Index);
            break;
        case kHelpOnHelp:
            if (showHelp_) showHelp_(HelpPage::HelpOnHelp);
            break;
        default: break;
    }
}

}  // namespace quorva
