// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Moon calendar of a month, drawn through the graphics layer at the window's size; saved
// as PNG, SVG or PDF and printed through the shared printing.

#include <QMainWindow>
#include <QWidget>

#include "almanac/MoonCalendar.h"
#include "settings/qt/QtPrompt.h"

namespace quorva {

class UserPrompt;

class MoonCalendarWidget : public QWidget {
    Q_OBJECT
public:
    explicit MoonCalendarWidget(const MoonCalendar& calendar, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const MoonCalendar& calendar_;
    Surface surface_;
    bool drawnDark_ = false;  // the surface is the dark variant, for night mode
};

class MoonCalendarWindow : public QMainWindow {
    Q_OBJECT
public:
    // firstWeekday 1 Monday … 7 Sunday; 0 takes the locale's.
    MoonCalendarWindow(const AlmanacRequest& request, int year, int month, UserPrompt& prompt,
                       QWidget* parent = nullptr, int firstWeekday = 0);
    const MoonCalendar& Calendar() const { return calendar_; }
    void SavePicture();
    void Print();

private:
    AlmanacRequest request_;
    MoonCalendar calendar_;
    UserPrompt& prompt_;
    PromptOwner promptOwner_;
};

}  // namespace quorva
