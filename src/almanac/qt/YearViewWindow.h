// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The year view: the year's picture of night, twilights, blue and golden hours and day by date
// and local clock for the almanac window's observer, with what it shows under the mouse, and
// saving it as PNG, SVG or PDF or printing it.

#include <QMainWindow>
#include <QWidget>

#include "almanac/AlmanacTable.h"
#include "almanac/YearPicture.h"
#include "settings/qt/QtPrompt.h"

class QLabel;

namespace quorva {

class UserPrompt;

class YearPictureWidget : public QWidget {
    Q_OBJECT
public:
    explicit YearPictureWidget(const YearSky& sky, QWidget* parent = nullptr);
    // The readout for a point of the widget; empty outside the plot.
    QString ReadoutAt(const QPointF& point) const;

signals:
    void Readout(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const YearSky& sky_;
};

class YearViewWindow : public QMainWindow {
    Q_OBJECT
public:
    // The year of the request's observer and zone, with its light's definitions and horizon.
    YearViewWindow(const AlmanacRequest& request, int year, UserPrompt& prompt, QWidget* parent = nullptr);
    YearPictureWidget* Picture() const { return picture_; }
    const YearSky& Sky() const { return sky_; }
    QString ReadoutText() const;
    void SavePicture();
    void Print();

private:
    AlmanacRequest request_;
    YearSky sky_;
    UserPrompt& prompt_;
    PromptOwner promptOwner_;
    YearPictureWidget* picture_;
    QLabel* readout_;
};

}  // namespace quorva
