// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The day view: the day's strip with its legend above the day's sky drawn through the graphics
// layer at the window's size, with the time, the phase of the day, both bodies' places and the
// Moon's planning values under the mouse, and saving the picture as PNG, SVG or PDF.

#include <QMainWindow>
#include <QTimer>
#include <QWidget>

#include "almanac/DayPicture.h"
#include "settings/qt/QtPrompt.h"

class QLabel;

namespace quorva {

class DayStripLegend;
class DayStripWidget;
class UserPrompt;

class DayPictureWidget : public QWidget {
    Q_OBJECT
public:
    DayPictureWidget(const DaySky& sky, const AlmanacRequest& request, QWidget* parent = nullptr);
    // The readout for a point of the widget, as shown under the mouse.
    QString ReadoutAt(const QPointF& point) const;
    const Surface& Picture() const { return surface_; }
    // Draws again, the line of the clock where it is now.
    void Redraw();

signals:
    void Readout(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const DaySky& sky_;
    const AlmanacRequest& request_;
    // The palette the picture on screen is drawn in: night mode's and a dark desktop's the dark one.
    DayPalette ScreenPalette() const;
    Surface surface_;
    DayPalette drawnPalette_ = DayPalette::Screen;
};

class DayViewWindow : public QMainWindow {
    Q_OBJECT
public:
    DayViewWindow(const AlmanacRequest& request, const ephemeris::AlmanacDay& day, UserPrompt& prompt,
                  QWidget* parent = nullptr);
    DayPictureWidget* Picture() const { return picture_; }
    DayStripWidget* Strip() const { return strip_; }
    DayStripLegend* Legend() const { return legend_; }
    QString ReadoutText() const;
    void SavePicture();
    void Print();

private:
    AlmanacRequest request_;
    DaySky sky_;
    UserPrompt& prompt_;
    PromptOwner promptOwner_;
    DayPictureWidget* picture_;
    DayStripWidget* strip_;
    DayStripLegend* legend_;
    QLabel* readout_;
    QTimer clock_;  // moves the line of the present moment
};

}  // namespace quorva
