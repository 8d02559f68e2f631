// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/qt/SurfaceWidget.h"

#include <QPainter>
#include <QPointer>

#include "graphics/qt/SurfacePainter.h"

namespace quorva {

SurfaceWidget::SurfaceWidget(DisplayListServer& server, QWidget* parent) : QWidget(parent), server_(server) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

SurfaceWidget::~SurfaceWidget() {
    if (surface_ != 0) server_.SetSurfaceListener(surface_, nullptr);
}

void SurfaceWidget::ShowSurface(std::int16_t surface) {
    if (surface_ != 0) server_.SetSurfaceListener(surface_, nullptr);
    surface_ = surface;
    cache_ = QImage();
    update();
    if (surface == 0) return;
    QPointer<SurfaceWidget> self(this);
    server_.SetSurfaceListener(surface, [self] {
        if (self) self->update();
    });
}

void SurfaceWidget::SetKeepAspect(bool keep) {
    keepAspect_ = keep;
    update();
}

QRect SurfaceWidget::PictureRect() const {
    const Surface* surface = server_.FindSurface(surface_);
    if (!keepAspect_ || surface == nullptr || !(surface->width > 0) || !(surface->height > 0)) return rect();
    const QSize fitted =
        QSizeF(surface->width, surface->height).scaled(QSizeF(size()), Qt::KeepAspectRatio).toSize().boundedTo(size());
    return QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

void SurfaceWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Surface* surface = server_.FindSurface(surface_);
    const ColourScheme scheme = ScreenColourScheme();
    if (surface == nullptr) {
        painter.fillRect(rect(), SchemeColourOf(15, scheme));
        return;
    }
    const QRect target = PictureRect();
    if (target != rect()) painter.fillRect(rect(), palette().color(QPalette::Window));
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(target.size()) * ratio).toSize();
    if (cache_.size() != pixels || cachedRevision_ != surface->revision || cachedScheme_ != scheme) {
        cache_ = twinColoursAtNight_ && scheme == ColourScheme::Night
                     ? RenderSurfaceImage(WithTwinColours(*surface), pixels, scheme)
                     : RenderSurfaceImage(*surface, pixels, scheme);
        cachedScheme_ = scheme;
        cache_.setDevicePixelRatio(ratio);
        cachedRevision_ = surface->revision;
        ++renderCount_;
    }
    painter.drawImage(QPointF(target.topLeft()), cache_);
}

}  // namespace quorva
