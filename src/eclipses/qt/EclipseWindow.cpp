// SPDX-License-Identifier: GPL-3.0-or-later
#include "eclipses/qt/EclipseWindow.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QString>

#include "ui/qt/ScreenFit.h"
#include "eclipses/EclipsePicture.h"
#include "eclipses/EclipseReport.h"
#include "files/FileFormats.h"
#include "graphics/qt/SurfaceWidget.h"
#include "seams/qt/CatalogueWording.h"
#include "ui/qt/SkyPictureOutput.h"

namespace quorva {

namespace {

constexpr int kPictureSide = 480;

}  // namespace

EclipseWindow::EclipseWindow(const ephemeris::EclipseEntry& entry, const ZoneRule& zone, UserPrompt& prompt,
                             const std::string& placeName, QWidget* parent)
    : QMainWindow(parent, Qt::Window), greatest_(entry.Greatest()), prompt_(prompt),
      promptOwner_(prompt, Owner::EclipseWindow, this) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromStdString(ephemeris::EclipseTitle(entry, WindowWording())));
    const CivilDate date = ephemeris::LocalDateOf(entry, zone);
    suggestedName_ = SuggestedFileName("eclipse", placeName, date, date, ".png");
    const std::int16_t window = server_.AddWindow(kPictureSide, kPictureSide);
    surface_ = ephemeris::DrawEclipsePicture(server_, window, entry, zone, placeName);
    widget_ = new SurfaceWidget(server_, this);
    widget_->setMinimumSize(kPictureSide / 2, kPictureSide / 2);
    // Any window shape shows the picture unstretched, letterboxed.
    widget_->SetKeepAspect(true);
    if (surface_ >= 0) widget_->ShowSurface(surface_);
    setCentralWidget(widget_);
    menuBar()->setNativeMenuBar(false);
    QMenu* file = menuBar()->addMenu(tr("&File"));
    QAction* save = file->addAction(tr("Save &As..."), QKeySequence(Qt::CTRL | Qt::Key_S), this, [this] { SavePicture(); });
    QAction* print = file->addAction(tr("&Print..."), QKeySequence(Qt::CTRL | Qt::Key_P), this, [this] { Print(); });
    save->setEnabled(surface_ >= 0);
    print->setEnabled(surface_ >= 0);
    file->addAction(tr("&Close"), this, [this] { close(); })
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)});
    ResizeWithinScreen(*this, QSize(kPictureSide, kPictureSide + menuBar()->sizeHint().height()));
}

// The widget reads the server: it goes first, before the members do.
EclipseWindow::~EclipseWindow() { delete widget_; }

void EclipseWindow::SavePicture() {
    const quorva::Surface* surface = server_.FindSurface(surface_);
    if (!surface) return;
    SaveSkyPicture(prompt_, Owner::EclipseWindow, "Save eclipse picture", suggestedName_, *surface,
                   QSize(kPictureSide, kPictureSide));
}

void EclipseWindow::Print() {
    if (const quorva::Surface* surface = server_.FindSurface(surface_))
        PrintSkyPicture(prompt_, Owner::EclipseWindow, windowTitle(), *surface);
}

}  // namespace quorva
