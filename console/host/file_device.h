// The PC's disk drives on the host: DOS names with drive letters and back-slashed paths, looked
// up without regard to case and mapped onto host directories; listings, free space, whole-file
// reads and saves that never lose the old file, open files with block reads and writes, and
// the look-up of a program to start. Every failure is one of the numbers of dos_errors.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/host/dos_errors.h"

namespace zem::host {

// One entry of a directory listing, in DOS form: upper case, name and extension apart.
struct DosDirectoryEntry {
    std::string name;       // 1-8 characters
    std::string extension;  // 0-3 characters
    bool directory = false;
    bool operator==(const DosDirectoryEntry&) const = default;
};

// What a name is on the disk.
enum class EntryKind { kFile, kDirectory, kOther };

// A DOS date and time stamp (local time, two-second units, 1980-2107).
struct DosStamp {
    int year = 1980;
    int month = 1;
    int day = 1;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;  // even
    bool operator==(const DosStamp&) const = default;
};

enum class OpenMode { kRead, kWrite, kReadWrite };

// The host calls the device is made of, as a test device sees them.
enum class FileCall {
    kAny,            // (in a fault) every call below
    kLookUp,         // a name looked for, on its own or along the PATH
    kList,           // a directory listed
    kFreeSpace,      // a drive's free space asked for
    kOpen,           // an existing file opened, or read whole
    kCreate,         // a new file begun (a save, or a created file)
    kRead,           // one read from an open file
    kWrite,          // one write to a new or open file
    kFlush,          // a new file flushed to the disk before it takes its name
    kRename,         // a new file given its name
    kMakeDirectory,  // a directory made
    kStartProgram,   // a program looked for to be started
};

// Sees every host call the device makes, so that a test device can count them and make them
// fail. The real device has none.
class CallWatcher {
public:
    virtual ~CallWatcher() = default;
    // Before a call, with the DOS name it is for: 0 to make it, or the host error it fails with.
    // A read or write may be cut to fewer bytes.
    virtual int before(FileCall call, std::string_view dosName, std::size_t& bytes) = 0;
    // After a read or write: the bytes it moved.
    virtual void after(FileCall call, std::string_view dosName, std::size_t asked,
                       std::size_t moved) = 0;
};

// An open file. A file that was created is written apart from its name and takes the name only
// when it is closed: until then the old file of that name (if any) is untouched, and a file
// that is discarded or never closed (the program killed) leaves nothing behind.
class File {
public:
    struct State;
    explicit File(std::unique_ptr<State> state);
    ~File();  // closes the file; a created one is discarded
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // The DOS name it was opened or created by.
    [[nodiscard]] const std::string& name() const;

    // Moves to a byte position from the start.
    [[nodiscard]] int seek(std::uint32_t position);
    // Reads into the whole span; count becomes the bytes read, fewer only at the end of the file.
    [[nodiscard]] int read(std::span<std::uint8_t> into, std::size_t& count);
    // Writes the whole span; count becomes the bytes written. A disk that fills up takes what
    // fits: kErrorDiskFull with the shorter count.
    [[nodiscard]] int write(std::span<const std::uint8_t> from, std::size_t& count);
    // Ends the file at the current position.
    [[nodiscard]] int endHere();

    // The last-write stamp, and one to set when the file is closed.
    [[nodiscard]] int stamp(DosStamp& stamp) const;
    void setStampOnClose(const DosStamp& stamp);
    // Gives this file the host permissions of another (a copied program stays runnable).
    [[nodiscard]] int copyPermissionsFrom(const File& other);

    // Closes the file: a created one is flushed to the disk and takes its name, in place of the
    // old file; if that fails, the old file stays as it was and the new one is gone.
    [[nodiscard]] int close();
    // Closes the file without keeping a created one.
    [[nodiscard]] int discard();

private:
    friend class FileDevice;
    std::unique_ptr<State> state_;
};

// The disk drives as DOS saw them. Drive C: is the root of the host file system; its current
// directory is the one given at construction, or the process's. While that directory cannot be
// found (removed after the start), C: is a drive that is not ready. Any other drive X: is the
// host directory named by the environment variable ZEM_DRIVE_X; a letter without one is a drive
// that is not ready. A name is CP437 bytes: an optional "X:" (else the current drive), then
// components separated by '\' (or '/'), each of at most eight characters, a dot and at most
// three; "." and ".." step as in DOS and never above a drive's root. Each component is found in
// its host directory without regard to case; a file that is created gets the lower-case form of
// its name.
class FileDevice {
public:
    explicit FileDevice(std::string currentDirectory = {});
    virtual ~FileDevice();
    FileDevice(const FileDevice&) = delete;
    FileDevice& operator=(const FileDevice&) = delete;

