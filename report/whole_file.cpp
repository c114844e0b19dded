// An output file written whole. Where the file system has unnamed files (O_TMPFILE) the new file
// has no name until it is complete, so that even a killed program leaves nothing; elsewhere it
// has a hidden temporary name until the rename.
#include "report/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace zem::report {
namespace {

constexpr mode_t kNewFileMode = 0666;  // less the umask

int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

// Closes fd; the first error seen wins.
int closed(int fd, int error) {
    const int closeError = ::close(fd) == 0 ? 0 : errno;
    return error != 0 ? error : closeError;
}

// Hidden names beside the target for the new file: ".NAME.PID-N".
std::string temporaryName(const std::string& directory, const std::string& base, int attempt) {
    return directory + "/." + base + "." + std::to_string(::getpid()) + "-" +
           std::to_string(attempt);
}

constexpr int kNameAttempts = 100;

// Gives the complete unnamed file fd a temporary name; returns 0 or the errno value.
int nameUnnamed(int fd, const std::string& directory, const std::string& base, std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string candidate = temporaryName(directory, base, attempt);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            name = candidate;
            return 0;
        }
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

// Makes and opens a new file under a temporary name; returns the descriptor or -1 (errno set).
int openNamed(const std::string& directory, const std::string& base, std::string& name) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string candidate = temporaryName(directory, base, attempt);
        const int fd =
            ::open(candidate.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, kNewFileMode);
        if (fd >= 0) {
            name = candidate;
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

int writeFileWhole(const std::string& path, std::string_view bytes) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    const std::string base = target.filename().string();
    if (base.empty() || base == "." || base == "..") return EISDIR;
    const std::string directory =
        target.has_parent_path() ? target.parent_path().string() : std::string(".");

    struct stat old {};
    const bool replacing = ::stat(path.c_str(), &old) == 0;
    if (replacing && S_ISDIR(old.st_mode)) return EISDIR;

    // An unnamed file first; it is given a temporary name only when it is complete.
    std::string temporary;  // the temporary name, once the new file has one
    int fd = ::open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, kNewFileMode);
    const bool unnamed = fd >= 0;
    if (!unnamed) {
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
        fd = openNamed(directory, base, temporary);
        if (fd < 0) return errno;
    }
    int error = 0;
    if (replacing && ::fchmod(fd, old.st_mode & 07777) != 0) error = errno;
    if (error == 0) error = writeAll(fd, bytes);
    if (error == 0 && unnamed) error = nameUnnamed(fd, directory, base, temporary);
    error = closed(fd, error);
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0 && !temporary.empty()) ::unlink(temporary.c_str());
    return error;
}

}  // namespace zem::report
