// The launcher's file services: open, create and close by DOS name, block reads and writes,
// the picture-header read, file date and time stamps, making a directory and selecting the
// current drive. Every operation reports a result code and never prompts or throws:
//   0           success
//   1-12        a hardware fault, by its DOS critical-error code (2 drive not ready, 10 write
//               fault, 11 read fault, 12 general failure)
//   255         a write-protected disk (critical-error code 0)
//   256 + n     DOS refused the call with error code n (258 file not found, 259 path not found,
//               260 too many open files, 261 access denied, 262 invalid handle)
//   2           (stamp operations only) a time or date text shorter than eight characters
#pragma once

#include <sys/types.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "console/host/dos_files.h"

namespace zem::menu {

using FileHandle = std::uint16_t;

inline constexpr int kFileOk = 0;
inline constexpr int kCriticalDriveNotReady = 2;
inline constexpr int kCriticalWriteFault = 10;
inline constexpr int kCriticalReadFault = 11;
inline constexpr int kCriticalGeneralFailure = 12;
inline constexpr int kWriteProtected = 255;
inline constexpr int kDosRefused = 256;  // plus the DOS error code
inline constexpr int kFileNotFoundResult = kDosRefused + 2;
inline constexpr int kPathNotFoundResult = kDosRefused + 3;
inline constexpr int kTooManyOpenFilesResult = kDosRefused + 4;
inline constexpr int kAccessDeniedResult = kDosRefused + 5;
inline constexpr int kInvalidHandleResult = kDosRefused + 6;
inline constexpr int kInvalidMemoryBlockResult = kDosRefused + 9;
inline constexpr int kInvalidAccessResult = kDosRefused + 12;
inline constexpr int kInvalidDataResult = kDosRefused + 13;
// Stamp operations: the time or date text has fewer than eight characters.
inline constexpr int kStampTextTooShort = 2;

// Access codes of openFile, as DOS numbers them.
inline constexpr int kAccessRead = 0;
inline constexpr int kAccessWrite = 1;
inline constexpr int kAccessReadWrite = 2;

// Length of the header in front of a title picture: the marker byte FDh, then segment, offset
// and length as 16-bit little-endian values.
inline constexpr std::size_t kPictureHeaderBytes = 7;

// A DOS date and time: the fields of a stamp text.
struct DosStamp {
    int year = 1980;  // 1980-2107
    int month = 1;
    int day = 1;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;  // even: DOS keeps two-second units
    bool operator==(const DosStamp&) const = default;
};

// "hh:mm:ss" and "mm/dd/yy": each field v as the characters 48 + v / 10 and 48 + v % 10, the
// year field being the year - 1900 (so 2026 is "<6").
[[nodiscard]] std::string stampTimeText(const DosStamp& stamp);
[[nodiscard]] std::string stampDateText(const DosStamp& stamp);
// Reads the fields back from the first eight characters of each text; nothing when a text is
// shorter or a field is out of range.
[[nodiscard]] std::optional<DosStamp> parseStampTexts(std::string_view time, std::string_view date);

// A result code in the words DOS has for it, e.g. "DISK NOT READY" or "ACCESS DENIED".
[[nodiscard]] std::string resultMessage(int result);

// Outcome of the last selectDrive, kept for inspection; the launcher does not consult it.
enum class DriveSelection { kSelected, kEmptyText, kNotADrive };

class FileServices {
public:
    // C: is current, with its current directory at this host directory (the process's when
    // empty); other drives are mapped as the DOS file device maps them.
    explicit FileServices(std::string currentDirectory = {});
    virtual ~FileServices();  // closes what is still open
    FileServices(const FileServices&) = delete;
    FileServices& operator=(const FileServices&) = delete;

    // A name without a drive letter is taken on the current drive.
    [[nodiscard]] int openFile(std::string_view name, int access, FileHandle& handle);
    // Creates a normal file (attribute 0) for reading and writing. It is written as a new file
    // beside the name and takes the name when it is closed, so an existing file of that name
    // (or a link there) is replaced whole, never written through; a directory or device of
    // that name is refused.
    [[nodiscard]] int createFile(std::string_view name, int attribute, FileHandle& handle);
    // Closes the file; a stamp set on it takes effect now, and a created file takes its name.
    [[nodiscard]] int closeFile(FileHandle handle);
    // Closes the file without keeping a created one: it is removed and the name keeps the file
    // it had. A file opened with openFile is simply closed.
    [[nodiscard]] int discardFile(FileHandle handle);

