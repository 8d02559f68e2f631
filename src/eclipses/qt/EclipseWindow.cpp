// SPDX-License-Identifier: GPL-3.0-or-later
#include "eclipses/qt/EclipseWindow.h"

#include <QString>
#include <QVBoxLayout>

#include "eclipses/EclipsePicture.h"
#include "eclipses/EclipseReport.h"
#include "graphics/qt/SurfaceWidget.h"
#include "seams/qt/CatalogueWording.h"

namespace quorva {

namespace {

constexpr int kPictureSide = 480;

}  // namespace

EclipseWindow::EclipseWindow(const ephemeris::EclipseEntry& entry, const ZoneRule& zone, QWidget* parent)
    : QWidget(parent, Qt::Window), greatest_(entry.Greatest()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromStdString(ephemeris::EclipseTitle(entry, WindowWording())));
    const std::int16_t window = server_.AddWindow(kPictureSide, kPictureSide);
    surface_ = ephemeris::DrawEclipsePicture(server_, window, entry, zone);
    widget_ = new SurfaceWidget(server_, this);
    widget_->setFixedSize(kPictureSide, kPictureSide);
    if (surface_ >= 0) widget_->ShowSurface(surface_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(widget_);
}

// The widget reads the server: it goes first, before the members do.
EclipseWindow::~EclipseWindow() { delete widget_; }

}  // namespace quorva
