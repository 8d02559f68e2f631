// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/StartupPictureFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "support/ScriptedPrompt.h"
#include "support/Shell.h"
#include "support/TestEnvironment.h"
#include "support/TextFiles.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::RecordedBox;
using test::ScriptedPrompt;
using test::TempDir;
using test::WriteBytes;

void Put32(std::string& bytes, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[offset + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i) & 0xFF);
}
void Put16(std::string& bytes, std::size_t offset, std::uint16_t value) {
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>(value >> 8);
}

// A file laid out by hand: file header (its fields left zero), info header, 2^bits colour
// entries, then rowsSize bytes of rows.
std::string HandMadeBitmap(std::int32_t width, std::int32_t height, std::uint16_t bits, std::size_t rowsSize) {
    const std::size_t colours = bits <= 8 ? std::size_t{1} << bits : 0;
    std::string bytes(14 + 40 + 4 * colours + rowsSize, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put32(bytes, 14, 40);
    Put32(bytes, 18, static_cast<std::uint32_t>(width));
    Put32(bytes, 22, static_cast<std::uint32_t>(height));
    Put16(bytes, 26, 1);
    Put16(bytes, 28, bits);
    return bytes;
}

PictureLoad Decode(const std::string& bytes) {
    return DecodeStartupPicture(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

TEST(StartupPictureFileTest, RowsAreReadFromBehindAFullColourTable) {
    // 4 bits, 33 x 10: rows of ((33 x 4 + 31) / 32) x 4 = 20 bytes, 200 in all, from offset 118;
    // neither the file header's data offset nor the count of colours used is consulted.
    std::string bytes = HandMadeBitmap(33, 10, 4, 200);
    ASSERT_EQ(bytes.size(), 118u + 200u);
    Put32(bytes, 10, 54);      // data offset: ignored
    Put32(bytes, 46, 2);       // colours used: ignored
    Put32(bytes, 14 + 40 + 4 * 5, 0x00123456);  // entry 5: blue 56, green 34, red 12
    bytes[118] = 0x5F;         // bottom row: pixels 0 and 1 use entries 5 and 15
    bytes[118 + 9 * 20 + 16] = static_cast<char>(0x50);  // top row, pixel 32: entry 5
    const PictureLoad load = Decode(bytes);
    ASSERT_TRUE(load.bitmap) << load.failure;
    const DeviceIndependentBitmap& bitmap = *load.bitmap;
    EXPECT_EQ(bitmap.rowSize, 20u);
    EXPECT_EQ(bitmap.pixels.size(), 200u);
    EXPECT_EQ(bitmap.colours.size(), 16u);
    EXPECT_EQ(bitmap.IndexAt(0, 9), 5);
    EXPECT_EQ(bitmap.IndexAt(1, 9), 15);
    EXPECT_EQ(bitmap.IndexAt(32, 0), 5);
    EXPECT_EQ(bitmap.ColourAt(0, 9), 0x123456u);  // red 12, green 34, blue 56
}

TEST(StartupPictureFileTest, EightBitAndOneBitLayouts) {
    struct Case { std::int32_t width, height; std::uint16_t bits; std::size_t rowSize, imageSize, rowsOffset; };
    for (const Case& c : {Case{320, 200, 8, 320, 64000, 1078}, Case{9, 5, 1, 4, 20, 62}, Case{33, 1, 1, 8, 8, 62}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at " << c.bits);
        const std::string bytes = HandMadeBitmap(c.width, c.height, c.bits, c.imageSize);
        EXPECT_EQ(bytes.size(), c.rowsOffset + c.imageSize);
        const PictureLoad load = Decode(bytes);
        ASSERT_TRUE(load.bitmap) << load.failure;
        EXPECT_EQ(load.bitmap->rowSize, c.rowSize);
        // One byte less and the rows no longer fit.
        EXPECT_EQ(Decode(bytes.substr(0, bytes.size() - 1)).failure, kPictureCutShortText);
    }
}

// Counts what the decoder asks of a source that claims far more than it holds.
TEST(StartupPictureFileTest, HostileFilesShowNoPictureAndAreNeverOverRead) {
    const std::string good = HandMadeBitmap(4, 2, 8, 8);
    const auto with = [&](auto change) { std::string bytes = good; change(bytes); return bytes; };
    struct Case { const char* name; std::string bytes; const char* failure; };
    const Case cases[] = {
        {"empty", "", kNotWindows3BitmapText},
        {"cut in the header size", good.substr(0, 17), kNotWindows3BitmapText},
        {"core header of 12 bytes", with([](std::string& b) { Put32(b, 14, 12); }), kNotWindows3BitmapText},
        {"cut in the info header", good.substr(0, 40), kPictureCutShortText},
        {"cut in the colour table", good.substr(0, 54 + 1000), kPictureCutShortText},
        {"cut in the rows", good.substr(0, good.size() - 1), kPictureCutShortText},
        {"0 bits", with([](std::string& b) { Put16(b, 28, 0); }), kCannotCreateBitmapText},
        {"2 bits", with([](std::string& b) { Put16(b, 28, 2); }), kCannotCreateBitmapText},
        {"3 bits", with([](std::string& b) { Put16(b, 28, 3); }), kCannotCreateBitmapText},
        {"5 bits", with([](std::string& b) { Put16(b, 28, 5); }), kCannotCreateBitmapText},
        {"7 bits", with([](std::string& b) { Put16(b, 28, 7); }), kCannotCreateBitmapText},
        {"16 bits", with([](std::string& b) { Put16(b, 28, 16); }), kCannotCreateBitmapText},
        {"24 bits", with([](std::string& b) { Put16(b, 28, 24); }), kCannotCreateBitmapText},
        {"32 bits", with([](std::string& b) { Put16(b, 28, 32); }), kCannotCreateBitmapText},
        {"65535 bits", with([](std::string& b) { Put16(b, 28, 65535); }), kCannotCreateBitmapText},
        {"run-length compressed", with([](std::string& b) { Put32(b, 30, 1); }), kPictureCompressedText},
        {"zero width", with([](std::string& b) { Put32(b, 18, 0); }), kPictureSizeText},
        {"zero height", with([](std::string& b) { Put32(b, 22, 0); }), kPictureSizeText},
        {"top-down (negative) height", with([](std::string& b) { Put32(b, 22, static_cast<std::uint32_t>(-2)); }),
         kPictureSizeText},
        {"negative width", with([](std::string& b) { Put32(b, 18, 0x80000000u); }), kPictureSizeText},
        {"width 32768", with([](std::string& b) { Put32(b, 18, 32768); }), kPictureSizeText},
        {"32767 x 32767 at 8 bits in a small file",
         with([](std::string& b) { Put32(b, 18, 32767); Put32(b, 22, 32767); }), kPictureCutShortText},
        {"image size field claiming more", with([](std::string& b) { Put32(b, 34, 0xFFFFFFFFu); }), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t largestRead = 0;
        ByteSource source;
        source.size = c.bytes.size();
        source.read = [&](std::uint64_t offset, std::size_t count, std::uint8_t* out) {
            largestRead = std::max(largestRead, count);
            if (offset > c.bytes.size() || c.bytes.size() - offset < count) return false;
            std::copy_n(c.bytes.data() + offset, count, out);
            return true;
        };
        const PictureLoad load = DecodeStartupPicture(source);
        if (c.failure == nullptr) {
            EXPECT_TRUE(load.bitmap) << "the image size field is not read";
        } else {
            EXPECT_FALSE(load.bitmap);
            EXPECT_EQ(load.failure, c.failure);
        }
        EXPECT_LE(largestRead, std::max<std::size_t>(c.bytes.size(), 40));
    }
}

// The pixels of a file ImageMagick writes, against ImageMagick's own reading of them.
TEST(StartupPictureFileTest, PicturesWrittenByImageMagickDecodeToTheirColours) {
    if (!test::HaveTool("convert")) GTEST_SKIP() << "ImageMagick is not installed";
    TempDir dir("startup-im");
    struct Case { const char* name; const char* options; std::uint16_t bits; };
    for (const Case& c : {Case{"1 bit", "-size 13x5 xc:white -fill black -draw 'point 0,0' -draw 'point 12,4' -type bilevel", 1},
                          Case{"4 bits", "-size 33x10 xc:white -fill red -draw 'rectangle 0,0 4,2' -fill blue -draw 'point 32,9' -colors 16 -type Palette", 4},
                          Case{"8 bits", "-size 40x21 plasma:fractal -colors 200 -compress none", 8}}) {
        SCOPED_TRACE(c.name);
        const std::string bmp = dir.File("picture.bmp"), txt = dir.File("pixels.txt");
        ASSERT_EQ(std::system(("convert " + std::string(c.options) + " BMP3:'" + bmp + "'").c_str()), 0);
        ASSERT_EQ(std::system(("convert '" + bmp + "' -depth 8 txt:'" + txt + "'").c_str()), 0);
        const std::string bytes = ReadBytes(bmp);
        const PictureLoad load = Decode(bytes);
        ASSERT_TRUE(load.bitmap) << load.failure;
        EXPECT_EQ(load.bitmap->bitsPerPixel, c.bits);
        std::istringstream pixels(ReadBytes(txt));
        std::string line;
        std::getline(pixels, line);  // "# ImageMagick pixel enumeration: ..."
        int checked = 0;
        while (std::getline(pixels, line)) {
            int x = 0, y = 0;
            unsigned colour = 0;
            const std::size_t hash = line.find('#');
            ASSERT_EQ(std::sscanf(line.c_str(), "%d,%d:", &x, &y), 2) << line;
            ASSERT_NE(hash, std::string::npos) << line;
            ASSERT_EQ(std::sscanf(line.c_str() + hash + 1, "%6x", &colour), 1) << line;
            ASSERT_EQ(load.bitmap->ColourAt(x, y), colour) << line;
            ++checked;
        }
        EXPECT_EQ(checked, load.bitmap->width * load.bitmap->height);
    }
}

TEST(StartupPictureFileTest, LoadFailureIsOneBoxWithThePictureCaption) {
    TempDir dir("startup-load");
    const std::string path = dir.File("QUORva.bmp");
    WriteBytes(path, HandMadeBitmap(10, 10, 24, 320));
    ScriptedPrompt prompt;
    EXPECT_FALSE(LoadStartupPicture(path, prompt));
    EXPECT_EQ(prompt.Boxes(), (std::vector<RecordedBox>{
                                  {Owner::MainWindow, kCannotCreateBitmapText, "QUORVA.BMP", Buttons::Ok, Icon::None}}));

    prompt.Clear();
    WriteBytes(path, HandMadeBitmap(2, 2, 1, 8));
    EXPECT_TRUE(LoadStartupPicture(path, prompt));
    EXPECT_TRUE(prompt.Boxes().empty());

    // Found, then gone or unreadable before the load.
    prompt.Clear();
    EXPECT_FALSE(LoadStartupPicture(dir.File("gone.bmp"), prompt));
    ASSERT_EQ(prompt.Boxes().size(), 1u);
    EXPECT_EQ(prompt.Boxes()[0].text, kPictureUnreadableText);
}

TEST(StartupPictureFileTest, SearchTakesTheCurrentDirectoryThenThePathInOrder) {
    TempDir dir("startup-search");
    const fs::path cwd = dir.Path() / "cwd", first = dir.Path() / "first", second = dir.Path() / "second";
    for (const fs::path& d : {cwd, first, second}) fs::create_directories(d);
    const std::string path = first.string() + ":" + second.string();

    EXPECT_FALSE(FindStartupPicture(cwd.string(), path));
    fs::create_directories(first / "QUORva.bmp");  // a directory of that name does not count
    WriteBytes(second / "quorva.BMP", "x");
    EXPECT_EQ(FindStartupPicture(cwd.string(), path), (second / "quorva.BMP").string());
    WriteBytes(second / "QUORva.bmp", "x");
    EXPECT_EQ(FindStartupPicture(cwd.string(), path), (second / "QUORva.bmp").string()) << "exact name first";
    fs::remove(first / "QUORva.bmp");
    WriteBytes(first / "QUORVA.BMP", "x");
    EXPECT_EQ(FindStartupPicture(cwd.string(), path), (first / "QUORVA.BMP").string()) << "PATH order";
    WriteBytes(cwd / "QUORva.bmp", "x");
    EXPECT_EQ(FindStartupPicture(cwd.string(), path), (cwd / "QUORva.bmp").string()) << "current directory first";
    fs::remove(cwd / "QUORva.bmp");
    EXPECT_EQ(FindStartupPicture(cwd.string(), second.string() + "::"), (second / "QUORva.bmp").string());
    WriteBytes(cwd / "Quorva.bmp", "x");
    // An empty PATH entry is the current directory, already searched first.
    EXPECT_EQ(FindStartupPicture(cwd.string(), ""), (cwd / "Quorva.bmp").string());
}

TEST(StartupPictureFileTest, TargetIsTheWindowLessItsMenuBand) {
    struct Case { int width, height, lineHeight, targetWidth, targetHeight; };
    // Round(4.5 x 15) = 68 and Round(4.5 x 17) = 76: halves go to the even neighbour.
    for (const Case& c : {Case{490, 400, 16, 489, 344}, Case{490, 400, 15, 489, 348}, Case{490, 400, 17, 489, 340},
                          Case{784, 640, 16, 783, 584}}) {
        SCOPED_TRACE(c.lineHeight);
        const PictureTarget target = StartupPictureTarget(c.width, c.height, c.lineHeight);
        EXPECT_EQ(target.width, c.targetWidth);
        EXPECT_EQ(target.height, c.targetHeight);
    }
}

}  // namespace
}  // namespace quorva
