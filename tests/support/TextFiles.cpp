// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TextFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace quorva::test {

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void WriteBytes(const std::filesystem::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

void ExpectSameLines(const std::string& actual, const std::string& expected) {
    std::istringstream a(actual), e(expected);
    std::string lineA, lineE;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreE = static_cast<bool>(std::getline(e, lineE));
        if (!moreA && !moreE) break;
        if (moreA != moreE || lineA != lineE) {
            ADD_FAILURE() << "first difference at line " << line << "\n  actual:   "
                          << testing::PrintToString(moreA ? lineA : std::string("<end of file>"))
                          << "\n  expected: " << testing::PrintToString(moreE ? lineE : std::string("<end of file>"));
            return;
        }
    }
    EXPECT_EQ(actual, expected) << "same lines, different bytes";
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

}  // namespace quorva::test
