// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/PictureFiles.h"

#include <algorithm>
#include <cmath>

#include "graphics/GraphicsServer.h"

namespace quorva {

namespace {

// Builds bitmap files and Windows metafiles in memory as byte strings, low byte first, through one
// small appender. Parts are put together from the inside out: a record's parameters become a
// string, the record wraps them with its size and function, and the finished records go behind a
// header that states their total and greatest length. The metafile's header is therefore written
// after its records, though it stands before them in the result. The 24-bit image block serves
// both the bitmap file and the images within a metafile.
class Bytes {
public:
    void U8(unsigned v) { data_.push_back(static_cast<char>(v & 0xFF)); }
    void U16(unsigned v) {
        U8(v);
        U8(v >> 8);
    }
    // The narrowing keeps the two's complement pattern: −12 becomes 0xFFF4 and is written as F4
    // FF. Only values from −32768 to 32767 survive it, so coordinates and counts must stay in that
    // range.
    void I16(int v) { U16(static_cast<unsigned>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)))); }
    void U32(std::uint32_t v) {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void Append(const std::string& more) { data_ += more; }
    const std::string& Data() const { return data_; }

private:
    std::string data_;
};

constexpr std::uint32_t kBitmapFileHeaderSize = 14, kBitmapInfoHeaderSize = 40;

std::size_t RowBytes(int width, int bitsPerPixel) {
    // Rounds a row up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, which take 4 words
    // or 16 bytes.
    return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel) + 31) / 32 * 4;
}

// The info header, the palette and the bits: what a bitmap file and a metafile's image share.
std::string Dib(const Raster& raster) {
    Bytes b;
    const std::size_t rowBytes = RowBytes(raster.width, 24);
    b.U32(kBitmapInfoHeaderSize);
    b.I32(raster.width);
    b.I32(raster.height);  // positive: bottom row first
    b.U16(1);
    b.U16(24);
    b.U32(0);  // no compression
    b.U32(static_cast<std::uint32_t>(rowBytes * static_cast<std::size_t>(raster.height)));
    b.I32(3780);  // 96 pixels per inch
    b.I32(3780);
    b.U32(0);
    b.U32(0);
    // The raster starts at its top row, so the rows are taken backwards to agree with the positive
    // height above.
    for (int y = raster.height - 1; y >= 0; --y) {
        std::size_t written = 0;
        for (int x = 0; x < raster.width; ++x) {
            const Rgb c = raster.At(x, y);
            // Blue goes first: 0x112233 is written as 33 22 11.
            b.U8(c & 0xFF);
            b.U8((c >> 8) & 0xFF);
            b.U8((c >> 16) & 0xFF);
            written += 3;
        }
        // Fills the row up to the length counted in the size field: at width 5, 15 bytes of colour
        // and one zero.
        for (; written < rowBytes; ++written) b.U8(0);
    }
    return b.Data();
}

// The dib must begin with the 40-byte info header and have its palette, if any, right after it.
std::string BitmapFile(const std::string& dib, std::uint32_t paletteBytes) {
    Bytes b;
    b.U8('B');
    b.U8('M');
    b.U32(static_cast<std::uint32_t>(kBitmapFileHeaderSize + dib.size()));
    b.U32(0);
    // Where the pixels start in the file: 54 without a palette, 118 with the 64 bytes of a
    // 16-colour one.
    b.U32(kBitmapFileHeaderSize + kBitmapInfoHeaderSize + paletteBytes);
    b.Append(dib);
    return b.Data();
}

