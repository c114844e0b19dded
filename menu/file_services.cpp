// File services over the host's DOS file device: names are resolved by the device (drive
// letters, back-slashed paths, names in any case) and the files themselves are host files; a
// created file is written beside its name and renamed over it when closed. Host failures become
// the DOS result codes the callers test for.
#include "menu/file_services.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <random>

namespace zem::menu {
namespace {

enum class Operation { kOther, kRead, kWrite };

// The result code for a failed host call.
int resultForErrno(int error, Operation operation) {
    switch (error) {
        case ENOENT:
            return kFileNotFoundResult;
        case ENOTDIR:
        case ENAMETOOLONG:
            return kPathNotFoundResult;
        case EACCES:
        case EPERM:
        case EISDIR:
        case EEXIST:
        case EBADF:
        case ENOSPC:
        case EDQUOT:
            return kAccessDeniedResult;
        case EROFS:
            return kWriteProtected;
        case EMFILE:
        case ENFILE:
            return kTooManyOpenFilesResult;
        case ENXIO:
        case ENODEV:
#ifdef ENOMEDIUM
        case ENOMEDIUM:
#endif
            return kCriticalDriveNotReady;
        case EIO:
            return operation == Operation::kRead    ? kCriticalReadFault
                   : operation == Operation::kWrite ? kCriticalWriteFault
                                                    : kCriticalGeneralFailure;
        default:
            return kCriticalGeneralFailure;
    }
}

// The result code for a name the DOS file device could not resolve (its error numbers).
int resultForDeviceError(int error) {
    switch (error) {
        case host::kDosBadFileName:
            return kPathNotFoundResult;
        case host::kDosDiskFull:
        case host::kDosPermissionDenied:
            return kAccessDeniedResult;
        case host::kDosDiskNotReady:
            return kCriticalDriveNotReady;
        default:
            return kCriticalGeneralFailure;
    }
}

struct ResultWords {
    int result;
    std::string_view words;
};

constexpr std::array kResultWords = {
    ResultWords{1, "UNKNOWN UNIT"},
    ResultWords{kCriticalDriveNotReady, "DISK NOT READY"},
    ResultWords{3, "UNKNOWN COMMAND"},
    ResultWords{4, "DATA ERROR"},
    ResultWords{5, "BAD REQUEST"},
    ResultWords{6, "SEEK ERROR"},
    ResultWords{7, "UNKNOWN MEDIA TYPE"},
    ResultWords{8, "SECTOR NOT FOUND"},
    ResultWords{9, "PRINTER OUT OF PAPER"},
    ResultWords{kCriticalWriteFault, "WRITE FAULT"},
    ResultWords{kCriticalReadFault, "READ FAULT"},
    ResultWords{kCriticalGeneralFailure, "GENERAL FAILURE"},
    ResultWords{kWriteProtected, "DISK WRITE PROTECTED"},
    ResultWords{kFileNotFoundResult, "FILE NOT FOUND"},
    ResultWords{kPathNotFoundResult, "PATH NOT FOUND"},
    ResultWords{kTooManyOpenFilesResult, "TOO MANY OPEN FILES"},
    ResultWords{kAccessDeniedResult, "ACCESS DENIED"},
    ResultWords{kInvalidHandleResult, "INVALID HANDLE"},
    ResultWords{kInvalidMemoryBlockResult, "INVALID MEMORY BLOCK"},
    ResultWords{kInvalidAccessResult, "INVALID ACCESS CODE"},
    ResultWords{kInvalidDataResult, "INVALID DATA"},
};

// The name of the new file a created file is written at, beside the name it is to take.
std::string newFileBeside(const std::string& target, std::random_device& random) {
    const std::size_t slash = target.rfind('/');
    const std::string directory = slash == std::string::npos ? "." : target.substr(0, slash);
    return directory + "/.zem-copy-" + std::to_string(random()) + ".tmp";
}

constexpr int kEarliestYear = 1980;
constexpr int kLatestYear = 2107;
constexpr int kYearBase = 1900;
constexpr std::size_t kStampTextLength = 8;

void putField(std::string& text, std::size_t at, int value) {
    text[at] = static_cast<char>(48 + value / 10);
    text[at + 1] = static_cast<char>(48 + value % 10);
}

int field(std::string_view text, std::size_t at) {
    return (static_cast<unsigned char>(text[at]) - 48) * 10 +
           (static_cast<unsigned char>(text[at + 1]) - 48);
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

timespec hostTimeFor(const DosStamp& stamp) {
    std::tm local{};
    local.tm_year = stamp.year - kYearBase;
    local.tm_mon = stamp.month - 1;
    local.tm_mday = stamp.day;
    local.tm_hour = stamp.hours;
    local.tm_min = stamp.minutes;
    local.tm_sec = stamp.seconds;
    local.tm_isdst = -1;
    return timespec{std::mktime(&local), 0};
}

bool hasDrive(std::string_view name) {
    return name.size() >= 2 && name[1] == ':';
}

}  // namespace

std::string resultMessage(int result) {
    const auto* found = std::find_if(kResultWords.begin(), kResultWords.end(),
                                     [result](const ResultWords& w) { return w.result == result; });
    if (found != kResultWords.end()) return std::string(found->words);
    if (result > kDosRefused) return "DOS ERROR " + std::to_string(result - kDosRefused);
    return "ERROR " + std::to_string(result);
}

std::string stampTimeText(const DosStamp& stamp) {
    std::string text = "00:00:00";
    putField(text, 0, stamp.hours);
    putField(text, 3, stamp.minutes);
    putField(text, 6, stamp.seconds);
    return text;
}

std::string stampDateText(const DosStamp& stamp) {
    std::string text = "00/00/00";
    putField(text, 0, stamp.month);
    putField(text, 3, stamp.day);
    putField(text, 6, stamp.year - kYearBase);
    return text;
}

std::optional<DosStamp> parseStampTexts(std::string_view time, std::string_view date) {
    if (time.size() < kStampTextLength || date.size() < kStampTextLength) return std::nullopt;
    DosStamp stamp{
        field(date, 6) + kYearBase, field(date, 0), field(date, 3), field(time, 0), field(time, 3),
        field(time, 6) & ~1};
    const bool valid = stamp.year >= kEarliestYear && stamp.year <= kLatestYear &&
                       stamp.month >= 1 && stamp.month <= 12 && stamp.day >= 1 && stamp.day <= 31 &&
                       stamp.hours >= 0 && stamp.hours <= 23 && stamp.minutes >= 0 &&
                       stamp.minutes <= 59 && stamp.seconds >= 0 && stamp.seconds <= 59;
    if (!valid) return std::nullopt;
    return stamp;
}

FileServices::FileServices(std::string currentDirectory) : dosFiles_(std::move(currentDirectory)) {}

FileServices::~FileServices() {
    for (OpenFile& file : files_) {
        if (file.fd < 0) continue;
        ::close(file.fd);
        if (!file.written.empty()) ::unlink(file.written.c_str());
    }
}

std::string FileServices::onCurrentDrive(std::string_view name) const {
    if (hasDrive(name) || currentDrive_ == 'C') return std::string(name);
    return std::string{currentDrive_, ':'} + std::string(name);
}

// A name that was not found: the file is missing when its directory exists, else the path.
int FileServices::missingResult(const std::string& dosName) const {
    const std::size_t separator = dosName.find_last_of("\\/");
    std::string directory;
    if (separator != std::string::npos) {
        directory = dosName.substr(
            0, separator == 0 || (separator == 2 && hasDrive(dosName)) ? separator + 1 : separator);
    } else if (hasDrive(dosName)) {
        directory = dosName.substr(0, 2) + ".";
    } else {
        return kFileNotFoundResult;
    }
    std::string ignored;
    return dosFiles_.hostPath(directory, false, ignored) == host::kDosOk ? kFileNotFoundResult
                                                                         : kPathNotFoundResult;
}

int FileServices::hostPathOf(std::string_view name, bool mayBeNew, std::string& path) const {
    const std::string dosName = onCurrentDrive(name);
    const int error = dosFiles_.hostPath(dosName, mayBeNew, path);
    if (error == host::kDosOk) return kFileOk;
    if (error == host::kDosFileNotFound) return missingResult(dosName);
    return resultForDeviceError(error);
}

FileServices::OpenFile* FileServices::find(FileHandle handle) {
    if (handle < kFirstHandle || handle >= kFirstHandle + kHandleCount) return nullptr;
    OpenFile& file = files_[handle - kFirstHandle];
    return file.fd >= 0 ? &file : nullptr;
}

std::size_t FileServices::freeSlot() const {
    return static_cast<std::size_t>(
        std::find_if(files_.begin(), files_.end(), [](const OpenFile& f) { return f.fd < 0; }) -
        files_.begin());
}

FileHandle FileServices::adopt(std::size_t slot, OpenFile file) {
    files_[slot] = std::move(file);
    return static_cast<FileHandle>(kFirstHandle + slot);
}

int FileServices::openHost(std::string_view name, int flags, FileHandle& handle) {
    const std::size_t slot = freeSlot();
    if (slot == kHandleCount) return kTooManyOpenFilesResult;
    std::string path;
    if (const int result = hostPathOf(name, false, path); result != kFileOk) return result;
    // A directory, FIFO or device is no file to DOS. It is refused before it is opened, and
    // the open does not wait for a FIFO's other end should one take the name meanwhile; on a
    // regular file the flag changes nothing.
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return kAccessDeniedResult;
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return resultForErrno(errno, Operation::kOther);
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return kAccessDeniedResult;
    }
    handle = adopt(slot, OpenFile{fd, std::nullopt, {}, {}});
    return kFileOk;
}

int FileServices::openFile(std::string_view name, int access, FileHandle& handle) {
    int flags = 0;
    switch (access) {
        case kAccessRead:
            flags = O_RDONLY;
            break;
        case kAccessWrite:
            flags = O_WRONLY;
            break;
        case kAccessReadWrite:
            flags = O_RDWR;
            break;
        default:
            return kInvalidAccessResult;
    }
    return openHost(name, flags, handle);
}

int FileServices::createFile(std::string_view name, int /*attribute*/, FileHandle& handle) {
    const std::size_t slot = freeSlot();
    if (slot == kHandleCount) return kTooManyOpenFilesResult;
    std::string target;
    if (const int result = hostPathOf(name, true, target); result != kFileOk) return result;
    // The name itself is replaced, a link there included; a directory or device keeps it.
    struct stat existing {};
    if (::lstat(target.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode) &&
        !S_ISLNK(existing.st_mode)) {
        return kAccessDeniedResult;
    }
    std::random_device random;
    constexpr int kNameTries = 16;
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        std::string written = newFileBeside(target, random);
        const int fd = ::open(written.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            handle = adopt(slot, OpenFile{fd, std::nullopt, std::move(written), target});
            return kFileOk;
        }
        if (errno != EEXIST) return resultForErrno(errno, Operation::kOther);
    }
    return kCriticalGeneralFailure;
}

