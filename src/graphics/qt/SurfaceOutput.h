// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A surface written as a PNG, SVG, PDF or BMP file.

#include <QSize>
#include <cstdint>
#include <optional>
#include <string>

#include "files/FileFormats.h"
#include "graphics/GraphicsServer.h"

namespace quorva {

// The file's bytes: raster formats at size pixels, SVG with size as its view box, PDF on a page
// of the surface's shape, size points wide and high; nothing for a format that is not a picture
// of these four (PNG, BMP, SVG, PDF). Every colour in the scheme's.
std::optional<std::string> EncodeSurface(const Surface& surface, FileFormat format, QSize size,
                                         ColourScheme scheme = ColourScheme::Normal);
// Encodes and writes atomically; the error text on failure.
std::optional<std::string> WriteSurfaceFile(const Surface& surface, FileFormat format, QSize size,
                                            const std::string& fileName, ColourScheme scheme = ColourScheme::Normal);

// The picture writer behind PicWrite for the codes offered to it, at the surface's own size.
class QtPictureSink : public PictureSink {
public:
    std::int16_t Write(const Surface& surface, std::int16_t format, const std::string& fileName) override;
};

}  // namespace quorva
