// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "files/TemporaryFile.h"
#include "seams/Wording.h"
#include "settings/MessageText.h"

namespace quorva {

namespace {

// The kernel's own limit on links followed in one path.
constexpr int kMaxLinkHops = 40;

// What one write did: failed (with errno, or a reason of its own), found a file it may not
// replace, or wrote.
struct WriteOutcome {
    int error = 0;
    bool keptExisting = false;
    const char* reason = nullptr;
};

constexpr const char* kFifoWithoutReader = "it is a FIFO and nothing reads from it";
constexpr const char* kNotOwnerInStickyFolder =
    "it belongs to another user, and in its folder (sticky, as /tmp is) only a file's owner may replace it";

std::string Failure(const std::string& path, int error, const char* reason = nullptr) {
    return "Could not write " + EscapedForMessage(path) + ": " +
           (reason != nullptr ? std::string(reason) : std::generic_category().message(error));
}

// The path with the symbolic links of its last part followed, so the write lands in the file
// a link names, existing or not, as a shell's redirection does; errno on a loop.
std::optional<std::filesystem::path> FollowLinks(std::filesystem::path path, int& error) {
    for (int hop = 0;; ++hop) {
        struct stat status {};
        // Anything but a link, or a path that cannot be looked at, is the target as it is.
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
        if (hop == kMaxLinkHops) {
            error = ELOOP;
            return std::nullopt;
        }
        std::vector<char> buffer(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 255) + 1);
        const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (length < 0) {
            error = errno;
            return std::nullopt;
        }
        // A link that grew between lstat and readlink is read again.
        if (static_cast<std::size_t>(length) == buffer.size()) continue;
        const std::filesystem::path next(std::string(buffer.data(), static_cast<std::size_t>(length)));
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
}

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A FIFO, a device, a terminal or a pipe behind /dev/stdout: written in place, as a
// redirection would. A FIFO is opened without waiting: with no reader there, nothing would
// ever take the bytes.
WriteOutcome WriteInPlace(const std::filesystem::path& target, std::string_view content) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0 && errno == ENXIO) {
        struct stat status {};
        if (::stat(target.c_str(), &status) == 0 && S_ISFIFO(status.st_mode)) return {ENXIO, false, kFifoWithoutReader};
    }
    if (fd < 0) return {errno};
    // Once open, writes wait for a slow reader as they would after a redirection.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd);
        return {error};
    }
    const int writeError = WriteAll(fd, content) ? 0 : errno;
    const int closeError = ::close(fd) == 0 ? 0 : errno;
    return {writeError != 0 ? writeError : closeError};
}

bool WrittenInPlace(mode_t mode) { return !S_ISREG(mode) && !S_ISDIR(mode); }

// Puts the temporary at target unless something is there by now; EEXIST when it is.
int PlaceWithoutReplacing(TemporaryFile& temporary, const std::filesystem::path& target) {
    if (temporary.Unnamed()) return temporary.LinkAs(target);
    const char* const from = temporary.Path().c_str();
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        temporary.Keep();
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
#endif
    // A hard link fails on an existing name just the same; the temporary's own name is then
    // removed with it.
    const int linked = temporary.LinkAs(target);
    if (linked != EPERM && linked != ENOTSUP && linked != EOPNOTSUPP) return linked;
    // A file system with neither: the narrowest check left.
    struct stat status {};
    if (::lstat(target.c_str(), &status) == 0) return EEXIST;
    if (::rename(from, target.c_str()) != 0) return errno;
    temporary.Keep();
    return 0;
}

// Why a rename over a file failed with EPERM: in a sticky folder (as /tmp is) only the file's
// owner, the folder's and root may replace a file, whatever its permissions say.
const char* ReplaceRefusal(const std::filesystem::path& directory, const struct stat& existing) {
    struct stat folder {};
    if (::stat(directory.c_str(), &folder) != 0 || !(folder.st_mode & S_ISVTX)) return nullptr;
    const uid_t user = ::geteuid();
    if (user == existing.st_uid || user == folder.st_uid) return nullptr;
    return kNotOwnerInStickyFolder;
}

