// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The input of the entry fuzzers: the first byte answers the questions (bit i for the i-th),
// the rest holds the dialog's fields in tab order, separated by line feeds.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "support/ScriptedPrompt.h"

namespace fuzz {

// OK boxes are answered OK; a question Yes or No by the next bit of its byte, round the eight.
class BitPrompt : public quorva::test::ScriptedPrompt {
public:
    explicit BitPrompt(std::uint8_t bits) { AnswerUnqueuedByBits(bits); }
};

// The next field up to a line feed; the input is consumed as it goes.
inline std::string NextField(std::string_view& rest) {
    const std::size_t end = rest.find('\n');
    std::string field(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    return field;
}

// An entry with the fields of fieldIds taken in turn from rest; missing ones stay empty.
template <typename Entry, std::size_t N>
Entry EntryFromFields(std::string_view rest, const std::array<int, N>& fieldIds) {
    Entry entry;
    for (int id : fieldIds) *EntryField(entry, id) = NextField(rest);
    return entry;
}

}  // namespace fuzz
