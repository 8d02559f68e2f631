// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Invariants of the fuzz targets: a broken one prints what broke and aborts, so the fuzzer
// keeps the input that broke it.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "results/ResultsFile.h"

namespace fuzz {

[[noreturn]] inline void Broken(const std::string& what, std::string_view text) {
    std::fprintf(stderr, "invariant broken: %s\n--- text ---\n%.*s\n------------\n", what.c_str(),
                 static_cast<int>(text.size()), text.data());
    std::abort();
}

inline void Require(bool holds, const std::string& what, std::string_view text) {
    if (!holds) Broken(what, text);
}

inline bool IsFourDigits(std::string_view text) {
    if (text.size() != 4) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// An event time of the report: NONE, or a clock of four digits.
inline void RequireEventTime(std::string_view time, std::string_view context) {
    Require(time == "NONE" || IsFourDigits(time), "event time '" + std::string(time) + "'", context);
}

// The results text: the banner, two bare line feeds, then the first line end and every row of
// 70 characters, each with lineEnd.
inline void RequireResultsText(std::string_view text, std::string_view lineEnd) {
    const std::string head = quorva::ResultsBanner() + "\n\n" + std::string(lineEnd);
    Require(text.substr(0, head.size()) == head, "banner and its line ends", text);
    std::string_view rows = text.substr(head.size());
    const std::size_t lineSize = 70 + lineEnd.size();
    Require(rows.size() % lineSize == 0, "whole rows of 70 characters", text);
    for (std::size_t at = 0; at < rows.size(); at += lineSize) {
        const std::string_view row = rows.substr(at, lineSize);
        Require(row.substr(70) == lineEnd, "row of 70 characters and its line end", row);
        Require(row.substr(0, 70).find_first_of("\r\n") == std::string_view::npos, "no line end inside a row", row);
    }
}

}  // namespace fuzz
