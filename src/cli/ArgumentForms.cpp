// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ArgumentForms.h"

#include <charconv>
#include <cmath>

#include "settings/PlaceEntry.h"
#include "settings/TextNumber.h"

namespace quorva {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!IsDigit(c)) return false;
    return true;
}

// Digits with an optional fraction: 7, 5.5, .5, 32.
bool IsUnsignedDecimal(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    if (whole.empty() && fraction.empty()) return false;
    return (whole.empty() || AllDigits(whole)) && (fraction.empty() || AllDigits(fraction));
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// The parts of "40°43′30″", "40°43'30\"" or "40:43:30"; empty parts where the form ends early.
struct Parts {
    std::string_view degrees, minutes, seconds;
    bool colons = false;
};

std::optional<Parts> SplitParts(std::string_view text) {
    Parts parts;
    if (text.find(':') != std::string_view::npos) {
        parts.colons = true;
        const std::size_t first = text.find(':');
        parts.degrees = text.substr(0, first);
        std::string_view rest = text.substr(first + 1);
        const std::size_t second = rest.find(':');
        parts.minutes = rest.substr(0, second);
        if (second != std::string_view::npos) {
            parts.seconds = rest.substr(second + 1);
            if (parts.seconds.empty()) return std::nullopt;
        }
        if (parts.minutes.empty()) return std::nullopt;
        return parts;
    }
    // Marks after each number; the UTF-8 degree, prime and double prime, or ASCII ' and ".
    constexpr std::string_view kDegree = "\xC2\xB0", kPrime = "\xE2\x80\xB2", kDoublePrime = "\xE2\x80\xB3";
    const auto take = [&](std::string_view& into, std::initializer_list<std::string_view> marks) {
        for (std::string_view mark : marks) {
            const std::size_t at = text.find(mark);
            if (at == std::string_view::npos) continue;
            into = Trimmed(text.substr(0, at));
            text = Trimmed(text.substr(at + mark.size()));
            return true;
        }
        return false;
    };
    if (!take(parts.degrees, {kDegree})) {
        parts.degrees = text;
        return parts;
    }
    take(parts.minutes, {kPrime, "'"});
    take(parts.seconds, {kDoublePrime, "\""});
    if (!text.empty()) return std::nullopt;
    return parts;
}

// The value of an unsigned decimal at double precision, for the precise engine.
double Number(std::string_view text) {
    double value = 0;
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

std::variant<Coordinate, std::string> ParseCoordinate(std::string_view text, Axis axis) {
    const bool latitude = axis == Axis::Latitude;
    const std::string_view letters = latitude ? "NnSs" : "EeWw";
    const std::string expected = latitude ? "signed degrees such as 40.7128 or -33.87, or degrees[:minutes[:seconds]] "
                                            "with N or S, e.g. 32:19N"
                                          : "signed degrees such as -74.006, or degrees[:minutes[:seconds]] with "
                                            "E or W, e.g. 106:47W";
    text = Trimmed(text);
    const std::string written(text);
    std::string hemisphere;
    if (!text.empty() && ((text.back() >= 'A' && text.back() <= 'Z') || (text.back() >= 'a' && text.back() <= 'z'))) {
        // Any letter goes to the dialog's check, which names the ones it takes.
        hemisphere = std::string(1, text.back());
        text = Trimmed(text.substr(0, text.size() - 1));
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        if (!hemisphere.empty()) return "a sign and a hemisphere letter together are ambiguous";
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::optional<Parts> parts = SplitParts(text);
    // Signed minutes of degrees:minutes reach the dialog's check, which refuses them with its message.
    const auto minutesFit = [&](std::string_view minutes) {
        if (parts->colons && parts->seconds.empty() && !minutes.empty() && (minutes.front() == '-' || minutes.front() == '+'))
            minutes.remove_prefix(1);
        return minutes.empty() || IsUnsignedDecimal(minutes);
    };
    if (!parts || !IsUnsignedDecimal(parts->degrees) || !minutesFit(parts->minutes) ||
        (!parts->seconds.empty() && !IsUnsignedDecimal(parts->seconds)))
        return "expected " + expected;
    if (hemisphere.empty()) hemisphere = negative ? std::string(1, letters[2]) : std::string(1, letters[0]);
    if (letters.find(hemisphere.front()) != std::string_view::npos && Lower(hemisphere.front()) == Lower(letters[2]))
        negative = true;

    Coordinate coordinate;
    coordinate.hemisphere = hemisphere;
    coordinate.written = written;
    const double magnitude = Number(parts->degrees) + Number(parts->minutes) / 60 + Number(parts->seconds) / 3600;
    coordinate.value = negative ? -magnitude : magnitude;
    // Degrees and minutes the fields can hold as written: "32:19", "32", "106:47.5".
    const bool asWritten = parts->seconds.empty() && (parts->colons ? true : AllDigits(parts->degrees)) &&
                           (parts->colons || parts->minutes.empty() || AllDigits(parts->minutes));
    if (asWritten) {
        coordinate.degrees = std::string(parts->degrees);
        coordinate.minutes = parts->minutes.empty() ? "0" : std::string(parts->minutes);
        return coordinate;
    }
    MinuteFields fields = RoundedToMinutes(magnitude);
    coordinate.rounded = fields.rounded;
    coordinate.degrees = std::move(fields.degrees);
    coordinate.minutes = std::move(fields.minutes);
    return coordinate;
}

std::string CoordinateFieldsText(const Coordinate& coordinate) {
    return coordinate.degrees + ":" + (coordinate.minutes.size() < 2 ? "0" : "") + coordinate.minutes +
           coordinate.hemisphere;
}

std::optional<ZoneHours> ParseZoneHours(std::string_view text) {
    text = Trimmed(text);
    if (SameLetters(text, "Z") || SameLetters(text, "UTC") || SameLetters(text, "GMT")) return ZoneHours{0, "0"};
    if (text.size() > 3 && (SameLetters(text.substr(0, 3), "UTC") || SameLetters(text.substr(0, 3), "GMT")))
        text.remove_prefix(3);
    if (text.empty()) return std::nullopt;
    const bool negative = text.front() == '-';
    const std::string_view unsignedText = (text.front() == '+' || text.front() == '-') ? text.substr(1) : text;
    const std::size_t colon = unsignedText.find(':');
    if (colon == std::string_view::npos) {
        if (!IsUnsignedDecimal(unsignedText)) return std::nullopt;
        // "+5" reads as 5; any other decimal is kept as written for the dialog's field.
        const std::string written = text.front() == '+' ? std::string(unsignedText) : std::string(text);
        return ZoneHours{static_cast<double>(ParseReal(written)), written};
    }
    const std::string_view hours = unsignedText.substr(0, colon), minutes = unsignedText.substr(colon + 1);
    if (!AllDigits(hours) || hours.size() > 2 || !AllDigits(minutes) || minutes.size() != 2) return std::nullopt;
    const int total = std::stoi(std::string(hours)) * 60 + std::stoi(std::string(minutes));
    if (std::stoi(std::string(minutes)) >= 60) return std::nullopt;
    const int signedTotal = negative ? -total : total;
    return ZoneHours{signedTotal / 60.0, ZoneHoursText(signedTotal)};
}

std::variant<RelativeDay, DateFields, std::string> ParseDateArgument(std::string_view text) {
    if (SameLetters(text, "today")) return RelativeDay{0};
    if (SameLetters(text, "tomorrow")) return RelativeDay{1};
    if (SameLetters(text, "yesterday")) return RelativeDay{-1};
    const std::size_t first = text.find('-');
    const std::size_t second = first == std::string_view::npos ? first : text.find('-', first + 1);
    if (second == std::string_view::npos)
        return "expected YYYY-MM-DD (e.g. 1994-06-21), today, tomorrow or yesterday";
    DateFields date{std::string(text.substr(0, first)), std::string(text.substr(first + 1, second - first - 1)),
                    std::string(text.substr(second + 1))};
    if (!AllDigits(date.year) || !AllDigits(date.month) || !AllDigits(date.day))
        return "expected YYYY-MM-DD (e.g. 1994-06-21), today, tomorrow or yesterday";
    // A longer year goes on to the field's own length check.
    if (date.year.size() < 4)
        return "the year needs all four digits, e.g. 2024-03-01, not 24-3-1";
    return date;
}

}  // namespace quorva