// The rename is durable once its folder is synced. A folder that cannot be opened for
// reading, or a file system that syncs no folders, is left as it is.
int SyncFolder(const std::filesystem::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;
    int error = ::fsync(fd) == 0 ? 0 : errno;
    if (error == EINVAL || error == ENOTSUP || error == EROFS) error = 0;
    ::close(fd);
    return error;
}

// mayReplace: a file found at the path may be replaced.
WriteOutcome WriteFile(const std::string& path, std::string_view content, bool mayReplace,
                       TemporaryKind kind = TemporaryKind::UnnamedWherePossible) {
    // What the path names with every link followed by the kernel: /dev/stdout and
    // /proc/self/fd/1 reach a pipe that no link text names.
    struct stat named {};
    if (::stat(path.c_str(), &named) == 0 && WrittenInPlace(named.st_mode)) {
        if (!mayReplace) return {0, true};
        return WriteInPlace(path, content);
    }
    int error = 0;
    const std::optional<std::filesystem::path> followed = FollowLinks(path, error);
    if (!followed) return {error};
    const std::filesystem::path& target = *followed;
    const std::string name = target.filename().string();
    if (name.empty() || name == "." || name == "..") return {EISDIR};
    const std::filesystem::path directory = target.has_parent_path() ? target.parent_path() : ".";

    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) return {errno};
    if (exists && S_ISDIR(existing.st_mode)) return {EISDIR};
    if (exists && !mayReplace) return {0, true};
    if (exists && WrittenInPlace(existing.st_mode)) return WriteInPlace(target, content);
    // A file its user may not write is not replaced behind its back, as a shell's > would
    // not write it either; the folder's permission alone would allow the rename.
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return {errno};

    // A replaced file keeps its permissions; a new one gets what a shell would give it.
    const unsigned mode = exists ? existing.st_mode & 07777u : 0666u;
    TemporaryFile temporary(directory.string(), name, mode, kind);
    if (temporary.Error() != 0) return {temporary.Error()};
    if (exists) {
        struct stat made {};
        if (::fstat(temporary.Fd(), &made) != 0) return {errno};
        // Root replacing a user's file leaves it the user's. Anyone else may give it only a
        // group of their own, and otherwise it is theirs, as any new file would be.
        bool ownerSet = false;
        if (made.st_uid != existing.st_uid || made.st_gid != existing.st_gid)
            ownerSet = ::fchown(temporary.Fd(), existing.st_uid, existing.st_gid) == 0 ||
                       ::fchown(temporary.Fd(), static_cast<uid_t>(-1), existing.st_gid) == 0;
        // The umask may have taken bits away from the mode of the file replaced, and a change
        // of owner its set-id bits.
        if (((made.st_mode & 07777u) != mode || ownerSet) && ::fchmod(temporary.Fd(), static_cast<mode_t>(mode)) != 0)
            return {errno};
    }
    if (!WriteAll(temporary.Fd(), content)) return {errno};
    if (::fsync(temporary.Fd()) != 0 && errno != EINVAL) return {errno};
    // An unnamed file that cannot be linked (no /proc) is written again with a name.
    const auto linkFailed = [&](int linkError) {
        return kind == TemporaryKind::UnnamedWherePossible && linkError != EEXIST && linkError != 0;
    };
    if (exists) {
        // A rename replaces a file in one step; it needs a name to rename from.
        const bool unnamed = temporary.Unnamed();
        if (const int naming = temporary.GiveName(); naming != 0)
            return unnamed && linkFailed(naming) ? WriteFile(path, content, mayReplace, TemporaryKind::Named)
                                                 : WriteOutcome{naming};
        if (temporary.Close() != 0) return {errno};
        if (::rename(temporary.Path().c_str(), target.c_str()) != 0) {
            const int renameError = errno;
            return {renameError, false, renameError == EPERM ? ReplaceRefusal(directory, existing) : nullptr};
        }
        temporary.Keep();
    } else {
        const bool unnamed = temporary.Unnamed();
        // A named file is closed before it gets its name: a delayed write error shows up first.
        if (!unnamed && temporary.Close() != 0) return {errno};
        const int placed = PlaceWithoutReplacing(temporary, target);
        if (placed == EEXIST) return {0, true};
        if (unnamed && linkFailed(placed)) return WriteFile(path, content, mayReplace, TemporaryKind::Named);
        if (placed != 0) return {placed};
        if (unnamed && temporary.Close() != 0) return {errno};
    }
    return {SyncFolder(directory)};
}

}  // namespace

