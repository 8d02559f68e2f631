// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The blanks around a field or a line of a text file read here: spaces and tabs, and the
// carriage return a file written on another system leaves at a line's end.

#include <string_view>

namespace quorva {

inline std::string_view TrimmedField(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

}  // namespace quorva
