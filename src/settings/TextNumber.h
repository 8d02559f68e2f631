// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversions between entered texts and numbers shared by every input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorva {

// Leading blanks skipped, then exactly one decimal number (sign, digits, fraction, exponent)
// and nothing else; any other text, the empty text included, gives 0. Never fails.
float ParseReal(std::string_view text);

// Optional sign and decimal digits, nothing else; any other text gives 0. Saturates at the
// 16-bit limits.
std::int16_t ParseInt16(std::string_view text);

// value rounded to decimals places, no exponent, right-aligned with blanks to at least width.
std::string FormatFixed(double value, int width, int decimals);
// A time zone's text: a whole zone right-aligned in width 3 (" -7"), any other the shortest
// decimal without exponent that reads back as the same float ("5.5", "-3.75").
std::string FormatTimeZone(float zone);
// An integer right-aligned with blanks to at least width.
std::string FormatInt(long value, int width);

// One or more of 0 to 9 and nothing else.
bool AllDigits(std::string_view text);
// Digits with an optional fraction: 7, 5.5, .5, 32.
bool IsUnsignedDecimal(std::string_view text);
// The text without its leading and trailing blanks.
std::string_view TrimmedBlanks(std::string_view text);

// The first limit characters of a field's text with every blank removed.
std::string ReadFieldText(std::string_view fieldText, std::size_t limit);
// The text with a to z made A to Z; every other byte as it is.
std::string AsciiUpperCase(std::string text);
// Equal when A to Z and a to z are taken as the same; every other byte must match.
bool SameIgnoringAsciiCase(std::string_view a, std::string_view b);
// text ends with suffix, A to Z and a to z taken as the same.
bool EndsWithIgnoringAsciiCase(std::string_view text, std::string_view suffix);

}  // namespace quorva
