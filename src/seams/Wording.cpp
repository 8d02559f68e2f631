// SPDX-License-Identifier: GPL-3.0-or-later
#include "seams/Wording.h"

#include <vector>

namespace quorva {

namespace {

class English : public Wording {
public:
    std::string Say(const Phrase& text) const override { return text.english; }
};

}  // namespace

std::string Wording::SayAs(const char* context, std::string_view english) const {
    const std::string source(english);
    return Say(Phrase{context, source.c_str()});
}

const Wording& EnglishWording() {
    static const English english;
    return english;
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string_view> given(arguments);
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        if (pattern[k] == '%' && k + 1 < pattern.size() && pattern[k + 1] >= '1' && pattern[k + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[k + 1] - '1');
            if (n < given.size()) {
                text += given[n];
                ++k;
                continue;
            }
        }
        text += pattern[k];
    }
    return text;
}

std::string SayFilled(const Wording& wording, const Phrase& pattern,
                      std::initializer_list<std::string_view> arguments) {
    return Fill(wording.Say(pattern), arguments);
}

}  // namespace quorva