    // Reads up to count bytes into the memory (from the current position when position is 0,
    // else from that absolute position); count becomes the number read, which is smaller at
    // the end of the file. A count larger than the memory is refused (nothing is read).
    [[nodiscard]] int readBlock(FileHandle handle, std::uint32_t position,
                                std::span<std::uint8_t> memory, std::size_t& count);
    // Writes count bytes from the memory; count becomes the number written, which is smaller
    // when the disk is full (still a success: the caller compares the counts).
    [[nodiscard]] int writeBlock(FileHandle handle, std::uint32_t position,
                                 std::span<const std::uint8_t> memory, std::size_t& count);
    // As readBlock, after reading and discarding the seven-byte picture header.
    [[nodiscard]] int readPictureBlock(FileHandle handle, std::uint32_t position,
                                       std::span<std::uint8_t> memory, std::size_t& count);

    // The file's last-write time and date into the texts (each must already hold at least
    // eight characters; the first eight are replaced).
    [[nodiscard]] int getFileStamp(FileHandle handle, std::string& time, std::string& date);
    // Sets the file's last-write time and date from the texts, effective when it is closed.
    // Fields out of range are refused with kInvalidDataResult.
    [[nodiscard]] int setFileStamp(FileHandle handle, std::string_view time, std::string_view date);
    // Gives the second file the host permissions of the first (a copied program stays
    // runnable).
    [[nodiscard]] int copyFileMode(FileHandle from, FileHandle to);

    // True when the name, links followed, is the very file that is open under the handle.
    [[nodiscard]] bool isSameFile(FileHandle handle, std::string_view name);

    // Makes a directory; an empty path does nothing and succeeds.
    [[nodiscard]] int makeDirectory(std::string_view path);
    // True when the path names an existing directory (a drive alone names its directory).
    [[nodiscard]] bool isDirectory(std::string_view path) const;
    // Makes the drive named by the first character of the text (either case) current.
    void selectDrive(std::string_view driveText);
    [[nodiscard]] char currentDrive() const { return currentDrive_; }
    [[nodiscard]] int currentDriveNumber() const { return currentDrive_ - 'A' + 1; }
    [[nodiscard]] DriveSelection lastDriveSelection() const { return lastSelection_; }

protected:
    // The host calls the block operations are made of, so that a test can make them fail or
    // fill the disk. Each returns as its POSIX counterpart does, with errno set on failure.
    virtual ssize_t hostRead(int fd, void* data, std::size_t size);
    virtual ssize_t hostWrite(int fd, const void* data, std::size_t size);

private:
    struct OpenFile {
        int fd = -1;
        std::optional<timespec> stamp;  // last-write time to set when the file is closed
        std::string written;            // a created file: the host path it is written at
        std::string replaces;           // and the host path it takes when it is closed
    };
    static constexpr FileHandle kFirstHandle = 5;  // 0-4 are the standard devices
    static constexpr std::size_t kHandleCount = 15;

    [[nodiscard]] std::string onCurrentDrive(std::string_view name) const;
    [[nodiscard]] int missingResult(const std::string& dosName) const;
    [[nodiscard]] int hostPathOf(std::string_view name, bool mayBeNew, std::string& path) const;
    [[nodiscard]] int openHost(std::string_view name, int flags, FileHandle& handle);
    [[nodiscard]] std::size_t freeSlot() const;
    FileHandle adopt(std::size_t slot, OpenFile file);
    [[nodiscard]] OpenFile* find(FileHandle handle);
    [[nodiscard]] int readInto(int fd, std::uint8_t* data, std::size_t& count);

    host::DosFiles dosFiles_;
    char currentDrive_ = 'C';
    DriveSelection lastSelection_ = DriveSelection::kSelected;
    std::array<OpenFile, kHandleCount> files_{};
};

}  // namespace zem::menu
