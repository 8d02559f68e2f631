// SPDX-License-Identifier: GPL-3.0-or-later
#include "seams/Wording.h"

#include <cstdio>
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

std::string Wording::MonthName(int month) const {
    static const char* const names[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
    return names[((month - 1) % 12 + 12) % 12];
}

std::string Wording::WeekdayName(int weekday) const {
    static const char* const names[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    return names[((weekday - 1) % 7 + 7) % 7];
}

std::string Wording::DateText(const CivilDate& date) const {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string Wording::Number(double value, int decimals) const {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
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
