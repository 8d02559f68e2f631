// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fill of a connected area about a point on a raster, for the shade operation.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quorva {

// Recolours the 4-connected area of the colour under (x, y) with colour, stopping at any other
// colour. pixels holds width × height values row by row. Marks each changed pixel in filled
// (resized to the grid) when given; the number of pixels changed. A seed outside the grid, or
// on a pixel of colour already, changes nothing.
std::size_t SeedFill(std::span<std::uint32_t> pixels, int width, int height, int x, int y, std::uint32_t colour,
                     std::vector<bool>* filled = nullptr);

}  // namespace quorva