// GDI's COLORREF: 0x00BBGGRR.
std::uint32_t ColourRef(Rgb c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

enum : unsigned {
    kEof = 0x0000,
    kSetBkMode = 0x0102,
    kSetMapMode = 0x0103,
    kSelectObject = 0x012D,
    kSetTextAlign = 0x012E,
    kDeleteObject = 0x01F0,
    kSetTextColor = 0x0209,
    kSetWindowOrg = 0x020B,
    kSetWindowExt = 0x020C,
    kCreatePen = 0x02FA,
    kCreateFont = 0x02FB,
    kCreateBrush = 0x02FC,
    kPolyline = 0x0325,
    kPolygon = 0x0324,
    kRectangle = 0x041B,
    kTextOut = 0x0521,
    kStretchDib = 0x0F43,
};

std::string SolidBrush(Rgb c) {
    Bytes b;
    b.U16(0);  // BS_SOLID
    b.U32(ColourRef(c));
    b.U16(0);
    return b.Data();
}

// The width is stored as a point of which only x counts, hence the 1 followed by a 0.
std::string Pen(Rgb c) {
    Bytes b;
    b.U16(0);  // PS_SOLID
    b.I16(1);
    b.I16(0);
    b.U32(ColourRef(c));
    return b.Data();
}

// Records in 16-bit words, each led by its size and function.
class MetaWriter {
public:
    // The parameters must have an even length, as sizes are counted in words. The 3 stands for two
    // words of size and one of function, so an 8-byte brush makes a record of 7 words.
    void Record(unsigned function, const std::string& parameters) {
        const std::size_t words = 3 + parameters.size() / 2;
        Bytes b;
        b.U32(static_cast<std::uint32_t>(words));
        b.U16(function);
        b.Append(parameters);
        records_.Append(b.Data());
        maxRecordWords_ = std::max(maxRecordWords_, words);
    }
    // An empty list gives a bare record of 3 words, as the closing one needs.
    void Words(unsigned function, std::initializer_list<int> words) {
        Bytes b;
        for (int w : words) b.I16(w);
        Record(function, b.Data());
    }
    void Colour(unsigned function, Rgb c) {
        Bytes b;
        b.U32(ColourRef(c));
        Record(function, b.Data());
    }

    // A brush in slot 0 and a pen in slot 1 for one shape, deleted after it.
    void FilledShape(Rgb fill, unsigned shape, const std::string& parameters) {
        // No slot number is written when an object is created: the player puts it in the lowest
        // free slot. The brush gets 0 and the pen 1 only because each writer here deletes its
        // objects before it ends.
        Record(kCreateBrush, SolidBrush(fill));
        Words(kSelectObject, {0});
        Record(kCreatePen, Pen(fill));
        Words(kSelectObject, {1});
        Record(shape, parameters);
        Words(kDeleteObject, {0});
        Words(kDeleteObject, {1});
    }

    const std::string& Records() const { return records_.Data(); }
    std::size_t MaxRecordWords() const { return maxRecordWords_; }

private:
    Bytes records_;
    std::size_t maxRecordWords_ = 0;
};

std::string Font(int height, bool bold) {
    Bytes b;
    b.I16(-height);  // negative: the character height without internal leading
    b.I16(0);
    b.I16(0);
    b.I16(0);
    b.I16(bold ? 700 : 400);
    for (int k = 0; k < 5; ++k) b.U8(0);  // italic, underline, strike-out, charset, precision
    b.U8(0);
    b.U8(0);
    b.U8(0x22);  // VARIABLE_PITCH | FF_SWISS
    std::string face = "Arial";
    // The name field has a fixed 32 bytes, filled with zeros. With the 18 bytes before it the font
    // takes 50, an even length as Record needs.
    face.resize(32, '\0');
    b.Append(face);
    return b.Data();
}

void WriteRecord(MetaWriter& w, const MetaRectangle& r) {
    // A one-pixel pen of the fill's colour covers left to right − 1, as a null pen would not.
    Bytes params;
    // Parameters stand in the reverse order of the drawing call's arguments, so bottom comes first
    // and left last.
    for (int v : {r.bottom, r.right, r.top, r.left}) params.I16(v);
    w.FilledShape(r.fill, kRectangle, params.Data());
}

// As a polygon: some players draw an ellipse record's outline without its fill.
void WriteRecord(MetaWriter& w, const MetaEllipse& e) {
    const double cx = (e.left + e.right) / 2.0, cy = (e.top + e.bottom) / 2.0;
    const double rx = (e.right - e.left) / 2.0, ry = (e.bottom - e.top) / 2.0;
    // Corners grow with the size: a box of 40 by 20 has radii 20 and 10 and gets 60. The limits
    // keep a tiny ellipse round and a huge one from swelling the record.
    const int corners = std::clamp(static_cast<int>(2 * (rx + ry)), 16, 720);
    Bytes params;
    params.I16(corners);
    // The first corner is not repeated at the end, since a polygon closes itself.
    for (int k = 0; k < corners; ++k) {
        const double angle = 2 * 3.14159265358979323846 * k / corners;
        params.I16(static_cast<int>(std::nearbyint(cx + rx * std::cos(angle))));
        params.I16(static_cast<int>(std::nearbyint(cy + ry * std::sin(angle))));
    }
    w.FilledShape(e.fill, kPolygon, params.Data());
}

void WriteRecord(MetaWriter& w, const MetaPolyline& p) {
    // Returning before the pen is created leaves slot 0 free for the next record.
    if (p.points.size() < 2) return;
    Bytes params;
    params.I16(static_cast<int>(p.points.size()));
    for (const auto& [x, y] : p.points) {
        params.I16(x);
        params.I16(y);
    }
    // No brush is made here, so the pen takes slot 0.
    w.Record(kCreatePen, Pen(p.colour));
    w.Words(kSelectObject, {0});
    w.Record(kPolyline, params.Data());
    w.Words(kDeleteObject, {0});
}

void WriteRecord(MetaWriter& w, const MetaText& t) {
    w.Record(kCreateFont, Font(t.height, t.bold));
    w.Words(kSelectObject, {0});
    // The text colour stays in force in the player, so each text sets its own.
    w.Colour(kSetTextColor, t.colour);
    Bytes params;
    params.I16(static_cast<int>(t.text.size()));
    std::string text = t.text;
    // The padding keeps the record in whole words, while the count above stays the true length:
    // five characters are counted as 5 and stored in 6 bytes.
    if (text.size() % 2 != 0) text.push_back('\0');
    params.Append(text);
    params.I16(t.baseline);
    params.I16(t.left);
    w.Record(kTextOut, params.Data());
    w.Words(kDeleteObject, {0});
}

void WriteRecord(MetaWriter& w, const MetaImage& image) {
    const Raster& r = image.raster;
    if (r.width <= 0 || r.height <= 0) return;
    Bytes params;
    params.U32(0x00CC0020);  // SRCCOPY
    params.U16(0);           // DIB_RGB_COLORS
    // The source's height and width, its origin, then the target's height and width and its
    // corner. Equal sizes on both sides mean no scaling.
    params.I16(r.height);
    params.I16(r.width);
    params.I16(0);
    params.I16(0);
    params.I16(r.height);
    params.I16(r.width);
    params.I16(image.top);
    params.I16(image.left);
    params.Append(Dib(r));
    w.Record(kStretchDib, params.Data());
}

}  // namespace

