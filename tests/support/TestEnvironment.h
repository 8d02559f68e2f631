// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a test changes around it, undone when it ends: a scratch directory, an environment variable.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quorva::test {

// A fresh directory quorva-<tag>-XXXXXX under the system's temporary directory, removed with
// everything in it. When it cannot be made the test fails, and Made() is false.
class TempDir {
public:
    explicit TempDir(const std::string& tag);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    bool Made() const { return made_; }
    const std::filesystem::path& Path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    // The names directly inside, in the directory's order.
    std::vector<std::string> Names() const;

private:
    std::filesystem::path path_;
    bool made_ = false;
};

// Sets an environment variable (unsets it for nullptr) and restores it afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// A scratch directory with an empty "config" folder in it, as XDG_CONFIG_HOME while it lives:
// the commands a test runs read no real MYLOCALE.INI. When the directory cannot be made the
// test fails, and Made() is false.
class EmptyConfig {
public:
    explicit EmptyConfig(const std::string& tag);

    bool Made() const { return dir_.Made(); }
    const TempDir& Dir() const { return dir_; }

private:
    TempDir dir_;  // outlives the variable, which is restored first
    std::optional<ScopedEnvironment> config_;
};

}  // namespace quorva::test
