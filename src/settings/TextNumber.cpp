// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/TextNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace quorva {

namespace {

// Turns field texts into numbers and back, with the same rules for each input and no dependence on
// the locale. Real numbers pass through a strict splitter first, and from_chars converts only what
// the splitter accepted, so text it would read halfway is refused as a whole. Integers are summed
// by hand with saturation. Formatting goes through to_chars and then one padding helper that fills
// on the left. The functions keep no state between calls, and bad text yields 0 or false instead
// of an error.
constexpr char kBlank = ' ';

// Widths and decimals beyond this are treated as this: no text of the program comes near it,
// and it keeps a stray argument from asking for gigabytes.
constexpr int kMaxFormatLength = 255;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Only the space character counts as blank. A leading tab stays and makes both number parsers
// return 0.
std::string_view SkipLeadingBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlank);
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

// The parts of a decimal number that fills the whole text; valid is false for anything else.
struct DecimalParts {
    bool valid = false;
    bool negative = false;
    // The three views point into the caller's text, so the parts must not outlive it.
    std::string_view unsignedText;  // the number without its sign, as from_chars takes it
    std::string_view integerDigits, fractionDigits;
    long exponent = 0;              // saturated well beyond any float's range
};

// Scans sign, integer digits, fraction and exponent in that order. Each early return leaves valid
// false.
DecimalParts SplitDecimal(std::string_view text) {
    DecimalParts parts;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        parts.negative = text[i] == '-';
        ++i;
    }
    parts.unsignedText = text.substr(i);
    const std::size_t integerStart = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    parts.integerDigits = text.substr(integerStart, i - integerStart);
    if (i < text.size() && text[i] == '.') {
        const std::size_t fractionStart = ++i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        parts.fractionDigits = text.substr(fractionStart, i - fractionStart);
    }
    // Refuses the empty text, a lone sign and a lone point, while "5." and ".5" go on.
    if (parts.integerDigits.empty() && parts.fractionDigits.empty()) return parts;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        const std::size_t exponentStart = i;
        // Digits past the cap are still consumed, so the end check below sees the whole text. The
        // exponent stops at 999,999,999 at most, which fits a 32-bit long even after DecimalOrder
        // adds its own capped digit count.
        for (; i < text.size() && IsDigit(text[i]); ++i)
            if (parts.exponent < 100'000'000) parts.exponent = parts.exponent * 10 + (text[i] - '0');
        // An "e" without digits makes the text invalid, so "1e" gives 0 and not 1.
        if (i == exponentStart) return parts;
        if (negativeExponent) parts.exponent = -parts.exponent;
    }
    parts.valid = i == text.size();
    return parts;
}

// Decimal exponent of the leading significant digit; only its sign is used, to tell an
// overflow from an underflow, so the saturation of the parts does no harm.
long DecimalOrder(const DecimalParts& parts) {
    // Leading zeros don't count: "0123e37" has its first significant digit at 37 + 3 - 1 = 39.
    const std::size_t firstInteger = parts.integerDigits.find_first_not_of('0');
    if (firstInteger != std::string_view::npos)
        return parts.exponent + static_cast<long>(std::min<std::size_t>(
                                    parts.integerDigits.size() - firstInteger - 1, 100'000'000));
    const std::size_t firstFraction = parts.fractionDigits.find_first_not_of('0');
    // With no significant integer digit, the zeros after the point lower the order: "0.001e50"
    // gives 50 - 2 - 1 = 47.
    return parts.exponent - static_cast<long>(std::min<std::size_t>(firstFraction, 100'000'000)) - 1;
}

std::string PadLeft(std::string text, int width) {
    // Clamping comes before the cast, because a negative width would turn into a huge unsigned
    // size. Text longer than the width is never cut.
    const std::size_t wanted = static_cast<std::size_t>(std::clamp(width, 0, kMaxFormatLength));
    if (text.size() < wanted) text.insert(0, wanted - text.size(), kBlank);
    return text;
}

}  // namespace

