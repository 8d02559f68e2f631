#pragma once
// A surface written as a PNG, SVG, PDF or BMP file.

#include <QSize>
#include <cstdint>
#include <optional>
#include <string>

#include "graphics/GraphicsServer.h"

namespace quorva {

enum class PictureFormat { Png, Svg, Pdf, Bmp };

// The format named by the file's extension (case ignored), if it is one of ours.
std::optional<PictureFormat> PictureFormatOf(const std::string& fileName);

// The file's bytes: raster formats at size pixels, SVG with size as its view box, PDF on a page
// of the surface's shape, size points wide and high.
std::optional<std::string> EncodeSurface(const Surface& surface, PictureFormat format, QSize size);
// Encodes and writes atomically; the error text on failure.
std::optional<std::string> WriteSurfaceFile(const Surface& surface, PictureFormat format, QSize size,
                                            const std::string& fileName);

// The picture writer behind PicWrite for PNG, SVG, PDF and BMP at the surface's own size.
class QtPictureSink : public PictureSink {
public:
    std::int16_t Write(const Surface& surface, std::int16_t format, const std::string& fileName) override;
};

// Picture format codes of PicWrite this writer knows.
constexpr std::int16_t kPictureBmp = 4, kPicturePng = 5, kPictureSvg = 6, kPicturePdf = 7;

}  // namespace quorva