std::string BmpFromRaster(const Raster& raster) { return BitmapFile(Dib(raster), 0); }

// The indices must hold at least width × height entries.
std::string BmpFromIndices(int width, int height, const std::vector<std::uint8_t>& indices) {
    Bytes b;
    const std::size_t rowBytes = RowBytes(width, 4);
    b.U32(kBitmapInfoHeaderSize);
    b.I32(width);
    b.I32(height);
    b.U16(1);
    b.U16(4);
    b.U32(0);
    b.U32(static_cast<std::uint32_t>(rowBytes * static_cast<std::size_t>(height)));
    b.I32(3780);
    b.I32(3780);
    // The colours used and the colours that matter. The first must agree with the entries written
    // below and with the palette length passed to BitmapFile, or the pixels would be sought in the
    // wrong place.
    b.U32(16);
    b.U32(16);
    for (int k = 0; k < 16; ++k) {
        const PaletteRgb c = PaletteColour(k);
        b.U8(c.blue);
        b.U8(c.green);
        b.U8(c.red);
        b.U8(0);
    }
    for (int y = height - 1; y >= 0; --y) {
        // Starting from zeros gives the padding at once and lets the loop set each half byte with
        // a plain OR.
        std::string row(rowBytes, '\0');
        for (int x = 0; x < width; ++x) {
            // The mask keeps an index above 15 from spilling into the neighbouring pixel's half.
            const unsigned index = indices[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                           static_cast<std::size_t>(x)] & 0x0F;
            auto& byte = row[static_cast<std::size_t>(x) / 2];
            // Two pixels share a byte, the left one in the high half: 3 and then 10 give 0x3A.
            byte = static_cast<char>(static_cast<unsigned char>(byte) | (x % 2 == 0 ? index << 4 : index));
        }
        b.Append(row);
    }
    return BitmapFile(b.Data(), 16 * 4);
}

std::string WmfBytes(const MetaPicture& picture, bool placeable) {
    MetaWriter w;
    // The mode comes before the extent, because a player ignores the window extent in the modes of
    // fixed scale.
    w.Words(kSetMapMode, {8});  // MM_ANISOTROPIC: the window below maps to the frame
    w.Words(kSetWindowOrg, {0, 0});
    w.Words(kSetWindowExt, {picture.height, picture.width});
    w.Words(kSetBkMode, {1});     // TRANSPARENT
    w.Words(kSetTextAlign, {24});  // TA_BASELINE | TA_LEFT
    // The type held by the variant picks the WriteRecord overload. The order is the painting
    // order, so later records cover earlier ones.
    for (const MetaRecord& record : picture.records) std::visit([&](const auto& r) { WriteRecord(w, r); }, record);
    w.Words(kEof, {});

    Bytes out;
    if (placeable) {
        Bytes header;
        header.U32(0x9AC6CDD7);
        header.U16(0);
        // The bounds run left, top, right, bottom here, unlike the reversed parameters of the
        // records.
        header.I16(0);
        header.I16(0);
        header.I16(picture.width);
        header.I16(picture.height);
        header.U16(static_cast<unsigned>(picture.pixelsPerInch));
        header.U32(0);
        // The exclusive or of the ten words before it. For 640 by 480 at 96 pixels per inch it is
        // 0x5411. The casts to unsigned char keep bytes above 0x7F from being sign-extended into
        // the high bits.
        unsigned checksum = 0;
        const std::string& h = header.Data();
        for (std::size_t k = 0; k + 1 < h.size(); k += 2)
            checksum ^= static_cast<unsigned char>(h[k]) | (static_cast<unsigned>(static_cast<unsigned char>(h[k + 1])) << 8);
        header.U16(checksum);
        out.Append(header.Data());
    }
    constexpr std::size_t kHeaderWords = 9;
    out.U16(1);  // in memory
    out.U16(kHeaderWords);
    out.U16(0x0300);
    // The total in words counts this header and the records, but not the placeable header in
    // front.
    out.U32(static_cast<std::uint32_t>(kHeaderWords + w.Records().size() / 2));
    // Enough because no writer holds more than a brush and a pen; one that kept a third object
    // would have to raise it.
    out.U16(2);  // object slots used at once
    out.U32(static_cast<std::uint32_t>(w.MaxRecordWords()));
    out.U16(0);
    out.Append(w.Records());
    return out.Data();
}

}  // namespace quorva
