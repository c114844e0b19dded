// File services over the host's file device: the device resolves the names (drive letters,
// back-slashed paths, names in any case) and does the work; a created file is written apart from
// its name and takes it when closed. The device's error numbers become the result codes the
// callers test for.
#include "menu/file_services.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "console/host/dos_names.h"

namespace zem::menu {
namespace {

// Pairs a result code with the words shown to the user; resultMessage takes the first entry of
// kResultWords whose code matches.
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

// The years parseStampTexts accepts. kYearBase is taken off when a date is written and added back
// when it is read, so 1995 is written as "95" and "95" reads back as 1995.
constexpr int kEarliestYear = 1980;
constexpr int kLatestYear = 2107;
constexpr int kYearBase = 1900;
// Both "hh:mm:ss" and "mm/dd/yy" are eight characters long. The stamp functions refuse any shorter
// text.
constexpr std::size_t kStampTextLength = 8;

// Writes a value from 0 to 99 as two decimal digits at at and at + 1, adding 48, the code of '0'.
// For example, 7 becomes "07".
void putField(std::string& text, std::size_t at, int value) {
    text[at] = static_cast<char>(48 + value / 10);
    text[at + 1] = static_cast<char>(48 + value % 10);
}

// Reads two characters back as a number: "59" gives 5 * 10 + 9 = 59. The characters are not
// checked here; the range checks in parseStampTexts bound what is accepted.
int field(std::string_view text, std::size_t at) {
    return (static_cast<unsigned char>(text[at]) - 48) * 10 +
           (static_cast<unsigned char>(text[at + 1]) - 48);
}

// The directory a name is in, as a name of its own ("" for the current directory of the current
// drive).
std::string directoryOf(std::string_view dosName) {
    // Only the last separator counts, so the name's directory is everything before it.
    const std::size_t separator = dosName.find_last_of("\\/");
    if (separator != std::string_view::npos) {
        // A separator that is the first character, or that follows a two-character drive prefix
        // accepted by host::hasDrive, marks a root. The root keeps its separator so that it still
        // names a directory: "\zem" gives "\". In any other case the separator is dropped.
        const bool root = separator == 0 || (separator == 2 && host::hasDrive(dosName));
        return std::string(dosName.substr(0, root ? separator + 1 : separator));
    }
    // A drive prefix with no separator refers to that drive's current directory, written as the
    // prefix followed by ".".
    if (host::hasDrive(dosName)) return std::string(dosName.substr(0, 2)) + ".";
    return {};
}

}  // namespace

// Looks in the table first. Codes above kDosRefused come from resultFor's last step and are shown
// by their number counted from kDosRefused. Anything else is shown as its bare number.
std::string resultMessage(int result) {
    const auto* found = std::find_if(kResultWords.begin(), kResultWords.end(),
                                     [result](const ResultWords& w) { return w.result == result; });
    if (found != kResultWords.end()) return std::string(found->words);
    if (result > kDosRefused) return "DOS ERROR " + std::to_string(result - kDosRefused);
    return "ERROR " + std::to_string(result);
}

// Starts from the template and overwrites the digit pairs at 0, 3 and 6, so the separators stay.
// For example, 9:05:30 becomes "09:05:30".
std::string stampTimeText(const DosStamp& stamp) {
    std::string text = "00:00:00";
    putField(text, 0, stamp.hours);
    putField(text, 3, stamp.minutes);
    putField(text, 6, stamp.seconds);
    return text;
}

// Month, day and then the year less 1900: 7 March 1995 becomes "03/07/95".
std::string stampDateText(const DosStamp& stamp) {
    std::string text = "00/00/00";
    putField(text, 0, stamp.month);
    putField(text, 3, stamp.day);
    putField(text, 6, stamp.year - kYearBase);
    return text;
}

// Seconds are rounded down to an even number with & ~1, so 59 becomes 58. This matches the
// two-second steps of a DOS stamp.
std::optional<DosStamp> parseStampTexts(std::string_view time, std::string_view date) {
    if (time.size() < kStampTextLength || date.size() < kStampTextLength) return std::nullopt;
    DosStamp stamp{
        field(date, 6) + kYearBase, field(date, 0), field(date, 3), field(time, 0), field(time, 3),
        field(time, 6) & ~1};
    // Each field is checked against its own range only; the day is not checked against the month.
    const bool valid = stamp.year >= kEarliestYear && stamp.year <= kLatestYear &&
                       stamp.month >= 1 && stamp.month <= 12 && stamp.day >= 1 && stamp.day <= 31 &&
                       stamp.hours >= 0 && stamp.hours <= 23 && stamp.minutes >= 0 &&
                       stamp.minutes <= 59 && stamp.seconds >= 0 && stamp.seconds <= 59;
    if (!valid) return std::nullopt;
    return stamp;
}

// The result code for one of the device's error numbers. A name that is not found is a missing
// path when its directory is missing too, and a refusal on a drive that cannot be written is a
// write-protected disk.
int FileServices::resultFor(int error, std::string_view name, host::Transfer transfer) const {
    if (error == host::kDosOk) return kFileOk;
    // A name that is not found is reported as a missing path only when its directory is not empty
    // and cannot be looked up. A bare name keeps the plain not-found error.
    if (error == kErrorFileNotFound) {
        const std::string directory = directoryOf(name);
        if (!directory.empty() && device_.lookUp(directory) != host::kDosOk) {
            return kPathNotFoundResult;
        }
    }
    // Callers pass an empty name for operations on an open file, so those skip the write-protect
    // check.
    if (error == kErrorPermissionDenied && !name.empty() && device_.isWriteProtected(name)) {
        return kWriteProtected;
    }
    // The device error becomes a DOS call error according to the direction of the transfer. Errors
    // in the critical range are counted from kDosCallWriteProtected, and offset 0 becomes
    // kWriteProtected.
    const int call = host::dosCallErrorFor(error, transfer);
    if (call >= host::kDosCallWriteProtected && call <= host::kDosCallGeneralFailure) {
        const int critical = call - host::kDosCallWriteProtected;
        return critical == 0 ? kWriteProtected : critical;
    }
    // Other errors are offset by kDosRefused so that resultMessage can tell them apart.
    return kDosRefused + call;
}

// Handles are numbered from kFirstHandle. A handle outside the range, or one whose slot is empty,
// gives nullptr.
host::File* FileServices::find(FileHandle handle) {
    if (handle < kFirstHandle || handle >= kFirstHandle + kHandleCount) return nullptr;
    return files_[handle - kFirstHandle].get();
}

// openFile and createFile check this before calling the device, so adopt always finds an empty
// slot.
bool FileServices::hasFreeHandle() const {
    return std::find(files_.begin(), files_.end(), nullptr) != files_.end();
}

// Takes an opened or created file into a free handle.
int FileServices::adopt(int error, std::unique_ptr<host::File> file, FileHandle& handle) {
    // On failure the file is dropped and the handle is left as the caller set it.
    if (error != host::kDosOk) return error;
    const auto free = std::find(files_.begin(), files_.end(), nullptr);
    *free = std::move(file);
    // The slot index becomes the handle: slot 0 is kFirstHandle.
    handle = static_cast<FileHandle>(kFirstHandle + (free - files_.begin()));
    return kFileOk;
}

int FileServices::openFile(std::string_view name, int access, FileHandle& handle) {
    host::OpenMode mode = host::OpenMode::kRead;
    // An access code other than the three known ones is refused before any slot or device is
    // touched.
    switch (access) {
        case kAccessRead:
            break;
        case kAccessWrite:
            mode = host::OpenMode::kWrite;
            break;
        case kAccessReadWrite:
            mode = host::OpenMode::kReadWrite;
            break;
        default:
            return kInvalidAccessResult;
    }
    // Checked before the device opens anything, so no file is opened without a slot to keep it.
    if (!hasFreeHandle()) return kTooManyOpenFilesResult;
    std::unique_ptr<host::File> file;
    const int error = device_.open(name, mode, file);
    return adopt(resultFor(error, name, host::Transfer::kNone), std::move(file), handle);
}

// The attribute is not used; the device creates the file.
int FileServices::createFile(std::string_view name, int /*attribute*/, FileHandle& handle) {
    if (!hasFreeHandle()) return kTooManyOpenFilesResult;
    std::unique_ptr<host::File> file;
    const int error = device_.create(name, file);
    return adopt(resultFor(error, name, host::Transfer::kNone), std::move(file), handle);
}

int FileServices::closeFile(FileHandle handle) {
    host::File* file = find(handle);
    if (file == nullptr) return kInvalidHandleResult;
    // The file's own name goes to resultFor so that a refused close can be reported as
    // write-protected. The slot is freed whatever the result.
    const int result = resultFor(file->close(), file->name(), host::Transfer::kWrite);
    files_[handle - kFirstHandle].reset();
    return result;
}

int FileServices::discardFile(FileHandle handle) {
    host::File* file = find(handle);
    if (file == nullptr) return kInvalidHandleResult;
    // Drops the created file without it taking its name. Discarding passes no name, so there is no
    // write-protect check.
    const int result = resultFor(file->discard(), {}, host::Transfer::kWrite);
    files_[handle - kFirstHandle].reset();
    return result;
}

// The file of a block operation, at its position: nothing, with the result code, when the
// handle, the count or the move fails.
host::File* FileServices::blockFile(FileHandle handle, std::uint32_t position, std::size_t wanted,
                                    std::size_t memoryBytes, host::Transfer transfer, int& result) {
    // Checks run in order: the handle, then whether the count fits the memory given. A position of
    // 0 means no seek, so successive calls with 0 carry on from where the last one ended.
    host::File* file = find(handle);
    result = file == nullptr        ? kInvalidHandleResult
             : wanted > memoryBytes ? kInvalidMemoryBlockResult
             : position == 0        ? kFileOk
                                    : resultFor(file->seek(position), {}, transfer);
    return result == kFileOk ? file : nullptr;
}

int FileServices::readBlock(FileHandle handle, std::uint32_t position,
                            std::span<std::uint8_t> memory, std::size_t& count) {
    // The count is cleared before any check, so a failure always reports that nothing was
    // transferred.
    const std::size_t wanted = std::exchange(count, 0);
    int result = kFileOk;
    host::File* file =
        blockFile(handle, position, wanted, memory.size(), host::Transfer::kRead, result);
    if (file == nullptr) return result;
    // Only the first wanted bytes of memory are used, and count receives what was actually read.
    return resultFor(file->read(memory.first(wanted), count), {}, host::Transfer::kRead);
}

// Reads the kPictureHeaderBytes header at position and discards it. The picture data is then read
// from where the header ended.
int FileServices::readPictureBlock(FileHandle handle, std::uint32_t position,
                                   std::span<std::uint8_t> memory, std::size_t& count) {
    std::array<std::uint8_t, kPictureHeaderBytes> header{};
    std::size_t headerCount = header.size();
    const std::size_t wanted = std::exchange(count, 0);
    if (const int result = readBlock(handle, position, header, headerCount); result != kFileOk) {
        return result;
    }
    count = wanted;
    return readBlock(handle, 0, memory, count);
}

int FileServices::writeBlock(FileHandle handle, std::uint32_t position,
                             std::span<const std::uint8_t> memory, std::size_t& count) {
    const std::size_t wanted = std::exchange(count, 0);
    int result = kFileOk;
    host::File* file =
        blockFile(handle, position, wanted, memory.size(), host::Transfer::kWrite, result);
    if (file == nullptr) return result;
    // As in DOS, writing nothing sets the file's length to the current position.
    if (wanted == 0) return resultFor(file->endHere(), {}, host::Transfer::kWrite);
    // On a full disk the count comes back smaller than what was asked. copyProgramFile compares
    // the two counts and reports DISK FULL.
    const int error = file->write(memory.first(wanted), count);
    // A full disk takes what fits: a short count, not a failure.
    if (error == kErrorDiskFull) return kFileOk;
    return resultFor(error, {}, host::Transfer::kWrite);
}

// The texts must already hold eight characters. Only those eight are replaced, so any characters
// beyond them are kept.
int FileServices::getFileStamp(FileHandle handle, std::string& time, std::string& date) {
    if (time.size() < kStampTextLength || date.size() < kStampTextLength) {
        return kStampTextTooShort;
    }
    host::File* file = find(handle);
    if (file == nullptr) return kInvalidHandleResult;
    DosStamp stamp;
    if (const int error = file->stamp(stamp)) return resultFor(error, {}, host::Transfer::kNone);
    time.replace(0, kStampTextLength, stampTimeText(stamp));
    date.replace(0, kStampTextLength, stampDateText(stamp));
    return kFileOk;
}

int FileServices::setFileStamp(FileHandle handle, std::string_view time, std::string_view date) {
    if (time.size() < kStampTextLength || date.size() < kStampTextLength) {
        return kStampTextTooShort;
    }
    host::File* file = find(handle);
    if (file == nullptr) return kInvalidHandleResult;
    // Texts that do not parse into a valid stamp give kInvalidDataResult, and the file is left as
    // it was.
    const std::optional<DosStamp> stamp = parseStampTexts(time, date);
    if (!stamp) return kInvalidDataResult;
    file->setStampOnClose(*stamp);
    return kFileOk;
}

int FileServices::copyFileMode(FileHandle from, FileHandle to) {
    const host::File* source = find(from);
    host::File* destination = find(to);
    // Both handles must be open.
    if (source == nullptr || destination == nullptr) return kInvalidHandleResult;
    return resultFor(destination->copyPermissionsFrom(*source), {}, host::Transfer::kNone);
}

// An unknown handle gives false, so copyProgramFile goes on to create the destination.
bool FileServices::isSameFile(FileHandle handle, std::string_view name) {
    const host::File* file = find(handle);
    return file != nullptr && device_.isSameFile(*file, name);
}

int FileServices::makeDirectory(std::string_view path) {
    // An empty path counts as made and the device is not called.
    if (path.empty()) return kFileOk;
    return resultFor(device_.makeDirectory(path), path, host::Transfer::kNone);
}

// False for an empty path, a failed lookup or an entry that is not a directory. prepareDestination
// uses this to accept a directory that already exists.
bool FileServices::isDirectory(std::string_view path) const {
    host::EntryKind kind = host::EntryKind::kOther;
    return !path.empty() && device_.lookUp(path, &kind) == host::kDosOk &&
           kind == host::EntryKind::kDirectory;
}

// Only the first character is used, in upper case: "b:" selects 'B'. The outcome is kept in
// lastSelection_, and empty text is recorded without calling the device.
void FileServices::selectDrive(std::string_view driveText) {
    if (driveText.empty()) {
        lastSelection_ = DriveSelection::kEmptyText;
        return;
    }
    const char letter =
        static_cast<char>(std::toupper(static_cast<unsigned char>(driveText.front())));
    lastSelection_ =
        device_.selectDrive(letter) ? DriveSelection::kSelected : DriveSelection::kNotADrive;
}

}  // namespace zem::menu
