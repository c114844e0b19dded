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

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "console/host/file_device.h"

namespace zem::menu {

using FileHandle = std::uint16_t;

inline constexpr int kFileOk = 0;
inline constexpr int kCriticalDriveNotReady = 2;
inline constexpr int kCriticalWriteFault = 10;
inline constexpr int kCriticalReadFault = 11;
inline constexpr int kCriticalGeneralFailure = 12;
inline constexpr int kWriteProtected = 255;
inline constexpr int kDosRefused = 256;  // plus the DOS error code
inline constexpr int kFileNotFoundResult = kDosRefused + host::kDosCallFileNotFound;
inline constexpr int kPathNotFoundResult = kDosRefused + host::kDosCallPathNotFound;
inline constexpr int kTooManyOpenFilesResult = kDosRefused + host::kDosCallTooManyOpenFiles;
inline constexpr int kAccessDeniedResult = kDosRefused + host::kDosCallAccessDenied;
inline constexpr int kInvalidHandleResult = kDosRefused + host::kDosCallInvalidHandle;
inline constexpr int kInvalidMemoryBlockResult = kDosRefused + host::kDosCallInvalidMemoryBlock;
inline constexpr int kInvalidAccessResult = kDosRefused + host::kDosCallInvalidAccess;
inline constexpr int kInvalidDataResult = kDosRefused + host::kDosCallInvalidData;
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
using host::DosStamp;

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
    // Over the file device given; C: is its current drive to begin with.
    explicit FileServices(host::FileDevice& device) : device_(device) {}
    ~FileServices() = default;  // what is still open is closed, created files discarded
    FileServices(const FileServices&) = delete;
    FileServices& operator=(const FileServices&) = delete;

    // A name without a drive letter is taken on the current drive.
    [[nodiscard]] int openFile(std::string_view name, int access, FileHandle& handle);
    // Creates a normal file (attribute 0) for reading and writing. It is written apart from the
    // name and takes the name when it is closed, so an existing file of that name (or a link
    // there) is replaced whole, never written through; a directory or device of that name is
    // refused. A copy killed half way leaves nothing behind.
    [[nodiscard]] int createFile(std::string_view name, int attribute, FileHandle& handle);
    // Closes the file; a stamp set on it takes effect now, and a created file takes its name.
    [[nodiscard]] int closeFile(FileHandle handle);
    // Closes the file without keeping a created one: the name keeps the file it had. A file
    // opened with openFile is simply closed.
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
    [[nodiscard]] char currentDrive() const { return device_.currentDrive(); }
    [[nodiscard]] int currentDriveNumber() const { return currentDrive() - 'A' + 1; }
    [[nodiscard]] DriveSelection lastDriveSelection() const { return lastSelection_; }

private:
    static constexpr FileHandle kFirstHandle = 5;  // 0-4 are the standard devices
    static constexpr std::size_t kHandleCount = 15;

    [[nodiscard]] int resultFor(int error, std::string_view name, host::Transfer transfer) const;
    [[nodiscard]] host::File* find(FileHandle handle);
    [[nodiscard]] bool hasFreeHandle() const;
    [[nodiscard]] host::File* blockFile(FileHandle handle, std::uint32_t position,
                                        std::size_t wanted, std::size_t memoryBytes,
                                        host::Transfer transfer, int& result);
    [[nodiscard]] int adopt(int error, std::unique_ptr<host::File> file, FileHandle& handle);

    host::FileDevice& device_;
    DriveSelection lastSelection_ = DriveSelection::kSelected;
    std::array<std::unique_ptr<host::File>, kHandleCount> files_{};
};

}  // namespace zem::menu
