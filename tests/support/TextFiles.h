// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole files as bytes, and a line-by-line comparison that names the first difference.

#include <filesystem>
#include <string>
#include <vector>

namespace quorva::test {

// The file's bytes; empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path& path);
// Replaces the file with exactly these bytes.
void WriteBytes(const std::filesystem::path& path, const std::string& content);

// Compares line by line (split at LF) and names the first line that differs; texts with the
// same lines must still be the same bytes.
void ExpectSameLines(const std::string& actual, const std::string& expected);

// The text's lines without their line feeds.
std::vector<std::string> Lines(const std::string& text);
// The line's words, split at blanks.
std::vector<std::string> Words(const std::string& line);

}  // namespace quorva::test