std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view content) {
    const WriteOutcome outcome = WriteFile(path, content, true);
    if (outcome.keptExisting) return Failure(path, EEXIST);
    if (outcome.error != 0) return Failure(path, outcome.error, outcome.reason);
    return std::nullopt;
}

std::optional<std::string> MakeFolderOf(const std::filesystem::path& file) {
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (!error) return std::nullopt;
    return "Not written: the folder " + EscapedForMessage(file.parent_path().string()) + " cannot be made: " +
           error.message();
}

namespace {

Answer AskOverwrite(Owner owner, const std::string& path, UserPrompt& prompt) {
    // A name may hold any byte but '/' and NUL: a newline in it must not split the question.
    return prompt.Ask(
        owner, SayFilled(prompt.Words(), QUORVA_TEXT("Messages", "Destroy file: %1 ?"), {EscapedForMessage(path)}),
        QUORVA_TEXT("Messages", "* File Already Exists! *"), Buttons::YesNoCancel, Icon::Question);
}

}  // namespace

bool ConfirmOverwrite(Owner owner, SaveState& state, UserPrompt& prompt) {
    state.replaceAgreed = false;
    const auto isFile = [](const std::filesystem::path& candidate) {
        std::error_code error;
        const auto status = std::filesystem::status(candidate, error);
        return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
    };
    const std::filesystem::path name(state.currentFileName);
    bool exists = !state.currentFileName.empty() && isFile(name);
    // Only a bare name can be found along the PATH.
    if (!exists && !state.currentFileName.empty() && !name.has_parent_path()) {
        if (const char* searchPath = std::getenv("PATH")) {
            std::string_view rest(searchPath);
            while (!exists) {
                const std::size_t colon = rest.find(':');
                const std::string_view entry = rest.substr(0, colon);
                if (!entry.empty() && isFile(std::filesystem::path(entry) / name)) exists = true;
                if (colon == std::string_view::npos) break;
                rest.remove_prefix(colon + 1);
            }
        }
    }
    if (!exists) return true;
    state.overwriteAnswer = AskOverwrite(owner, state.currentFileName, prompt);
    state.replaceAgreed = state.overwriteAnswer == Answer::Yes;
    return state.replaceAgreed;
}

std::optional<std::string> WriteConfirmedFile(Owner owner, SaveState& state, std::string_view content,
                                              UserPrompt& prompt) {
    const std::string& path = state.currentFileName;
    WriteOutcome outcome = WriteFile(path, content, state.replaceAgreed);
    if (outcome.keptExisting) {
        // Created by someone else after the check found nothing there.
        state.overwriteAnswer = AskOverwrite(owner, path, prompt);
        state.replaceAgreed = state.overwriteAnswer == Answer::Yes;
        if (!state.replaceAgreed) return "Not written: " + EscapedForMessage(path) + " appeared meanwhile and was kept";
        outcome = WriteFile(path, content, true);
        if (outcome.keptExisting) return Failure(path, EEXIST);
    }
    if (outcome.error != 0) return Failure(path, outcome.error, outcome.reason);
    return std::nullopt;
}

}  // namespace quorva
