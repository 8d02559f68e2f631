// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainWindowGeometry.h"

#include <algorithm>

#include "builtin/Real.h"

namespace quorva {

namespace {

constexpr float kReferenceScreenWidth = 640.0f, kReferenceScreenHeight = 480.0f;
constexpr float kWindowX = 50.0f, kWindowY = 50.0f, kWindowWidth = 490.0f, kWindowHeight = 400.0f;

}  // namespace

MainWindowGeometry ComputeMainWindowGeometry(int screenWidth, int screenHeight) {
    MainWindowGeometry geometry;
    // Single precision throughout: 1152 / 640 × 50 must give 90, not 89.
    geometry.screenScaleX = static_cast<float>(screenWidth) / kReferenceScreenWidth;
    geometry.screenScaleY = static_cast<float>(screenHeight) / kReferenceScreenHeight;
    const float x = kWindowX * geometry.screenScaleX, y = kWindowY * geometry.screenScaleY;
    const float width = kWindowWidth * geometry.screenScaleX;
    const float height = kWindowHeight * geometry.screenScaleY;
    geometry.x = TruncToInt16(x);
    geometry.y = TruncToInt16(y);
    geometry.width = TruncToInt16(width);
    geometry.height = TruncToInt16(height);
    return geometry;
}

WindowSize FitToScreen(WindowSize wanted, WindowSize available, bool keepShape) {
    constexpr double kShare = 0.9;
    if (wanted.width <= 0 || wanted.height <= 0 || available.width <= 0 || available.height <= 0) return wanted;
    if (!keepShape)
        return {std::max(1, std::min(wanted.width, static_cast<int>(kShare * available.width))),
                std::max(1, std::min(wanted.height, static_cast<int>(kShare * available.height)))};
    const double factor = std::min({1.0, kShare * available.width / wanted.width, kShare * available.height / wanted.height});
    if (factor >= 1.0) return wanted;
    return {std::max(1, static_cast<int>(wanted.width * factor)), std::max(1, static_cast<int>(wanted.height * factor))};
}

}  // namespace quorva
