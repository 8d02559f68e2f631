// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ui/MainWindowGeometry.h"

namespace quorva {

void ResizeWithinScreen(QWidget& window, QSize wanted, bool keepShape) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        window.resize(wanted);
        return;
    }
    const QSize free = screen->availableGeometry().size();
    const WindowSize fitted = FitToScreen({wanted.width(), wanted.height()}, {free.width(), free.height()}, keepShape);
    window.resize(fitted.width, fitted.height);
}

}  // namespace quorva
