// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The temporary file of an atomic write: made beside its target with the target's final mode,
// under a name that fits the folder's name limit, and removed unless it was put in place,
// also when SIGINT, SIGTERM or SIGHUP end the program while it exists.

#include <string>

namespace quorva {

class TemporaryFile {
public:
    // A new file in directory for a target called targetName, opened for writing with
    // mode (less the umask). Error() is the errno when none could be made.
    TemporaryFile(const std::string& directory, const std::string& targetName, unsigned mode);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int Error() const { return error_; }
    int Fd() const { return fd_; }
    const std::string& Path() const { return path_; }
    // The descriptor's own close result: errors of delayed writes show up here.
    int Close();
    // The file has been renamed into place: nothing is removed.
    void Keep() { kept_ = true; }

private:
    int fd_ = -1;
    int error_ = 0;
    std::string path_;
    bool kept_ = false;
    bool guarded_ = false;
};

// The name of a temporary for targetName: a dot, as much of the name as fits in nameMax bytes
// (cut on a character boundary), ".~" and the six characters of tag.
std::string TemporaryName(const std::string& targetName, const std::string& tag, long nameMax);

}  // namespace quorva
