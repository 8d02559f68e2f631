// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/SeedFill.h"

#include <utility>

namespace quorva {

// Recolours a connected area in place, with a stack of its own instead of recursion, so a large
// area cannot exhaust the call stack. Each seed taken from the stack is widened to its whole run
// in the row and recoloured, then the rows above and below are searched for new seeds. Recoloured
// pixels no longer match the target, which is what brings the loop to its end.
std::size_t SeedFill(std::span<std::uint32_t> pixels, int width, int height, int x, int y, std::uint32_t colour,
                     std::vector<bool>* filled) {
    // Done before the early returns, so the marks are sized and cleared even when nothing is
    // filled.
    if (filled != nullptr) filled->assign(pixels.size(), false);
    if (width <= 0 || height <= 0 || x < 0 || y < 0 || x >= width || y >= height) return 0;
    if (pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) return 0;
    const auto at = [&](int px, int py) -> std::uint32_t& {
        return pixels[static_cast<std::size_t>(py) * static_cast<std::size_t>(width) + static_cast<std::size_t>(px)];
    };
    const std::uint32_t target = at(x, y);
    // With equal colours a filled pixel would still match, and the loop would never end.
    if (target == colour) return 0;

    // Scanline fill: each span is filled whole, then the rows above and below are searched.
    std::size_t changed = 0;
    std::vector<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty()) {
        auto [sx, sy] = stack.back();
        stack.pop_back();
        // A run can be pushed from more than one neighbour, so it may be filled by now.
        if (at(sx, sy) != target) continue;
        int left = sx, right = sx;
        while (left > 0 && at(left - 1, sy) == target) --left;
        while (right + 1 < width && at(right + 1, sy) == target) ++right;
        for (int px = left; px <= right; ++px) {
            at(px, sy) = colour;
            if (filled != nullptr) (*filled)[static_cast<std::size_t>(sy) * static_cast<std::size_t>(width) +
                                             static_cast<std::size_t>(px)] = true;
        }
        changed += static_cast<std::size_t>(right - left + 1);
        for (const int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= height) continue;
            bool inRun = false;
            for (int px = left; px <= right; ++px) {
                const bool open = at(px, ny) == target;
                // One seed per run is enough, as widening finds the rest: matches at 2, 3 and 5
                // push 2 and 5.
                if (open && !inRun) stack.emplace_back(px, ny);
                inRun = open;
            }
        }
    }
    return changed;
}

}  // namespace quorva
