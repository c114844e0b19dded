// Open files on the host, and new files that neither a failure nor a kill can leave half
// written: a new file is written apart from its name (an unnamed file where the file system has
// them, else a hidden locked temporary name), flushed to the disk and only then given the name,
// in place of the old file.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <functional>
#include <random>

#include "console/host/file_device.h"

namespace zem::host {
namespace {

// The hidden name a new file has, where the host has no unnamed files, until it takes its own.
constexpr std::string_view kTemporaryPrefix = ".zem-save-";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr int kNameTries = 16;

constexpr int kEarliestYear = 1980;
constexpr int kLatestYear = 2107;
constexpr int kYearBase = 1900;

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

// Removes the files that new files killed in this directory left under a temporary name. A new
// file holds a lock on its file for as long as the file has that name, so a file whose lock can
// be taken belongs to no running program. Anything that goes wrong here only leaves a file.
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

// The stamp DOS would keep for a host time: local time, two-second units, within the years DOS
// can hold.
DosStamp stampFor(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    DosStamp stamp{
        local.tm_year + kYearBase, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
        local.tm_sec & ~1};
    if (stamp.year < kEarliestYear) return DosStamp{};
    if (stamp.year > kLatestYear) return DosStamp{kLatestYear, 12, 31, 23, 59, 58};
    return stamp;
}

std::time_t hostTimeFor(const DosStamp& stamp) {
    std::tm local{};
    local.tm_year = stamp.year - kYearBase;
    local.tm_mon = stamp.month - 1;
    local.tm_mday = stamp.day;
    local.tm_hour = stamp.hours;
    local.tm_min = stamp.minutes;
    local.tm_sec = stamp.seconds;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

int flagsFor(OpenMode mode) {
    switch (mode) {
        case OpenMode::kRead:
            return O_RDONLY;
        case OpenMode::kWrite:
            return O_WRONLY;
        case OpenMode::kReadWrite:
            break;
    }
    return O_RDWR;
}

}  // namespace

struct File::State {
    int fd = -1;
    std::string name;  // the DOS name
    std::shared_ptr<CallWatcher> watcher;
    // A created file: where it is written and the name it takes.
    bool created = false;
    std::string directory;
    std::string target;
    std::string temporary;  // its temporary name; empty for an unnamed file
    bool newName = false;   // nothing had the target's name when it was begun
    std::optional<std::time_t> stamp;