int FileServices::closeFile(FileHandle handle) {
    OpenFile* file = find(handle);
    if (file == nullptr) return kInvalidHandleResult;
    const bool created = !file->written.empty();
    int result = kFileOk;
    if (file->stamp) {
        const timespec times[2] = {{0, UTIME_OMIT}, *file->stamp};
        if (::futimens(file->fd, times) != 0) result = resultForErrno(errno, Operation::kOther);
    }
    // A created file is on the disk before it takes the name of the one it replaces.
    if (created && result == kFileOk && ::fsync(file->fd) != 0) {
        result = resultForErrno(errno, Operation::kWrite);
    }
    if (::close(file->fd) != 0 && result == kFileOk) {
        result = resultForErrno(errno, Operation::kWrite);
    }
    if (created) {
        if (result == kFileOk && ::rename(file->written.c_str(), file->replaces.c_str()) != 0) {
            result = resultForErrno(errno, Operation::kOther);
        }
        if (result != kFileOk) ::unlink(file->written.c_str());
    }
    *file = OpenFile{};
    return result;
}

int FileServices::discardFile(FileHandle handle) {
    OpenFile* file = find(handle);
    if (file == nullptr) return kInvalidHandleResult;
    int result = kFileOk;
    if (::close(file->fd) != 0) result = resultForErrno(errno, Operation::kWrite);
    if (!file->written.empty()) ::unlink(file->written.c_str());
    *file = OpenFile{};
    return result;
}

