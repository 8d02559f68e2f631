// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/TextNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace quorva {
namespace {

// Pins how settings text becomes numbers and back. The parsers answer malformed text with zero
// rather than an error, the formatters treat width as a minimum and pad on the left, and the text
// helpers work byte by byte. Most tests walk a table of cases, with a trace naming the failing
// row, and the tests share no changing state.
constexpr float kInfinity = std::numeric_limits<float>::infinity();

TEST(ParseRealTest, DecimalNumbersInEveryAllowedShape) {
    struct Case { const char* text; float expected; };
    // Equality is exact, so the result has to be the nearest float: "5.6" must equal the literal
    // 5.6f. Leading spaces are skipped, and digits may be missing on one side of the point.
    for (const Case& c : {Case{"106", 106.0f}, Case{"-7", -7.0f}, Case{"+12", 12.0f}, Case{"5.6", 5.6f},
                          Case{"  5.5", 5.5f}, Case{".5", 0.5f}, Case{"5.", 5.0f}, Case{"-.25", -0.25f},
                          Case{"1e2", 100.0f}, Case{"2.5E-1", 0.25f}, Case{"1e+3", 1000.0f},
                          Case{"0000106.78", 106.78f}, Case{"-25", -25.0f}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseReal(c.text), c.expected);
    }
}

TEST(ParseRealTest, AnythingButOneWholeNumberIsZero) {
    // Zero is also a valid result, so a caller cannot tell "abc" from "0". Leading spaces pass but
    // a leading tab does not, and a broken tail spoils the whole text: "1e" gives 0, not 1.
    for (const char* text : {"", " ", "abc", "nan", "NaN", "inf", "-inf", "infinity", "0x10", "1e", "1e+",
                             "5 ", "5\t", "\t5", "5,5", "1.2.3", ".", "-", "+-5", "--5", "5-", "1 000",
                             "5W", "e5", "1d5", "\xc2\xb9", "5\n"}) {
        SCOPED_TRACE(testing::Message() << '"' << text << '"');
        EXPECT_EQ(ParseReal(text), 0.0f);
    }
    // An embedded NUL ends nothing: the rest is junk after the number.
    EXPECT_EQ(ParseReal(std::string_view("5\0" "1", 3)), 0.0f);
}

TEST(ParseRealTest, ExponentsBeyondFloatOverflowToInfinityAndUnderflowToZero) {
    EXPECT_EQ(ParseReal("1e999"), kInfinity);
    EXPECT_EQ(ParseReal("-1e999"), -kInfinity);
    EXPECT_EQ(ParseReal("1e39"), kInfinity);
    // This exponent does not fit a 64-bit integer, so reading it must not wrap round to a small or
    // negative power.
    EXPECT_EQ(ParseReal("1e99999999999999999999"), kInfinity);
    EXPECT_EQ(ParseReal("1e-999"), 0.0f);
    EXPECT_EQ(ParseReal("-1e-999"), 0.0f);
    EXPECT_EQ(ParseReal("0.0000001e-99999999999999999999"), 0.0f);
    // A zero mantissa wins over a huge exponent, which alone would suggest infinity.
    EXPECT_EQ(ParseReal("0e99999"), 0.0f);
    // Largest float still finite; the halfway point above it rounds away to infinity.
    EXPECT_EQ(ParseReal("3.4028234e38"), std::numeric_limits<float>::max());
    // The halfway point is about 3.40282357e38: 3.4028234e38 lies below it and this value above.
    EXPECT_EQ(ParseReal("3.4028236e38"), kInfinity);
    // A long text of digits is one number, not an overflow of the scan.
    EXPECT_EQ(ParseReal(std::string(400, '0') + "7"), 7.0f);
    // The 1 stands in decimal place 61, so the value is 1e-61 times 1e61. 1e-61 is too small for a
    // float, so digits and exponent must be combined before narrowing.
    EXPECT_EQ(ParseReal("0." + std::string(60, '0') + "1e61"), 1.0f);
}

TEST(ParseInt16Test, SignAndDigitsOnlySaturatingAtTheLimits) {
    struct Case { std::string text; std::int16_t expected; };
    // A point or exponent makes the text invalid here, so "5.0" gives 0. Out-of-range values stop
    // at the nearer limit: 32768 becomes 32767 instead of wrapping to -32768.
    for (const Case& c : {Case{"6", 6}, Case{"06", 6}, Case{"-1", -1}, Case{"+12", 12}, Case{"1994", 1994},
                          Case{"", 0}, Case{"-", 0}, Case{"+", 0}, Case{"5.0", 0}, Case{"1e2", 0},
                          Case{"x", 0}, Case{"12a", 0}, Case{"--1", 0}, Case{"32767", 32767},
                          Case{"32768", 32767}, Case{"-32768", -32768}, Case{"-32769", -32768},
                          Case{"99999999999999999999", 32767}, Case{"-99999999999999999999", -32768},
                          Case{std::string(300, '0') + "42", 42}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseInt16(c.text), c.expected);
    }
}

TEST(FormatFixedTest, RoundsAndRightAlignsWithoutCutting) {
    struct Case { double value; int width, decimals; const char* text; };
    // Text wider than the field is kept whole: -106.7833 gives the six characters of "-106.8" in
    // width 5. Rounding may carry (19.96 to "20.0") and a negative value rounded to zero keeps its
    // sign. Negative width means no padding, unlike printf's left alignment, and negative decimals
    // count as none.
    for (const Case& c : {Case{5, 3, 0, "  5"}, Case{-7, 3, 0, " -7"}, Case{5.6, 2, 0, " 6"},
                          Case{106, 3, 0, "106"}, Case{1234, 2, 0, "1234"}, Case{-106.7833, 5, 1, "-106.8"},
                          Case{32.3167, 5, 1, " 32.3"}, Case{0.04, 4, 1, " 0.0"}, Case{19.96, 4, 1, "20.0"},
                          Case{1.25, 0, 3, "1.250"}, Case{-0.4, 3, 0, " -0"}, Case{7, -5, 0, "7"},
                          Case{7, 0, -2, "7"}}) {
        SCOPED_TRACE(testing::Message() << c.value << " w" << c.width << " d" << c.decimals);
        EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.text);
    }
}

