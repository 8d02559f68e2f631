#include "files/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "settings/MessageText.h"

namespace quorva {

namespace {

std::string Failure(const std::string& path, int error) {
    return "Could not write " + EscapedForMessage(path) + ": " + std::generic_category().message(error);
}

// Closes the descriptor and removes the temporary unless the write went through.
class TemporaryFile {
public:
    TemporaryFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!kept_) ::unlink(path_.c_str());
    }
    int Fd() const { return fd_; }
    const std::string& Path() const { return path_; }
    // The descriptor's own close result: errors of delayed writes show up here.
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }
    void Keep() { kept_ = true; }

private:
    int fd_;
    std::string path_;
    bool kept_ = false;
};

// A new file beside the target; -1 with errno set when none could be made.
int CreateTemporary(const std::filesystem::path& directory, const std::string& name, std::string& tempPath) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path candidate =
            directory / ("." + name + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            tempPath = candidate.string();
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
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

}  // namespace

namespace {

// The file a path names: a symbolic link is followed, so the rename replaces its target and
// the link stays. A dangling link or a loop is left as given; the write then reports it.
std::filesystem::path FinalTarget(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) return path;
    const std::filesystem::path resolved = std::filesystem::canonical(path, error);
    return error ? std::filesystem::path(path) : resolved;
}

}  // namespace

std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view content) {
    const std::filesystem::path target = FinalTarget(path);
    const std::string name = target.filename().string();
    if (name.empty() || name == "." || name == "..") return Failure(path, EISDIR);
    const std::filesystem::path directory = target.has_parent_path() ? target.parent_path() : ".";

    std::string tempPath;
    const int fd = CreateTemporary(directory, name, tempPath);
    if (fd < 0) return Failure(path, errno);
    TemporaryFile temporary(fd, tempPath);

    // A replaced file keeps its permissions.
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        ::fchmod(temporary.Fd(), existing.st_mode & 07777);

    if (!WriteAll(temporary.Fd(), content)) return Failure(path, errno);
    if (::fsync(temporary.Fd()) != 0 && errno != EINVAL) return Failure(path, errno);
    if (temporary.Close() != 0) return Failure(path, errno);
    if (::rename(temporary.Path().c_str(), target.c_str()) != 0) return Failure(path, errno);
    temporary.Keep();
    return std::nullopt;
}

bool ConfirmOverwrite(Owner owner, SaveState& state, UserPrompt& prompt) {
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
    // A name may hold any byte but '/' and NUL: a newline in it must not split the question.
    state.overwriteAnswer = prompt.Ask(owner, "Destroy file: " + EscapedForMessage(state.currentFileName) + " ?",
                                       "* File Already Exists! *", Buttons::YesNoCancel, Icon::Question);
    return state.overwriteAnswer == Answer::Yes;
}

}  // namespace quorva
