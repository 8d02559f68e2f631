// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows open at their size, or smaller where the screen they open on has less room.

#include <QSize>

class QWidget;

namespace quorva {

// Resizes the window to wanted, shrunk to the free area of its screen (its parent's, else the
// primary one) as FitToScreen has it.
void ResizeWithinScreen(QWidget& window, QSize wanted, bool keepShape = true);

}  // namespace quorva