TEST(FormatFixedTest, NonFiniteAndHugeValuesGiveWholeTexts) {
    EXPECT_EQ(FormatFixed(std::nan(""), 5, 0), "  nan");
    // The sign of a NaN is dropped, while that of an infinity is kept.
    EXPECT_EQ(FormatFixed(-std::nan(""), 0, 2), "nan");
    EXPECT_EQ(FormatFixed(HUGE_VAL, 3, 0), "inf");
    EXPECT_EQ(FormatFixed(-HUGE_VAL, 7, 1), "   -inf");
    // 1e30 as a double is exactly 1000000000000000019884624838656.
    EXPECT_EQ(FormatFixed(1e30, 0, 0), "1000000000000000019884624838656");
    const std::string largest = FormatFixed(std::numeric_limits<double>::max(), 3, 2);
    // The largest double has 309 digits before the point; the point and two decimals add 3.
    EXPECT_EQ(largest.size(), 309u + 3u);
    EXPECT_EQ(largest.substr(0, 6), "179769");
    EXPECT_EQ(largest.substr(largest.size() - 3), ".00");
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::denorm_min(), 1, 0), "0");
}

TEST(FormatTimeZoneTest, WholeZonesInWidthThreeOthersWithTheirFraction) {
    struct Case { float zone; const char* text; };
    // These fractions are exact in binary, so the shortest text is also the exact one.
    for (const Case& c : {Case{-7, " -7"}, Case{0, "  0"}, Case{12, " 12"}, Case{-25, "-25"}, Case{5.5f, "5.5"},
                          Case{5.75f, "5.75"}, Case{-3.5f, "-3.5"}, Case{0.5f, "0.5"}, Case{-9.5f, "-9.5"},
                          Case{-0.125f, "-0.125"}, Case{12.75f, "12.75"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatTimeZone(c.zone), c.text);
    }
}

TEST(FormatIntTest, RightAlignsWithoutCutting) {
    struct Case { long value; int width; const char* text; };
    for (const Case& c : {Case{6, 2, " 6"}, Case{-7, 3, " -7"}, Case{21, 2, "21"}, Case{1994, 4, "1994"},
                          Case{120, 2, "120"}, Case{0, 1, "0"}, Case{-32768, 3, "-32768"}, Case{5, 0, "5"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatInt(c.value, c.width), c.text);
    }
    // The most negative long has no positive counterpart, so negating it to get digits would
    // overflow. The expected text is computed because the size of long depends on the platform.
    EXPECT_EQ(FormatInt(std::numeric_limits<long>::min(), 1), std::to_string(std::numeric_limits<long>::min()));
}

TEST(ReadFieldTextTest, TakesTheFirstCharactersThenDropsBlanks) {
    struct Case { std::string text; std::size_t limit; const char* expected; };
    // Cutting comes before dropping blanks: "1   234" with limit 3 leaves "1", where the reverse
    // order would give "123". The limit counts bytes and may split a UTF-8 character.
    for (const Case& c : {Case{"1234567", 5, "12345"}, Case{" 1 2", 5, "12"}, Case{"  5", 5, "5"},
                          Case{"1   234", 3, "1"}, Case{" -7", 5, "-7"}, Case{"west", 1, "w"}, Case{"", 4, ""},
                          Case{"    ", 4, ""}, Case{"12", 0, ""}, Case{"12", 999, "12"},
                          Case{"1\t2", 5, "1\t2"}, Case{"\xc3\xa9x", 1, "\xc3"}}) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" " << c.limit);
        EXPECT_EQ(ReadFieldText(c.text, c.limit), c.expected);
    }
}

// Only A to Z fold: bytes of other letters (UTF-8 "É" and "é") stay distinct whatever the locale.
TEST(AsciiCaseTest, OnlyLatinLettersFold) {
    EXPECT_EQ(AsciiUpperCase("quorva.bmp 1994 \xc3\xa9"), "QUORVA.BMP 1994 \xc3\xa9");
    EXPECT_TRUE(SameIgnoringAsciiCase("QUORva.bmp", "quorVA.BMP"));
    EXPECT_FALSE(SameIgnoringAsciiCase("quorva.bmp", "quorva.bm"));
    // The second bytes, 0x89 and 0xA9, also differ by just the case bit.
    EXPECT_FALSE(SameIgnoringAsciiCase("\xc3\x89", "\xc3\xa9"));
    EXPECT_FALSE(SameIgnoringAsciiCase("[", "{"));  // 0x5B and 0x7B differ by the case bit only
    EXPECT_TRUE(EndsWithIgnoringAsciiCase("/tmp/Chart.SvG", ".svg"));
    EXPECT_TRUE(EndsWithIgnoringAsciiCase(".png", ".PNG"));
    EXPECT_FALSE(EndsWithIgnoringAsciiCase("png", ".png"));
    EXPECT_FALSE(EndsWithIgnoringAsciiCase("chart.png.txt", ".png"));
}

}  // namespace
}  // namespace quorva
