// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file layouts written byte by byte: the device-independent
// bitmap and the Windows metafile, placeable or plain.

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace quorva {

using Rgb = std::uint32_t;  // 0xRRGGBB

// Pixels row by row from the top.
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;
    Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
};

// A bitmap file of 24-bit pixels, bottom row first, rows padded to 4 bytes.
std::string BmpFromRaster(const Raster& raster);
// A bitmap file of 4-bit indices of the 16-colour palette, row by row from the top.
std::string BmpFromIndices(int width, int height, const std::vector<std::uint8_t>& indices);

// Drawing records of a metafile, in picture pixels with y downward.
struct MetaRectangle {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom excluded
    Rgb fill = 0;
};
struct MetaEllipse {
    int left = 0, top = 0, right = 0, bottom = 0;
    Rgb fill = 0;
};
struct MetaPolyline {
    std::vector<std::array<int, 2>> points;
    Rgb colour = 0;
};
struct MetaText {
    int left = 0, baseline = 0;  // where the text starts
    int height = 0;              // character height, pixels
    bool bold = false;
    Rgb colour = 0;
    std::string text;            // Latin-1
};
struct MetaImage {
    int left = 0, top = 0;
    Raster raster;  // drawn at its own size
};
using MetaRecord = std::variant<MetaRectangle, MetaEllipse, MetaPolyline, MetaText, MetaImage>;

struct MetaPicture {
    int width = 0, height = 0;  // pixels
    int pixelsPerInch = 96;
    std::vector<MetaRecord> records;
};

// The metafile: with the placeable header (bounds and resolution) or without it.
std::string WmfBytes(const MetaPicture& picture, bool placeable);

}  // namespace quorva
