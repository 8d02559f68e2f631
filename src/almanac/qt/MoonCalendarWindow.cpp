// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/qt/MoonCalendarWindow.h"

#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include "ui/qt/ScreenFit.h"
#include "files/FileFormats.h"
#include "ui/qt/SkyPictureOutput.h"
#include "graphics/qt/SurfacePainter.h"
#include "seams/qt/CatalogueWording.h"

namespace quorva {

MoonCalendarWidget::MoonCalendarWidget(const MoonCalendar& calendar, QWidget* parent)
    : QWidget(parent), calendar_(calendar) {
    setMinimumSize(490, 380);
}

void MoonCalendarWidget::paintEvent(QPaintEvent*) {
    const bool dark = ScreenColourScheme() == ColourScheme::Night;
    if (surface_.width != width() || surface_.height != height() || drawnDark_ != dark) {
        surface_ = DrawMoonCalendar(calendar_, width(), height(), WindowWording(), dark);
        drawnDark_ = dark;
    }
    QPainter painter(this);
    PaintSurface(surface_, painter, QRectF(0, 0, width(), height()), 3.0, ScreenColourScheme());
}

MoonCalendarWindow::MoonCalendarWindow(const AlmanacRequest& request, int year, int month, UserPrompt& prompt,
                                       QWidget* parent, int firstWeekday)
    : QMainWindow(parent), request_(request),
      calendar_(ComputeMoonCalendar(request_, year, month,
                                    firstWeekday != 0 ? firstWeekday : LocaleFirstWeekday())),
      prompt_(prompt), promptOwner_(prompt, Owner::MoonCalendar, this) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Moon calendar: %1-%2").arg(year).arg(month, 2, 10, QLatin1Char('0')));
    setCentralWidget(new MoonCalendarWidget(calendar_));
    menuBar()->setNativeMenuBar(false);
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("Save &As..."), QKeySequence(Qt::CTRL | Qt::Key_S), this, [this] { SavePicture(); });
    file->addAction(tr("&Print..."), QKeySequence(Qt::CTRL | Qt::Key_P), this, [this] { Print(); });
    file->addAction(tr("&Close"), this, [this] { close(); })
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)});
    ResizeWithinScreen(*this, QSize(kMoonCalendarWidth, kMoonCalendarHeight + menuBar()->sizeHint().height()));
}

void MoonCalendarWindow::SavePicture() {
    const CivilDate first{calendar_.year, calendar_.month, 1};
    CivilDate last = first;
    while (NextDate(last).month == first.month) last = NextDate(last);
    SaveSkyPicture(prompt_, Owner::MoonCalendar, "Save Moon calendar",
                   SuggestedFileName("moon-calendar", request_.place ? request_.place->name : std::string(), first, last,
                                     ".png"),
                   DrawMoonCalendar(calendar_, kMoonCalendarWidth, kMoonCalendarHeight),
                   QSize(kMoonCalendarWidth, kMoonCalendarHeight));
}

void MoonCalendarWindow::Print() {
    PrintSkyPicture(prompt_, Owner::MoonCalendar, tr("Moon calendar"),
                    DrawMoonCalendar(calendar_, kMoonCalendarWidth, kMoonCalendarHeight));
}

}  // namespace quorva
