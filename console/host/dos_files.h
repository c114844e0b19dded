// The PC's disk files on the host: DOS names with an optional drive letter and back-slashed
// paths, looked up without regard to case and mapped onto the host's directories, with the
// host's failures reported as DOS error numbers.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zem::host {

// DOS error numbers of the file device; 0 is success.
inline constexpr int kDosOk = 0;
inline constexpr int kDosFileNotFound = 53;
inline constexpr int kDosDiskFull = 61;
inline constexpr int kDosBadFileName = 64;
inline constexpr int kDosPermissionDenied = 70;
inline constexpr int kDosDiskNotReady = 71;
inline constexpr int kDosMediaError = 72;

// The DOS error number for a host errno value: a missing file or directory is "not found", a
// name the host refuses is a bad name, no space is a full disk, a refused access (read-only
// file system, a directory in a file's place) is "permission denied", a missing device is a
// drive that is not ready, and every other failure a media error.
[[nodiscard]] int dosErrorFor(int hostErrno);

// One entry of a directory listing, in DOS form: upper case, name and extension apart.
struct DosDirectoryEntry {
    std::string name;       // 1-8 characters
    std::string extension;  // 0-3 characters
    bool directory = false;
    bool operator==(const DosDirectoryEntry&) const = default;
};

// The disk drives as DOS saw them. Drive C: is the current drive and the root of the host file
// system; its current directory is the one given at construction, or the process's. While that
// directory cannot be found (removed after the start), C: is a drive that is not ready. Any other
// drive X: is the host directory named by the environment variable ZEM_DRIVE_X; a letter
// without one is a drive that is not ready. A name is CP437 bytes: an optional "X:", then
// components separated by '\' (or '/'), each of at most eight characters, a dot and at most
// three; "." and ".." step as in DOS and never above a drive's root. Each component is found in
// its host directory without regard to case; a file that is created gets the lower-case form of
// its name.
class DosFiles {
public:
    explicit DosFiles(std::string currentDirectory = {});
    virtual ~DosFiles() = default;
    DosFiles(const DosFiles&) = delete;
    DosFiles& operator=(const DosFiles&) = delete;

    // The current drive and directory as DOS prints it, e.g. "C:\HOME\ZEM" (CP437); only "C:"
    // while the drive is not ready.
    [[nodiscard]] std::string currentDirectoryName() const;

    // The files and directories that match a pattern such as "*.ZEM" or "A:\JOBS\?X*.*", as DOS
    // matched them: '*' fills the rest of the name or extension, '?' stands for one character
    // or none at the end. Host names that are no DOS name (too long, a leading dot, characters
    // DOS refuses) are left out. Sorted by name. No match is an empty list, not an error.
    [[nodiscard]] int list(std::string_view dosPattern,
                           std::vector<DosDirectoryEntry>& entries) const;

    // Free bytes for this user on the drive that holds the directory ("" for the current one).
    [[nodiscard]] int freeBytes(std::string_view dosDirectory, std::uint64_t& bytes) const;

    // kDosOk when a file or directory of that name exists, whatever its attributes.
    [[nodiscard]] int lookUp(std::string_view dosName) const;
    // The same for a relative name below a host directory (a directory of the host's PATH).
    [[nodiscard]] int lookUpIn(const std::string& hostDirectory, std::string_view dosName) const;

    // Reads at most maxBytes of a file into contents.
    [[nodiscard]] int readFile(std::string_view dosName, std::size_t maxBytes,
                               std::string& contents) const;

    // Writes a file whole. The contents go to a new file beside it, which is flushed to the disk
    // and then takes the name, in place of the old file if there is one: a failure at any point
    // leaves the old file as it was and no new file behind. An existing file keeps its
    // permissions. Where the file system has unnamed files the new file has no name until it is
    // complete, so that even a killed save leaves nothing; elsewhere it has a hidden temporary
    // name (".zem-save-" digits ".tmp"), and a later save in the directory removes such files
    // that no running save holds.
    [[nodiscard]] int replaceFile(std::string_view dosName, std::string_view contents);

    // The host path of a name: an existing file or directory, or (with mayBeNew) the path a new
    // file of that name would get.
    [[nodiscard]] int hostPath(std::string_view dosName, bool mayBeNew, std::string& path) const;

protected:
    // The host calls a save is made of, so that a test can make one of them fail. Each returns
    // as its POSIX counterpart does, with errno set on failure.
    virtual int openUnnamed(const char* hostDirectory);  // open(2) with O_TMPFILE
    virtual ssize_t writeSome(int fd, const void* data, std::size_t size);
    virtual int syncFile(int fd);
    virtual int renameFile(const char* from, const char* to);

private:
    struct Place;
    [[nodiscard]] int startAtDrive(std::string_view& dosName, Place& place) const;
    [[nodiscard]] static int walk(Place& place, const std::vector<std::string_view>& components,
                                  bool mayBeNew);
    [[nodiscard]] int currentHostDirectory(std::string& directory) const;
    [[nodiscard]] int writeAll(int fd, std::string_view contents);
    [[nodiscard]] int fill(int fd, const struct stat* old, std::string_view contents);
    [[nodiscard]] int nameUnnamed(int fd, const std::string& directory, const std::string& target,
                                  bool newFile, bool& unsupported);
    [[nodiscard]] int saveUnnamed(const std::string& directory, const std::string& target,
                                  const struct stat* old, std::string_view contents,
                                  bool& unsupported);
    [[nodiscard]] int saveNamed(const std::string& directory, const std::string& target,
                                const struct stat* old, std::string_view contents);

    std::string currentDirectory_;
};

}  // namespace zem::host
