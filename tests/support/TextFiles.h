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

// The lines of a text split at LF, without their LF; a last line without one counts.
std::vector<std::string> SplitLines(const std::string& text);

// Compares line by line (split at LF) and names the first line that differs; texts with the
// same lines must still be the same bytes.
void ExpectSameLines(const std::string& actual, const std::string& expected);

}  // namespace quorva::test
