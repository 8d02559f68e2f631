// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A field of a line of text, as the option values and the text files read here give it: its
// blanks and its number.

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace quorva {

// Without the blanks around it: spaces and tabs, and the carriage return a file written on
// another system leaves at a line's end.
inline std::string_view TrimmedField(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// The whole text as a finite decimal number ("12", "-0.5", "1e3"); nullopt for anything else,
// blanks, "nan" and "inf" included.
inline std::optional<double> FieldNumber(std::string_view text) {
    double value = 0;
    const std::from_chars_result r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (r.ec != std::errc{} || r.ptr != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace quorva
