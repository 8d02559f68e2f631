// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/qt/YearViewWindow.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>

#include "files/FileFormats.h"
#include "graphics/qt/SurfacePainter.h"
#include "ui/qt/ScreenFit.h"
#include "ui/qt/SkyPictureOutput.h"

namespace quorva {

namespace {

YearSky ComputeYear(const AlmanacRequest& request, int year) {
    const std::vector<ephemeris::AlmanacDay> days = ephemeris::ComputeAlmanac(
        request.observer, *request.zone, {year, 1, 1}, {year, 12, 31}, YearLightRequest(request.light));
    return ComputeYearSky(days, *request.zone, request.light, request.observer,
                          YearPictureTitle(year, request.observer, request.zoneLabel, request.place));
}

}  // namespace

YearPictureWidget::YearPictureWidget(const YearSky& sky, QWidget* parent) : QWidget(parent), sky_(sky) {
    setMouseTracking(true);
    setMinimumSize(600, 380);
}

void YearPictureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintSurface(DrawYearPicture(sky_, width(), height()), painter, QRectF(0, 0, width(), height()));
}

QString YearPictureWidget::ReadoutAt(const QPointF& point) const {
    const YearPictureLayout layout = LayOutYearPicture(width(), height(), static_cast<int>(sky_.days.size()));
    const std::optional<int> day = layout.DayAt(point.x());
    // The surface's y runs upward, the widget's downward.
    const double y = height() - point.y();
    if (!day || y < layout.plot.y || y > layout.plot.y + layout.plot.height) return {};
    return QString::fromStdString(YearReadout(sky_, *day, layout.HoursAt(y)));
}

void YearPictureWidget::mouseMoveEvent(QMouseEvent* event) { emit Readout(ReadoutAt(event->position())); }

YearViewWindow::YearViewWindow(const AlmanacRequest& request, int year, UserPrompt& prompt, QWidget* parent)
    : QMainWindow(parent), request_(request), sky_(ComputeYear(request_, year)), prompt_(prompt),
      promptOwner_(prompt, Owner::DayView, this), picture_(new YearPictureWidget(sky_)), readout_(new QLabel) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Year view: %1").arg(year));
    setCentralWidget(picture_);
    readout_->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(readout_, 1);
    connect(picture_, &YearPictureWidget::Readout, readout_, &QLabel::setText);
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("Save &As..."), QKeySequence(Qt::CTRL | Qt::Key_S), this, [this] { SavePicture(); });
    file->addAction(tr("&Print..."), QKeySequence(Qt::CTRL | Qt::Key_P), this, [this] { Print(); });
    file->addAction(tr("&Close"), this, [this] { close(); })
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)});
    menuBar()->setNativeMenuBar(false);
    ResizeWithinScreen(*this, QSize(kYearPictureWidth, kYearPictureHeight + 60));
}

QString YearViewWindow::ReadoutText() const { return readout_->text(); }

void YearViewWindow::SavePicture() {
    const CivilDate first{sky_.year, 1, 1}, last{sky_.year, 12, 31};
    SaveSkyPicture(prompt_, Owner::DayView, "Save year view",
                   SuggestedFileName("year", request_.place ? request_.place->name : std::string(), first, last, ".png"),
                   DrawYearPicture(sky_, kYearPictureWidth, kYearPictureHeight),
                   QSize(kYearPictureWidth, kYearPictureHeight));
}

void YearViewWindow::Print() {
    PrintSkyPicture(prompt_, Owner::DayView, tr("Year view"), DrawYearPicture(sky_, kYearPictureWidth, kYearPictureHeight));
}

}  // namespace quorva
