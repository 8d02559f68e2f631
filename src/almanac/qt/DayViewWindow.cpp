#include "almanac/qt/DayViewWindow.h"

#include <QDateTime>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>

#include "files/SaveFile.h"
#include "graphics/qt/SurfaceOutput.h"
#include "graphics/qt/SurfacePainter.h"

namespace quorva {

namespace {

constexpr double kUnixEpochJd = 2440587.5;

sky::JulianDate Now() {
    return {kUnixEpochJd, static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 86400000.0};
}

}  // namespace

DayPictureWidget::DayPictureWidget(const DaySky& sky, const AlmanacRequest& request, QWidget* parent)
    : QWidget(parent), sky_(sky), request_(request) {
    setMouseTracking(true);
    setMinimumSize(480, 320);
}

void DayPictureWidget::resizeEvent(QResizeEvent*) {
    surface_ = DrawDayPicture(sky_, width(), height(), Now());
}

void DayPictureWidget::paintEvent(QPaintEvent*) {
    if (surface_.width != width() || surface_.height != height()) surface_ = DrawDayPicture(sky_, width(), height(), Now());
    QPainter painter(this);
    PaintSurface(surface_, painter, QRectF(0, 0, width(), height()));
}

QString DayPictureWidget::ReadoutAt(const QPointF& point) const {
    const DayPictureLayout layout = LayOutDayPicture(width(), height(), sky_.lengthHours);
    return QString::fromStdString(DayReadout(sky_, request_, layout.HoursAt(point.x())));
}

void DayPictureWidget::mouseMoveEvent(QMouseEvent* event) { emit Readout(ReadoutAt(event->position())); }

DayViewWindow::DayViewWindow(const AlmanacRequest& request, const sky::AlmanacDay& day, UserPrompt& prompt,
                             QWidget* parent)
    : QMainWindow(parent), request_(request), sky_(ComputeDaySky(day, request_)), prompt_(prompt),
      promptOwner_(prompt, Owner::DayView, this), picture_(new DayPictureWidget(sky_, request_)),
      readout_(new QLabel) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Day view: %1").arg(QString::fromStdString(AlmanacDateText(day.date))));
    setCentralWidget(picture_);
    statusBar()->addWidget(readout_, 1);
    connect(picture_, &DayPictureWidget::Readout, readout_, &QLabel::setText);
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("Save &As..."), QKeySequence(Qt::CTRL | Qt::Key_S), this, [this] { SavePicture(); });
    file->addAction(QStringLiteral("&Close"), QKeySequence(Qt::CTRL | Qt::Key_W), this, [this] { close(); });
    menuBar()->setNativeMenuBar(false);
    resize(kDayPictureWidth, kDayPictureHeight + 60);
}

QString DayViewWindow::ReadoutText() const { return readout_->text(); }

void DayViewWindow::SavePicture() {
    SaveFileRequest request;
    request.caption = "Save day view";
    request.filters = {{"PNG pictures", "*.png"}, {"SVG pictures", "*.svg"}, {"PDF files", "*.pdf"}};
    const std::optional<std::string> path = prompt_.ChooseSaveFile(Owner::DayView, request);
    if (!path || path->empty()) return;
    const std::optional<PictureFormat> format = PictureFormatOf(*path);
    if (!format) {
        prompt_.Ask(Owner::DayView, "The day view is saved as .png, .svg or .pdf.", request.caption, Buttons::Ok,
                    Icon::Exclamation);
        return;
    }
    SaveState state;
    state.currentFileName = *path;
    if (!ConfirmOverwrite(Owner::DayView, state, prompt_)) return;
    const Surface surface = DrawDayPicture(sky_, kDayPictureWidth, kDayPictureHeight, Now());
    if (const std::optional<std::string> failure =
            WriteSurfaceFile(surface, *format, QSize(kDayPictureWidth, kDayPictureHeight), *path))
        prompt_.Ask(Owner::DayView, *failure, request.caption, Buttons::Ok, Icon::Exclamation);
}

}  // namespace quorva
