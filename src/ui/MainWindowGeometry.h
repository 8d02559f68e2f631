// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the main window opens on a screen, and the scales every other window sizes itself by.
// No Qt here.

#include <cstdint>

namespace quorva {

// Position and size of the main window, and the screen scales other windows size themselves by.
struct MainWindowGeometry {
    float screenScaleX = 1;  // screen width / 640
    float screenScaleY = 1;  // screen height / 480
    std::int16_t x = 0, y = 0, width = 0, height = 0;  // pixels
};

// Trunc(50 sx), Trunc(50 sy), Trunc(490 sx), Trunc(400 sy) of the screen's size in pixels.
MainWindowGeometry ComputeMainWindowGeometry(int screenWidth, int screenHeight);

}  // namespace quorva