float ParseReal(std::string_view text) {
    const DecimalParts parts = SplitDecimal(SkipLeadingBlanks(text));
    if (!parts.valid) return 0.0f;
    float value = 0.0f;
    const char* const first = parts.unsignedText.data();
    const char* const last = first + parts.unsignedText.size();
    // from_chars takes no leading plus, hence the text without its sign; the sign is put back at
    // the end.
    const std::from_chars_result result = std::from_chars(first, last, value, std::chars_format::general);
    // On a range error from_chars leaves value untouched and doesn't say which way it went. The
    // order decides: "1e39" becomes infinity, "1e-50" becomes 0.
    if (result.ec == std::errc::result_out_of_range)
        value = DecimalOrder(parts) > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    else if (result.ec != std::errc{} || result.ptr != last)
        return 0.0f;
    return parts.negative ? -value : value;
}

std::int16_t ParseInt16(std::string_view text) {
    text = SkipLeadingBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return 0;
    long magnitude = 0;
    for (const char c : text) {
        if (!IsDigit(c)) return 0;
        // Past 32768 every further digit keeps the saturated result.
        if (magnitude <= 32768) magnitude = magnitude * 10 + (c - '0');
    }
    // The negative side reaches one further: "-32768" is exact, while "32768" becomes 32767.
    if (negative) return magnitude >= 32768 ? std::numeric_limits<std::int16_t>::min()
                                            : static_cast<std::int16_t>(-magnitude);
    return magnitude >= 32767 ? std::numeric_limits<std::int16_t>::max() : static_cast<std::int16_t>(magnitude);
}

std::string FormatFixed(double value, int width, int decimals) {
    if (std::isnan(value)) return PadLeft("nan", width);
    if (std::isinf(value)) return PadLeft(value > 0 ? "inf" : "-inf", width);
    const int places = std::clamp(decimals, 0, kMaxFormatLength);
    // The largest double has 309 integer digits; sign, point and places come on top.
    std::string text(320 + static_cast<std::size_t>(places), '\0');
    const std::to_chars_result result =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, places);
    if (result.ec != std::errc{}) return PadLeft("?", width);
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    return PadLeft(std::move(text), width);
}

std::string FormatTimeZone(float zone) {
    // Infinity and NaN go to FormatFixed too, which has texts for them.
    if (!std::isfinite(zone) || zone == std::trunc(zone)) return FormatFixed(zone, 3, 0);
    char buffer[64];
    // zone must stay a float here: as a double, 5.1f would show the extra digits of its binary
    // value.
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, zone, std::chars_format::fixed);
    if (result.ec != std::errc{}) return FormatFixed(zone, 3, 0);
    return PadLeft(std::string(buffer, result.ptr), 3);
}

std::string FormatInt(long value, int width) {
    char buffer[32];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return PadLeft(std::string(buffer, result.ptr), width);
}

std::string ReadFieldText(std::string_view fieldText, std::size_t limit) {
    // The cut comes before the blanks go, so blanks use up the limit: " 1 23" with limit 4 gives
    // "12".
    std::string text(fieldText.substr(0, limit));
    std::erase(text, kBlank);
    return text;
}

namespace {

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string AsciiUpperCase(std::string text) {
    for (char& c : text) c = AsciiUpper(c);
    return text;
}

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
    return true;
}

bool EndsWithIgnoringAsciiCase(std::string_view text, std::string_view suffix) {
    // The size test must come first, since the subtraction would wrap around for a suffix longer
    // than the text. An empty suffix matches any text.
    return text.size() >= suffix.size() && SameIgnoringAsciiCase(text.substr(text.size() - suffix.size()), suffix);
}

bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

bool IsUnsignedDecimal(std::string_view text) {
    // Splits at the first point only, so "1.2.3" fails on the point left in its fraction. A sign
    // fails as well, "5." passes and "." doesn't.
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    if (whole.empty() && fraction.empty()) return false;
    return (whole.empty() || AllDigits(whole)) && (fraction.empty() || AllDigits(fraction));
}

// The result is a view into the caller's text and is empty when there are only blanks.
std::string_view TrimmedBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace quorva
