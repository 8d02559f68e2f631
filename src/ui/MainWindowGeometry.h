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

struct WindowSize {
    int width = 0, height = 0;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};
// The size a window opens at on a screen whose free area is available (device-independent
// pixels): the wanted size, or where that is wider or higher than nine tenths of the area, the
// wanted size shrunk to fit: by one factor where the window keeps its shape (a picture), else
// each side on its own (a table); never below 1.
WindowSize FitToScreen(WindowSize wanted, WindowSize available, bool keepShape = true);

}  // namespace quorva