int FileServices::readInto(int fd, std::uint8_t* data, std::size_t& count) {
    std::size_t done = 0;
    while (done < count) {
        const std::size_t wanted = count - done;
        const ssize_t n = hostRead(fd, data + done, wanted);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            count = done;
            return resultForErrno(error, Operation::kRead);
        }
        done += static_cast<std::size_t>(n);
        // A disk file reads short only at its end.
        if (static_cast<std::size_t>(n) < wanted) break;
    }
    count = done;
    return kFileOk;
}

int FileServices::readBlock(FileHandle handle, std::uint32_t position,
                            std::span<std::uint8_t> memory, std::size_t& count) {
    OpenFile* file = find(handle);
    if (file == nullptr) {
        count = 0;
        return kInvalidHandleResult;
    }
    if (count > memory.size()) {
        count = 0;
        return kInvalidMemoryBlockResult;
    }
    if (position != 0 && ::lseek(file->fd, position, SEEK_SET) < 0) {
        count = 0;
        return resultForErrno(errno, Operation::kRead);
    }
    return readInto(file->fd, memory.data(), count);
}

int FileServices::readPictureBlock(FileHandle handle, std::uint32_t position,
                                   std::span<std::uint8_t> memory, std::size_t& count) {
    OpenFile* file = find(handle);
    if (file == nullptr) {
        count = 0;
        return kInvalidHandleResult;
    }
    if (position != 0 && ::lseek(file->fd, position, SEEK_SET) < 0) {
        count = 0;
        return resultForErrno(errno, Operation::kRead);
    }
    std::array<std::uint8_t, kPictureHeaderBytes> header{};
    std::size_t headerCount = header.size();
    if (const int result = readInto(file->fd, header.data(), headerCount); result != kFileOk) {
        count = 0;
        return result;
    }
    return readBlock(handle, 0, memory, count);
}

