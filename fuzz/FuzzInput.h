#pragma once
// The input of the entry fuzzers: the first byte answers the questions (bit i for the i-th),
// the rest holds the dialog's fields in tab order, separated by line feeds.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "settings/UserPrompt.h"

namespace fuzz {

// OK boxes are answered OK; a question Yes or No by the next bit of its byte, round the eight.
class BitPrompt : public quorva::UserPrompt {
public:
    explicit BitPrompt(std::uint8_t bits) : bits_(bits) {}
    quorva::Answer Ask(quorva::Owner, std::string_view, std::string_view, quorva::Buttons buttons,
                       quorva::Icon) override {
        if (buttons == quorva::Buttons::Ok) return quorva::Answer::Ok;
        const bool yes = (bits_ >> (asked_++ % 8)) & 1u;
        if (buttons == quorva::Buttons::OkCancel) return yes ? quorva::Answer::Ok : quorva::Answer::Cancel;
        return yes ? quorva::Answer::Yes : quorva::Answer::No;
    }
    std::optional<std::string> ChooseSaveFile(quorva::Owner, const quorva::SaveFileRequest&) override { return std::nullopt; }

private:
    std::uint8_t bits_;
    unsigned asked_ = 0;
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
