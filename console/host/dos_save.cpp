// Saving a whole file on the host so that neither a failure nor a kill loses the old file or
// leaves a half-written one: the contents go to a file of their own beside the target, which is
// flushed to the disk before it takes the target's name.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "console/host/dos_files.h"

namespace zem::host {
namespace {

// The hidden name a save's file has until it is renamed over the target.
constexpr std::string_view kTemporaryPrefix = ".zem-save-";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr int kNameTries = 16;

bool isTemporaryName(std::string_view name) {
    if (name.size() <= kTemporaryPrefix.size() + kTemporarySuffix.size() ||
        !name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) {
        return false;
    }
    name.remove_prefix(kTemporaryPrefix.size());
    name.remove_suffix(kTemporarySuffix.size());
    return std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string temporaryPath(const std::string& directory) {
    std::random_device random;
    const std::uint64_t number = (std::uint64_t{random()} << 32U) | random();
    std::string path = directory;
    if (path.back() != '/') path.push_back('/');
    path += kTemporaryPrefix;
    path += std::to_string(number);
    path += kTemporarySuffix;
    return path;
}

// Gives an unnamed file a name; false with errno set (EEXIST when the name is taken).
bool linkUnnamed(int fd, const std::string& path) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return true;
    }
    if (errno == EEXIST) return false;
    // Without /proc: the same by the descriptor itself, where the host allows it.
    return ::linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0;
}

// Removes the files that saves killed in this directory left under a temporary name. A save
// holds a lock on its file for as long as the file has that name, so a file whose lock can be
// taken belongs to no running save. Anything that goes wrong here only leaves a file behind.
void removeLeftTemporaries(const std::string& directory) {
    DIR* dir = ::opendir(directory.c_str());
    if (dir == nullptr) return;
    const int dirFd = ::dirfd(dir);
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        if (isTemporaryName(entry->d_name)) names.emplace_back(entry->d_name);
    }
    for (const std::string& name : names) {
        const int fd = ::openat(dirFd, name.c_str(),
                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat opened {};
        struct stat named {};
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(dirFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
            (void)::unlinkat(dirFd, name.c_str(), 0);
        }
        ::close(fd);
    }
    ::closedir(dir);
}

// The new name and the removed old file reach the disk with the directory.
void syncDirectory(const std::string& directory) {
    const int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return;
    (void)::fsync(dirFd);
    ::close(dirFd);
}

}  // namespace

int DosFiles::openUnnamed(const char* hostDirectory) {
    return ::open(hostDirectory, O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

ssize_t DosFiles::writeSome(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}

int DosFiles::syncFile(int fd) {
    return ::fsync(fd);
}

int DosFiles::renameFile(const char* from, const char* to) {
    return ::rename(from, to);
}

// Returns 0 or the errno of the failure.
int DosFiles::writeAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t done = writeSome(fd, contents.data(), contents.size());
        if (done < 0 && errno == EINTR) continue;
        if (done < 0) return errno;
        if (done == 0) return ENOSPC;
        contents.remove_prefix(static_cast<std::size_t>(done));
    }
    return 0;
}

// The new file's contents, on the disk, with the old file's permissions; 0 or an errno.
int DosFiles::fill(int fd, const struct stat* old, std::string_view contents) {
    if (old != nullptr) (void)::fchmod(fd, old->st_mode & 07777);
    if (const int failure = writeAll(fd, contents)) return failure;
    return syncFile(fd) == 0 ? 0 : errno;
}

// Gives a complete unnamed file the target's name: at once when it is a new file, else under a
// temporary name first, which is then renamed over the old file. Returns 0 or an errno; sets
// unsupported, having named nothing, when the host cannot name unnamed files.
int DosFiles::nameUnnamed(int fd, const std::string& directory, const std::string& target,
                          bool newFile, bool& unsupported) {
    if (newFile) {
        if (linkUnnamed(fd, target)) return 0;
        unsupported = errno != EEXIST;
        if (unsupported) return errno;
        // A file of that name came meanwhile: it is replaced as any other.
    }
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        const std::string temporary = temporaryPath(directory);
        if (linkUnnamed(fd, temporary)) {
            if (renameFile(temporary.c_str(), target.c_str()) == 0) return 0;
            const int failure = errno;
            ::unlink(temporary.c_str());
            return failure;
        }
        unsupported = errno != EEXIST;
        if (unsupported) return errno;
    }
    return EEXIST;
}

// The save through an unnamed file. Sets unsupported, having changed nothing, when the host
// cannot make or name unnamed files.
int DosFiles::saveUnnamed(const std::string& directory, const std::string& target,
                          const struct stat* old, std::string_view contents, bool& unsupported) {
    unsupported = false;
    const int fd = openUnnamed(directory.c_str());
    if (fd < 0) {
        unsupported = errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL;
        return dosErrorFor(errno);
    }
    // The lock marks the file as a save in progress for as long as it has a temporary name.
    (void)::flock(fd, LOCK_EX);
    int failure = fill(fd, old, contents);
    if (failure == 0) failure = nameUnnamed(fd, directory, target, old == nullptr, unsupported);
    ::close(fd);
    return dosErrorFor(failure);
}

// The save through a file under a temporary name, for hosts without unnamed files.
int DosFiles::saveNamed(const std::string& directory, const std::string& target,
                        const struct stat* old, std::string_view contents) {
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < kNameTries && fd < 0; ++attempt) {
        temporary = temporaryPath(directory);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return dosErrorFor(errno);
    }
    if (fd < 0) return kDosMediaError;
    (void)::flock(fd, LOCK_EX);
    int failure = fill(fd, old, contents);
    if (failure == 0 && renameFile(temporary.c_str(), target.c_str()) != 0) failure = errno;
    if (failure != 0) ::unlink(temporary.c_str());
    ::close(fd);
    return dosErrorFor(failure);
}

int DosFiles::replaceFile(std::string_view dosName, std::string_view contents) {
    std::string target;
    if (const int error = hostPath(dosName, true, target)) return error;
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode)) return kDosPermissionDenied;

    const std::size_t slash = target.rfind('/');
    const std::string directory = slash == 0 ? "/" : target.substr(0, slash);
    removeLeftTemporaries(directory);
    const struct stat* oldFile = replacing ? &old : nullptr;
    bool unsupported = false;
    int error = saveUnnamed(directory, target, oldFile, contents, unsupported);
    if (unsupported) error = saveNamed(directory, target, oldFile, contents);
    if (error == kDosOk) syncDirectory(directory);
    return error;
}

}  // namespace zem::host