int FileServices::writeBlock(FileHandle handle, std::uint32_t position,
                             std::span<const std::uint8_t> memory, std::size_t& count) {
    OpenFile* file = find(handle);
    if (file == nullptr) {
        count = 0;
        return kInvalidHandleResult;
    }
    if (count > memory.size()) {
        count = 0;
        return kInvalidMemoryBlockResult;
    }
    if (position != 0 && ::lseek(file->fd, position, SEEK_SET) < 0) {
        count = 0;
        return resultForErrno(errno, Operation::kWrite);
    }
    if (count == 0) {
        // As in DOS, writing nothing sets the file's length to the current position.
        const off_t here = ::lseek(file->fd, 0, SEEK_CUR);
        if (here < 0 || ::ftruncate(file->fd, here) != 0) {
            return resultForErrno(errno, Operation::kWrite);
        }
        return kFileOk;
    }
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = hostWrite(file->fd, memory.data() + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            // A full disk takes what fits: a short count, not a failure.
            if (errno == ENOSPC || errno == EFBIG || errno == EDQUOT) break;
            const int error = errno;
            count = done;
            return resultForErrno(error, Operation::kWrite);
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    count = done;
    return kFileOk;
}

int FileServices::getFileStamp(FileHandle handle, std::string& time, std::string& date) {
    if (time.size() < kStampTextLength || date.size() < kStampTextLength) {
        return kStampTextTooShort;
    }
    OpenFile* file = find(handle);
    if (file == nullptr) return kInvalidHandleResult;
    struct stat status {};
    if (::fstat(file->fd, &status) != 0) return resultForErrno(errno, Operation::kOther);
    const DosStamp stamp = stampFor(status.st_mtime);
    time.replace(0, kStampTextLength, stampTimeText(stamp));
    date.replace(0, kStampTextLength, stampDateText(stamp));
    return kFileOk;
}

int FileServices::setFileStamp(FileHandle handle, std::string_view time, std::string_view date) {
    if (time.size() < kStampTextLength || date.size() < kStampTextLength) {
        return kStampTextTooShort;
    }
    OpenFile* file = find(handle);
    if (file == nullptr) return kInvalidHandleResult;
    const std::optional<DosStamp> stamp = parseStampTexts(time, date);
    if (!stamp) return kInvalidDataResult;
    file->stamp = hostTimeFor(*stamp);
    return kFileOk;
}

int FileServices::copyFileMode(FileHandle from, FileHandle to) {
    OpenFile* source = find(from);
    OpenFile* destination = find(to);
    if (source == nullptr || destination == nullptr) return kInvalidHandleResult;
    struct stat status {};
    if (::fstat(source->fd, &status) != 0 ||
        ::fchmod(destination->fd, status.st_mode & 0777) != 0) {
        return resultForErrno(errno, Operation::kOther);
    }
    return kFileOk;
}

bool FileServices::isSameFile(FileHandle handle, std::string_view name) {
    const OpenFile* file = find(handle);
    std::string path;
    if (file == nullptr || hostPathOf(name, false, path) != kFileOk) return false;
    struct stat named {};
    struct stat open {};
    return ::stat(path.c_str(), &named) == 0 && ::fstat(file->fd, &open) == 0 &&
           named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

int FileServices::makeDirectory(std::string_view path) {
    if (path.empty()) return kFileOk;
    std::string hostPath;
    if (const int result = hostPathOf(path, true, hostPath); result != kFileOk) return result;
    if (::mkdir(hostPath.c_str(), 0777) != 0) return resultForErrno(errno, Operation::kOther);
    return kFileOk;
}

bool FileServices::isDirectory(std::string_view path) const {
    std::string hostPath;
    struct stat status {};
    return !path.empty() && hostPathOf(path, false, hostPath) == kFileOk &&
           ::stat(hostPath.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

void FileServices::selectDrive(std::string_view driveText) {
    if (driveText.empty()) {
        lastSelection_ = DriveSelection::kEmptyText;
        return;
    }
    const char letter =
        static_cast<char>(std::toupper(static_cast<unsigned char>(driveText.front())));
    if (letter < 'A' || letter > 'Z') {
        lastSelection_ = DriveSelection::kNotADrive;
        return;
    }
    currentDrive_ = letter;
    lastSelection_ = DriveSelection::kSelected;
}

ssize_t FileServices::hostRead(int fd, void* data, std::size_t size) {
    return ::read(fd, data, size);
}

ssize_t FileServices::hostWrite(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}

}  // namespace zem::menu
