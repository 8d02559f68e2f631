// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SaveFolder.h"

#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string_view>

namespace quorva {

namespace {

bool IsKernelFileSystem(const std::string& path) {
    struct statfs fs {};
    if (statfs(path.c_str(), &fs) != 0) return true;
    switch (static_cast<unsigned long>(fs.f_type)) {
        case PROC_SUPER_MAGIC:
        case SYSFS_MAGIC:
        case DEVPTS_SUPER_MAGIC:
        case DEBUGFS_MAGIC:
        case TRACEFS_MAGIC:
        case SECURITYFS_MAGIC:
        case CGROUP_SUPER_MAGIC:
        case CGROUP2_SUPER_MAGIC:
        case BPF_FS_MAGIC:
            return true;
        default:
            break;
    }
    // /dev is a tmpfs like /tmp: known by its place.
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) == nullptr) return true;
    const std::string_view real(resolved);
    return real == "/dev" || real.starts_with("/dev/");
}

}  // namespace

bool IsOrdinaryFolder(const std::string& path) {
    struct stat info {};
    if (path.empty() || stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
    if (access(path.c_str(), R_OK | X_OK) != 0) return false;
    return !IsKernelFileSystem(path);
}

std::string SaveDialogFolder(const std::vector<std::string>& remembered, const std::string& home) {
    for (auto folder = remembered.rbegin(); folder != remembered.rend(); ++folder)
        if (IsOrdinaryFolder(*folder)) return *folder;
    return home;
}

}  // namespace quorva
