// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

namespace quorva::test {

namespace fs = std::filesystem;

TempDir::TempDir(const std::string& tag) {
    std::string pattern = (fs::temp_directory_path() / ("quorva-" + tag + "-XXXXXX")).string();
    made_ = ::mkdtemp(pattern.data()) != nullptr;
    if (!made_) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern;
}

TempDir::~TempDir() {
    // A test may have taken the write permission away.
    std::error_code error;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(path_, error);
}

std::vector<std::string> TempDir::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename().string());
    return names;
}

ScopedEnvironment::ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value, 1); else ::unsetenv(name);
}

ScopedEnvironment::~ScopedEnvironment() {
    if (old_) ::setenv(name_, old_->c_str(), 1); else ::unsetenv(name_);
}

EmptyConfig::EmptyConfig(const std::string& tag) : dir_(tag) {
    if (!dir_.Made()) return;
    std::filesystem::create_directory(dir_.Path() / "config");
    config_.emplace("XDG_CONFIG_HOME", (dir_.Path() / "config").c_str());
}

}  // namespace quorva::test
