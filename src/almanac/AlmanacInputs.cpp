// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/AlmanacInputs.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "almanac/LightOutput.h"
#include "texts/Fields.h"

namespace quorva {

std::optional<CivilDate> ParseAlmanacDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    CivilDate date;
    const auto number = [&](std::size_t at, std::size_t length, int& into) {
        const char* end = text.data() + at + length;
        const std::from_chars_result r = std::from_chars(text.data() + at, end, into);
        return r.ec == std::errc{} && r.ptr == end;
    };
    if (!number(0, 4, date.year) || !number(5, 2, date.month) || !number(8, 2, date.day)) return std::nullopt;
    if (date.year < kFirstAlmanacYear || date.year > kLastAlmanacYear || date.month < 1 || date.month > 12 ||
        date.day < 1)
        return std::nullopt;
    if (!IsCalendarDay(date.year, date.month, date.day)) return std::nullopt;  // not 2023-02-29
    return date;
}

std::optional<double> ParseAlmanacHeight(std::string_view text) {
    const std::optional<double> value = FieldNumber(text);
    if (!value || *value < kLowestHeight || *value > kHighestHeight) return std::nullopt;
    return value;
}

std::optional<double> ParseAltitude(std::string_view text) {
    const std::optional<double> value = FieldNumber(text);
    if (!value || *value < -90 || *value > 90) return std::nullopt;
    return value;
}

std::optional<std::vector<double>> ParseAltitudeList(std::string_view text) {
    std::vector<double> altitudes;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find_first_of(", \t", at), text.size());
        if (end > at) {
            const std::optional<double> altitude = ParseAltitude(text.substr(at, end - at));
            if (!altitude || altitudes.size() >= kMostAltitudes) return std::nullopt;
            if (std::find(altitudes.begin(), altitudes.end(), *altitude) == altitudes.end()) altitudes.push_back(*altitude);
        }
        at = end + 1;
    }
    return altitudes;
}

std::string AltitudeListText(const std::vector<double>& altitudes) {
    std::string text;
    for (double a : altitudes) text += (text.empty() ? "" : ", ") + AltitudeText(a);
    return text;
}

}  // namespace quorva