    // The current drive, C: at the start; selectDrive refuses anything but a letter A-Z.
    [[nodiscard]] char currentDrive() const { return currentDrive_; }
    bool selectDrive(char letter);
    // The current drive and directory as DOS prints it, e.g. "C:\HOME\ZEM" (CP437); only "C:"
    // while the drive is not ready.
    [[nodiscard]] std::string currentDirectoryName() const;

    // kDosOk when a file or directory of that name exists, whatever its attributes; its kind.
    [[nodiscard]] int lookUp(std::string_view dosName, EntryKind* kind = nullptr) const;
    // True when the name is found in the current directory or in a directory of the host's
    // PATH (host directories separated by ':'). A failing drive or directory counts as no file.
    [[nodiscard]] bool findOnPath(std::string_view dosName) const;
    // The files and directories that match a pattern such as "*.ZEM" or "A:\JOBS\?X*.*", as DOS
    // matched them: '*' fills the rest of the name or extension, '?' stands for one character
    // or none at the end. Host names that are no DOS name are left out. Sorted by name; no match
    // is an empty list, not an error.
    [[nodiscard]] int list(std::string_view dosPattern,
                           std::vector<DosDirectoryEntry>& entries) const;
    // Free bytes for this user on the drive that holds the directory ("" for the current one).
    [[nodiscard]] int freeBytes(std::string_view dosDirectory, std::uint64_t& bytes) const;
    // True when the drive that holds the name cannot be written (a write-protected disk).
    [[nodiscard]] bool isWriteProtected(std::string_view dosName) const;
    // The host path of a name: an existing file or directory, or (with mayBeNew) the path a new
    // file of that name would get.
    [[nodiscard]] int hostPath(std::string_view dosName, bool mayBeNew, std::string& path) const;

    // Reads at most maxBytes of a file into contents.
    [[nodiscard]] int readFile(std::string_view dosName, std::size_t maxBytes,
                               std::string& contents) const;
    // Writes a file whole, as a created file that is closed: a failure at any point leaves the
    // old file as it was and nothing new behind. An existing file keeps its permissions.
    [[nodiscard]] int replaceFile(std::string_view dosName, std::string_view contents);

    // Opens an existing regular file; a directory or device of that name is refused
    // (permission denied), without waiting for a pipe's other end.
    [[nodiscard]] int open(std::string_view dosName, OpenMode mode, std::unique_ptr<File>& file);
    // Begins a new file of that name for reading and writing (see File). A directory or device
    // of that name, itself or through a link, is refused; a link to a file is replaced by the
    // new file, never written through.
    [[nodiscard]] int create(std::string_view dosName, std::unique_ptr<File>& file);
    // True when the name, links followed, is the very file that is open.
    [[nodiscard]] bool isSameFile(const File& file, std::string_view dosName) const;
    [[nodiscard]] int makeDirectory(std::string_view dosName);

    // The host path of a program to start: a bare host file name in the current directory of
    // C:. File not found when there is none, permission denied when it may not be run.
    [[nodiscard]] int programFile(std::string_view fileName, std::string& path) const;
    // Replaces this process by the program (no arguments). Returns only when that fails, with
    // the error number.
    [[nodiscard]] int startProgram(const std::string& path, const std::string& fileName) const;

protected:
    // A device whose host calls the watcher sees first.
    FileDevice(std::string currentDirectory, std::shared_ptr<CallWatcher> watcher);
    void setCurrentDirectory(std::string directory) { currentDirectory_ = std::move(directory); }
    // Whether new files are begun as unnamed files where the file system has them (else under a
    // temporary name).
    void setUnnamedFiles(bool on) { unnamedFiles_ = on; }

private:
    struct Place;
    [[nodiscard]] int watch(FileCall call, std::string_view dosName) const;
    [[nodiscard]] int startAtDrive(std::string_view& dosName, Place& place) const;
    [[nodiscard]] static int walk(Place& place, const std::vector<std::string_view>& components,
                                  bool mayBeNew);
    [[nodiscard]] int resolve(std::string_view dosName, bool mayBeNew, Place& place) const;
    [[nodiscard]] int currentHostDirectory(std::string& directory) const;
    [[nodiscard]] int lookUpIn(const std::string& hostDirectory, std::string_view dosName) const;
    [[nodiscard]] int openPath(const std::string& path, std::string_view dosName, OpenMode mode,
                               std::unique_ptr<File>& file) const;

    std::string currentDirectory_;
    std::shared_ptr<CallWatcher> watcher_;
    char currentDrive_ = 'C';
    bool unnamedFiles_ = true;
};

// Writes a file at a host path whole, as the device saves a file under a DOS name: the bytes go
// to a new file apart from the name, reach the disk and only then take the name, in place of the
// old file, which keeps its permissions (a new one gets 0666 less the umask). A failure at any
// point leaves the old file as it was and nothing new behind. Returns 0 or the errno value of
// the step that failed: EISDIR for a directory of that name, EACCES for another name that is
// no regular file.
[[nodiscard]] int replaceHostFile(const std::string& path, std::string_view contents);

}  // namespace zem::host