    // The host call's own result, or -1 with errno set to the watcher's failure.
    [[nodiscard]] bool failed(FileCall call, std::size_t& bytes) const {
        if (!watcher) return false;
        if (const int error = watcher->before(call, name, bytes)) {
            errno = error;
            return true;
        }
        return false;
    }
    // Reads or writes size bytes by host calls move(offset, bytes), each seen by the watcher;
    // count becomes the bytes moved. A read stops short at the end of the file; a write that
    // moves nothing finds the disk full. 0 or an errno.
    template <typename Move>
    [[nodiscard]] int transfer(FileCall call, std::size_t size, std::size_t& count,
                               Move move) const {
        count = 0;
        while (count < size) {
            const std::size_t asked = size - count;
            std::size_t want = asked;
            const ssize_t n = failed(call, want) ? -1 : move(count, want);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return errno;
            const auto moved = static_cast<std::size_t>(n);
            if (watcher) watcher->after(call, name, asked, moved);
            count += moved;
            if (call == FileCall::kRead && moved < asked) break;
            if (call == FileCall::kWrite && moved == 0) return ENOSPC;
        }
        return 0;
    }
    [[nodiscard]] int writeAll(std::span<const std::uint8_t> from, std::size_t& count) const {
        return transfer(FileCall::kWrite, from.size(), count, [&](std::size_t at, std::size_t n) {
            return ::write(fd, from.data() + at, n);
        });
    }
    // 0 or an errno.
    [[nodiscard]] int call(FileCall kind, const std::function<int()>& hostCall) const {
        std::size_t none = 0;
        if (failed(kind, none)) return errno;
        return hostCall() == 0 ? 0 : errno;
    }
    // Gives a complete created file its name: an unnamed one at once when the name is new, else
    // under a temporary name first, which is then renamed over the old file. 0 or an errno.
    [[nodiscard]] int takeName() const {
        if (!temporary.empty()) {
            return call(FileCall::kRename,
                        [this] { return ::rename(temporary.c_str(), target.c_str()); });
        }
        std::size_t none = 0;
        if (failed(FileCall::kRename, none)) return errno;
        if (newName) {
            if (linkUnnamed(fd, target)) return 0;
            if (errno != EEXIST) return errno;
            // A file of that name came meanwhile: it is replaced as any other.
        }
        for (int attempt = 0; attempt < kNameTries; ++attempt) {
            const std::string named = temporaryPath(directory);
            if (linkUnnamed(fd, named)) {
                if (::rename(named.c_str(), target.c_str()) == 0) return 0;
                const int failure = errno;
                ::unlink(named.c_str());
                return failure;
            }
            if (errno != EEXIST) return errno;
        }
        return EEXIST;
    }
    // Begins a new file that is to take the name target, apart from that name; 0 or an errno.
    // A directory of that name is refused (EISDIR), as is any other name that is no regular
    // file (EACCES); a link is replaced, never written through.
    [[nodiscard]] int begin(bool unnamedFiles);
    // Stamped, on the disk and named; 0 or an errno.
    [[nodiscard]] int finish() const {
        if (stamp) {
            const timespec times[2] = {{0, UTIME_OMIT}, {*stamp, 0}};
            if (::futimens(fd, times) != 0) return errno;
        }
        if (const int failure = call(FileCall::kFlush, [this] { return ::fsync(fd); })) {
            return failure;
        }
        return takeName();
    }
    // Closes the file; a created one is finished first and, if that fails, removed. 0 or an
    // errno.
    [[nodiscard]] int close() {
        int failure = created ? finish() : 0;
        if (::close(fd) != 0 && failure == 0) failure = errno;
        fd = -1;
        if (created) {
            if (failure != 0 && !temporary.empty()) ::unlink(temporary.c_str());
            if (failure == 0) syncDirectory(directory);
        }
        return failure;
    }
    // Closes the file without keeping a created one; 0 or an errno.
    [[nodiscard]] int discard() {
        const int failure = ::close(fd) == 0 ? 0 : errno;
        fd = -1;
        if (!temporary.empty()) ::unlink(temporary.c_str());
        return failure;
    }
    // Writes the contents as the whole new file and gives it its name; 0 or an errno.
    [[nodiscard]] int writeWhole(std::string_view contents) {
        std::size_t written = 0;
        const std::span bytes(reinterpret_cast<const std::uint8_t*>(contents.data()),
                              contents.size());
        if (const int failure = writeAll(bytes, written)) {
            (void)discard();
            return failure;
        }
        return close();
    }
};

int File::State::begin(bool unnamedFiles) {
    struct stat old {};
    newName = ::stat(target.c_str(), &old) != 0;
    if (!newName && S_ISDIR(old.st_mode)) return EISDIR;
    if (!newName && !S_ISREG(old.st_mode)) return EACCES;
    const std::size_t slash = target.rfind('/');
    if (slash == std::string::npos) {
        directory = ".";
    } else {
        directory = slash == 0 ? "/" : target.substr(0, slash);
    }
    removeLeftTemporaries(directory);

    int opened = -1;
    if (unnamedFiles) {
        opened = ::open(directory.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
        if (opened < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            return errno;
        }
    }
    for (int attempt = 0; attempt < kNameTries && opened < 0; ++attempt) {
        temporary = temporaryPath(directory);
        opened = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (opened < 0 && errno != EEXIST) return errno;
    }
    if (opened < 0) return EIO;
    // The lock marks the file as a new file in progress for as long as it has a temporary name.
    (void)::flock(opened, LOCK_EX);
    if (!newName) (void)::fchmod(opened, old.st_mode & 07777);
    fd = opened;
    created = true;
    return 0;
}

File::File(std::unique_ptr<State> state) : state_(std::move(state)) {}

File::~File() {
    if (state_->fd >= 0) (void)discard();
}

const std::string& File::name() const {
    return state_->name;
}

int File::seek(std::uint32_t position) {
    if (::lseek(state_->fd, static_cast<off_t>(position), SEEK_SET) < 0) return dosErrorFor(errno);
    return kDosOk;
}

int File::read(std::span<std::uint8_t> into, std::size_t& count) {
    return dosErrorFor(state_->transfer(
        FileCall::kRead, into.size(), count,
        [&](std::size_t at, std::size_t n) { return ::read(state_->fd, into.data() + at, n); }));
}

int File::write(std::span<const std::uint8_t> from, std::size_t& count) {
    return dosErrorFor(state_->writeAll(from, count));
}

int File::endHere() {
    const off_t here = ::lseek(state_->fd, 0, SEEK_CUR);
    if (here < 0 || ::ftruncate(state_->fd, here) != 0) return dosErrorFor(errno);
    return kDosOk;
}

int File::stamp(DosStamp& stamp) const {
    struct stat status {};
    if (::fstat(state_->fd, &status) != 0) return dosErrorFor(errno);
    stamp = stampFor(status.st_mtime);
    return kDosOk;
}

void File::setStampOnClose(const DosStamp& stamp) {
    state_->stamp = hostTimeFor(stamp);
}

int File::copyPermissionsFrom(const File& other) {
    struct stat status {};
    if (::fstat(other.state_->fd, &status) != 0 ||
        ::fchmod(state_->fd, status.st_mode & 0777) != 0) {
        return dosErrorFor(errno);
    }
    return kDosOk;
}

int File::close() {
    return dosErrorFor(state_->close());
}

int File::discard() {
    return dosErrorFor(state_->discard());
}

int FileDevice::openPath(const std::string& path, std::string_view dosName, OpenMode mode,
                         std::unique_ptr<File>& file) const {
    // A directory, FIFO or device is no file to DOS. It is refused before it is opened, and the
    // open does not wait for a FIFO's other end should one take the name meanwhile; on a regular
    // file the flag changes nothing.
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        return kErrorPermissionDenied;
    }
    const int fd = ::open(path.c_str(), flagsFor(mode) | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return dosErrorFor(errno);
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return kErrorPermissionDenied;
    }
    auto state = std::make_unique<File::State>();
    state->fd = fd;
    state->name = std::string(dosName);
    state->watcher = watcher_;
    file = std::make_unique<File>(std::move(state));
    return kDosOk;
}

int FileDevice::open(std::string_view dosName, OpenMode mode, std::unique_ptr<File>& file) {
    if (const int error = watch(FileCall::kOpen, dosName)) return error;
    std::string path;
    if (const int error = hostPath(dosName, false, path)) return error;
    return openPath(path, dosName, mode, file);
}

int FileDevice::create(std::string_view dosName, std::unique_ptr<File>& file) {
    if (const int error = watch(FileCall::kCreate, dosName)) return error;
    auto state = std::make_unique<File::State>();
    if (const int error = hostPath(dosName, true, state->target)) return error;
    if (const int failure = state->begin(unnamedFiles_)) return dosErrorFor(failure);
    state->name = std::string(dosName);
    state->watcher = watcher_;
    file = std::make_unique<File>(std::move(state));
    return kDosOk;
}

int FileDevice::replaceFile(std::string_view dosName, std::string_view contents) {
    std::unique_ptr<File> file;
    if (const int error = create(dosName, file)) return error;
    return dosErrorFor(file->state_->writeWhole(contents));
}

int replaceHostFile(const std::string& path, std::string_view contents) {
    if (path.empty()) return ENOENT;
    File::State state;
    state.target = path;
    state.name = path;
    if (const int failure = state.begin(true)) return failure;
    return state.writeWhole(contents);
}

bool FileDevice::isSameFile(const File& file, std::string_view dosName) const {
    std::string path;
    struct stat named {};
    struct stat open {};
    return hostPath(dosName, false, path) == kDosOk && ::stat(path.c_str(), &named) == 0 &&
           ::fstat(file.state_->fd, &open) == 0 && named.st_dev == open.st_dev &&
           named.st_ino == open.st_ino;
}

}  // namespace zem::host
