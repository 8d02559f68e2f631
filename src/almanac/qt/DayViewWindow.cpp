// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/qt/DayViewWindow.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <QVBoxLayout>

#include "almanac/qt/DayStripWidget.h"
#include "clock/Now.h"
#include "files/FileFormats.h"
#include "graphics/qt/SurfacePainter.h"
#include "seams/qt/CatalogueWording.h"
#include "ui/qt/ScreenFit.h"
#include "ui/qt/SkyPictureOutput.h"

namespace quorva {

DayPictureWidget::DayPictureWidget(const DaySky& sky, const AlmanacRequest& request, QWidget* parent)
    : QWidget(parent), sky_(sky), request_(request) {
    setMouseTracking(true);
    setMinimumSize(480, 320);
}

void DayPictureWidget::resizeEvent(QResizeEvent*) { Redraw(); }

DayPalette DayPictureWidget::ScreenPalette() const {
    // Night mode shows the dark palette by brightness; a dark desktop gets the dark palette too.
    const bool dark = ScreenColourScheme() == ColourScheme::Night || palette().color(QPalette::Window).lightness() < 128;
    return dark ? DayPalette::Dark : DayPalette::Screen;
}

void DayPictureWidget::Redraw() {
    drawnPalette_ = ScreenPalette();
    surface_ = DrawDayPicture(sky_, width(), height(), Now(), drawnPalette_, WindowWording());
    update();
}

void DayPictureWidget::paintEvent(QPaintEvent*) {
    if (surface_.width != width() || surface_.height != height() || drawnPalette_ != ScreenPalette()) {
        drawnPalette_ = ScreenPalette();
        surface_ = DrawDayPicture(sky_, width(), height(), Now(), drawnPalette_, WindowWording());
    }
    QPainter painter(this);
    PaintSurface(surface_, painter, QRectF(0, 0, width(), height()), 3.0, ScreenColourScheme());
}

QString DayPictureWidget::ReadoutAt(const QPointF& point) const {
    const DayPictureLayout layout = LayOutDayPicture(width(), height(), sky_.lengthHours);
    return QString::fromStdString(DayReadout(sky_, request_, layout.HoursAt(point.x()), WindowWording()));
}

void DayPictureWidget::mouseMoveEvent(QMouseEvent* event) { emit Readout(ReadoutAt(event->position())); }

DayViewWindow::DayViewWindow(const AlmanacRequest& request, const ephemeris::AlmanacDay& day, UserPrompt& prompt,
                             QWidget* parent)
    : QMainWindow(parent), request_(request), sky_(ComputeDaySky(day, request_)), prompt_(prompt),
      promptOwner_(prompt, Owner::DayView, this), picture_(new DayPictureWidget(sky_, request_)),
      strip_(new DayStripWidget(sky_, request_)), legend_(new DayStripLegend), readout_(new QLabel) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Day view: %1").arg(QString::fromStdString(WindowWording().DateText(day.date))));
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(2);
    strip_->AlignWith(picture_);
    layout->addWidget(strip_);
    legend_->setContentsMargins(8, 0, 8, 0);
    layout->addWidget(legend_);
    layout->addWidget(picture_, 1);
    setCentralWidget(central);
    readout_->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(readout_, 1);
    connect(picture_, &DayPictureWidget::Readout, readout_, &QLabel::setText);
    connect(strip_, &DayStripWidget::Readout, readout_, &QLabel::setText);
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("Save &As..."), QKeySequence(Qt::CTRL | Qt::Key_S), this, [this] { SavePicture(); });
    file->addAction(tr("&Print..."), QKeySequence(Qt::CTRL | Qt::Key_P), this, [this] { Print(); });
    file->addAction(tr("&Close"), this, [this] { close(); })
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)});
    menuBar()->setNativeMenuBar(false);
    ResizeWithinScreen(*this, QSize(kDayPictureWidth, kDayPictureHeight + 60));
    clock_.setInterval(30000);
    connect(&clock_, &QTimer::timeout, picture_, &DayPictureWidget::Redraw);
    clock_.start();
}

QString DayViewWindow::ReadoutText() const { return readout_->text(); }

void DayViewWindow::SavePicture() {
    SaveSkyPicture(prompt_, Owner::DayView, "Save day view",
                   SuggestedFileName("day", request_.place ? request_.place->name : std::string(), sky_.day.date,
                                     sky_.day.date, ".png"),
                   DrawDayPicture(sky_, kDayPictureWidth, kDayPictureHeight, Now()),
                   QSize(kDayPictureWidth, kDayPictureHeight));
}

void DayViewWindow::Print() {
    PrintSkyPicture(prompt_, Owner::DayView, tr("Day view"),
                    DrawDayPicture(sky_, kDayPictureWidth, kDayPictureHeight, Now(), DayPalette::Print));
}

}  // namespace quorva
