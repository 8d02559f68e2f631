// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The day strip on its own, above the day view's picture, with the time and the sky under the
// mouse; and the legend of the strip's colours.

#include <QWidget>

#include "almanac/DayPicture.h"

namespace quorva {

class DayStripWidget : public QWidget {
    Q_OBJECT
public:
    DayStripWidget(const DaySky& sky, const AlmanacRequest& request, QWidget* parent = nullptr);
    // The readout for an x of the widget, as shown under the mouse.
    QString ReadoutAt(double x) const;
    // The picture whose plot the strip spans, so that their hours line up.
    void AlignWith(const QWidget* picture) { picture_ = picture; }
    // The strip's rectangle in the widget: across the picture's plot (the widget's own width
    // laid out as the picture when it has none).
    QRectF StripRect() const;
    QSize sizeHint() const override;

signals:
    void Readout(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const DaySky& sky_;
    const AlmanacRequest& request_;
    const QWidget* picture_ = nullptr;
};

// Swatches and names of the strip's colours in one line: night, the three twilights, day, blue
// hour, golden hour and the Moon above the horizon.
class DayStripLegend : public QWidget {
    Q_OBJECT
public:
    explicit DayStripLegend(QWidget* parent = nullptr);
    // The names as shown, in order.
    QStringList Names() const;
};

}  // namespace quorva
