// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/PictureFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "support/Shell.h"
#include "support/TestEnvironment.h"
#include "support/TextFiles.h"

namespace quorva {
namespace {

using test::TempDir;
using test::WriteBytes;

using test::ShellQuoted;

// Standard output of a shell command, its errors dropped.
std::string Output(const std::string& command) { return test::RunShell(command + " 2>/dev/null").out; }

// Pixels of an image file as ImageMagick reads them: "x,y" to "#RRGGBB".
std::map<std::string, std::string> PixelsOf(const std::string& path) {
    std::map<std::string, std::string> pixels;
    // Eight bits per channel give two hex digits each, which the seven characters cut out below
    // depend on. If the command fails, the text is empty and so is the map.
    const std::string text = Output("convert " + ShellQuoted(path) + " -depth 8 txt:-");
    std::size_t at = 0;
    while ((at = text.find('\n', at)) != std::string::npos) {
        // Stepping past a newline before reading skips the header line that ImageMagick writes
        // first. After the last newline no colon is found, which ends the loop.
        ++at;
        const std::size_t colon = text.find(':', at), hash = text.find('#', at);
        if (colon == std::string::npos || hash == std::string::npos) break;
        // Takes the # and six digits, leaving out whatever follows, such as a colour name.
        pixels[text.substr(at, colon - at)] = text.substr(hash, 7);
    }
    return pixels;
}

TEST(PictureFilesTest, BitmapsReadBackPixelForPixel) {
    TempDir dir("bmp");
    // 5 wide: rows of 15 bytes padded to 16 in 24 bits, odd width in 4 bits.
    Raster raster{5, 3, {}};
    // Each column adds 0x102030 and each row adds 1 to blue, so every pixel is different: (4, 2)
    // is 0x50A0F0 + 2. No channel overflows, as the largest blue value is 0xF2.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) raster.pixels.push_back(static_cast<Rgb>(0x102030 * (x + 1) + 0x000001 * y));
    const std::string rgb = BmpFromRaster(raster);
    EXPECT_EQ(rgb.substr(0, 2), "BM");
    // File header, info header and three padded rows: 14 + 40 + 48 = 102 bytes.
    EXPECT_EQ(rgb.size(), 14u + 40u + 3u * 16u);
    WriteBytes(dir.File("rgb.bmp"), rgb);
    EXPECT_EQ(Output("identify -format '%m %w %h' " + ShellQuoted(dir.File("rgb.bmp"))), "BMP3 5 3");
    std::map<std::string, std::string> pixels = PixelsOf(dir.File("rgb.bmp"));
    EXPECT_EQ(pixels["0,0"], "#102030");
    EXPECT_EQ(pixels["4,0"], "#50A0F0");
    // The 2 in blue shows that this is the bottom row, so a picture written upside down would fail
    // here.
    EXPECT_EQ(pixels["4,2"], "#50A0F2");

    std::vector<std::uint8_t> indices;
    // Index k lands at x = k % 5, y = k / 5, so 8 is at (3, 1) and 12 at (2, 2).
    for (int k = 0; k < 15; ++k) indices.push_back(static_cast<std::uint8_t>(k));
    WriteBytes(dir.File("indices.bmp"), BmpFromIndices(5, 3, indices));
    pixels = PixelsOf(dir.File("indices.bmp"));
    EXPECT_EQ(pixels["0,0"], "#000000");
    EXPECT_EQ(pixels["1,0"], "#0000AA");
    EXPECT_EQ(pixels["3,1"], "#555555");  // index 8, dark grey
    EXPECT_EQ(pixels["1,2"], "#55FFFF");  // index 11, light cyan
    EXPECT_EQ(pixels["2,2"], "#FF5555");  // index 12, light red
}

// A picture of every record kind, rendered by libwmf; the probes sit clear of every edge.
MetaPicture SamplePicture() {
    MetaPicture picture{200, 100, 96, {}};
    // Records paint in order, each over the earlier ones: grey everywhere, cyan over the left
    // half, then the white disc on the cyan.
    picture.records.push_back(MetaRectangle{0, 0, 200, 100, 0x555555});
    picture.records.push_back(MetaRectangle{0, 0, 100, 100, 0x55FFFF});
    picture.records.push_back(MetaEllipse{20, 20, 80, 80, 0xFFFFFF});
    picture.records.push_back(MetaPolyline{{{110, 10}, {190, 10}}, 0xFF5555});
    picture.records.push_back(MetaText{110, 60, 14, true, 0xFFFFFF, "15"});
    // The pixel count must match the size: 20 * 10 = 200.
    Raster red{20, 10, std::vector<Rgb>(200, 0xAA0000)};
    picture.records.push_back(MetaImage{150, 80, red});
    return picture;
}

TEST(PictureFilesTest, MetafilesPlaceableAndPlainRenderInLibwmf) {
    TempDir dir("wmf");
    for (bool placeable : {true, false}) {
        SCOPED_TRACE(placeable ? "placeable" : "plain");
        const std::string bytes = WmfBytes(SamplePicture(), placeable);
        if (placeable) {
            EXPECT_EQ(bytes.substr(0, 4), std::string("\xD7\xCD\xC6\x9A", 4));
        } else {
            // The length is given explicitly because the bytes contain zeros, which would
            // otherwise end the string early.
            EXPECT_EQ(bytes.substr(0, 6), std::string("\x01\x00\x09\x00\x00\x03", 6));
        }
        const std::string wmf = dir.File("sample.wmf"), png = dir.File("sample.png");
        WriteBytes(wmf, bytes);
        // Both passes use the same file name. Without the removal, a failed second conversion
        // would be judged by the first pass's image.
        std::remove(png.c_str());
        // Rendering at 200 by 100, the picture's own size, lets the probes below use the record
        // coordinates unchanged.
        Output("wmf2gd -t png --maxwidth=200 --maxheight=100 --maxsize -o " + ShellQuoted(png) + " " + ShellQuoted(wmf));
        // A converter that wrote nothing gives an empty text here, and the test stops before
        // probing pixels that do not exist.
        ASSERT_EQ(Output("identify -format '%w %h' " + ShellQuoted(png)), "200 100");
        std::map<std::string, std::string> pixels = PixelsOf(png);
        EXPECT_EQ(pixels["50,50"], "#FFFFFF");   // the disc
        EXPECT_EQ(pixels["10,50"], "#55FFFF");   // the cyan half
        EXPECT_EQ(pixels["130,40"], "#555555");  // the grey half
        EXPECT_EQ(pixels["150,10"], "#FF5555");  // the line
        EXPECT_EQ(pixels["160,85"], "#AA0000");  // the embedded bitmap
        const std::string svg = dir.File("sample.svg");
        Output("wmf2svg -o " + ShellQuoted(svg) + " " + ShellQuoted(wmf));
        EXPECT_NE(test::ReadBytes(svg).find("<polygon"), std::string::npos);
    }
}

}  // namespace
}  // namespace quorva
