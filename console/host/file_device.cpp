// The file device's names on the host: drives, DOS names resolved component by component
// without regard to case, look-ups (along the PATH too), listings by DOS wildcard, free space,
// whole-file reads and the programs to start. Open files and saves are in disk_file.cpp.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>

#include "console/host/cp437.h"
#include "console/host/dos_names.h"
#include "console/host/file_device.h"

namespace zem::host {
namespace {

// Puts a '/' between directory and name only when the directory does not already end in one, so
// "/" and "etc" give "/etc" rather than "//etc". An empty directory gives "/name", which is how
// Place::path builds absolute paths from the root "/".
std::string joinHost(const std::string& directory, std::string_view name) {
    std::string path = directory;
    if (path.empty() || path.back() != '/') path.push_back('/');
    path.append(name);
    return path;
}

// Follows links (stat, not lstat), so a link to a directory counts as one; any stat failure counts
// as "not a directory".
bool isDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Looks for a name in a host directory: the exact name first, then any that differs only in
// case (the first in byte order when there are several).
int findEntry(const std::string& directory, const std::string& name, std::string& found) {
    struct stat info {};
    // lstat, not stat, so a link whose target is missing still counts as an entry of that name.
    // The exact name is tried first so that the directory is read only when it has to be.
    if (::lstat(joinHost(directory, name).c_str(), &info) == 0) {
        found = name;
        return kDosOk;
    }
    // Any failure other than a missing name, such as a directory on the way that may not be
    // searched, is reported at once instead of falling back to a scan.
    if (errno != ENOENT) return dosErrorFor(errno);
    DIR* dir = ::opendir(directory.c_str());
    if (dir == nullptr) return dosErrorFor(errno);
    // From here on an empty found means "no match yet", so any value left in it by the caller must
    // go.
    found.clear();
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view candidate = entry->d_name;
        // Of several case variants such as "Readme" and "README", the smallest in byte order wins
        // ("README", since 'E' < 'e'). The choice therefore does not depend on the order readdir
        // returns entries in.
        if (sameIgnoringCase(candidate, name) && (found.empty() || candidate < found)) {
            found = candidate;
        }
    }
    ::closedir(dir);
    return found.empty() ? kErrorFileNotFound : kDosOk;
}

// Splits on '/' and drops empty pieces, so "/home//zem/" gives {"home","zem"} and "/" gives an
// empty list; drive C:'s trail is built this way under the root "/".
std::vector<std::string> splitHostPath(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start < path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) parts.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// The process's working directory; false when it cannot be named (it was removed, or a
// directory above it may not be read).
bool processDirectory(std::string& directory) {
    // Starts with 4096 bytes and doubles the buffer on ERANGE until the name fits; any other
    // errno, such as that of a removed directory, ends with false.
    std::string buffer(4096, '\0');
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) return false;
        buffer.resize(buffer.size() * 2);
    }
    // getcwd leaves a terminated string in a larger buffer; cutting at the first '\0' keeps just
    // the name.
    buffer.resize(buffer.find('\0'));
    directory = std::move(buffer);
    return true;
}

// Anything that is neither a regular file nor a directory is kOther: a device, a pipe, a socket,
// or a dangling link seen through lstat.
EntryKind kindOf(const struct stat& info) {
    if (S_ISREG(info.st_mode)) return EntryKind::kFile;
    if (S_ISDIR(info.st_mode)) return EntryKind::kDirectory;
    return EntryKind::kOther;
}

}  // namespace

// Where a name is being looked for: a drive's root on the host and the host names below it.
struct FileDevice::Place {
    // root is never popped; only trail shrinks on "..", which is why ".." can never climb above a
    // drive's root.
    std::string root;
    std::vector<std::string> trail;

    // Rebuilds the whole host path on each call, e.g. root "/" and trail {"home","zem"} give
    // "/home/zem".
    [[nodiscard]] std::string path() const {
        std::string out = root;
        for (const std::string& part : trail) out = joinHost(out, part);
        return out;
    }
};

// No watcher, so watch() lets every host call through.
FileDevice::FileDevice(std::string currentDirectory)
    : FileDevice(std::move(currentDirectory), nullptr) {}

FileDevice::FileDevice(std::string currentDirectory, std::shared_ptr<CallWatcher> watcher)
    : currentDirectory_(std::move(currentDirectory)), watcher_(std::move(watcher)) {}

FileDevice::~FileDevice() = default;

// bytes is a throwaway here because the calls checked this way move no data. The watcher's answer,
// 0 or a host error, goes through dosErrorFor, and callers treat any nonzero result as failure.
int FileDevice::watch(FileCall call, std::string_view dosName) const {
    if (!watcher_) return kDosOk;
    std::size_t bytes = 0;
    return dosErrorFor(watcher_->before(call, dosName, bytes));
}

bool FileDevice::selectDrive(char letter) {
    // Only upper-case A-Z is accepted. Whether the drive is ready is not checked here;
    // startAtDrive checks it for every name.
    if (letter < 'A' || letter > 'Z') return false;
    currentDrive_ = letter;
    return true;
}

// The current directory of drive C:. When it cannot be found (it was removed after the
// program started), the drive is not ready: nothing on it is read or written, rather than
// some other directory in its place.
int FileDevice::currentHostDirectory(std::string& directory) const {
    // An empty configured directory means the process's own working directory.
    if (currentDirectory_.empty()) {
        return processDirectory(directory) ? kDosOk : kErrorDiskNotReady;
    }
    if (currentDirectory_.front() == '/') {
        directory = currentDirectory_;
    } else {
        std::string process;
        if (!processDirectory(process)) return kErrorDiskNotReady;
        directory = joinHost(process, currentDirectory_);
    }
    // Checked on every call, so a directory removed after the start makes C: not ready instead of
    // quietly naming a missing path.
    return isDirectory(directory) ? kDosOk : kErrorDiskNotReady;
}

// Takes the drive and the leading separator off a name and sets out where its first component
// is looked for.
int FileDevice::startAtDrive(std::string_view& dosName, Place& place) const {
    char letter = currentDrive_;
    if (hasDrive(dosName)) {
        // Upper-casing the letter makes "c:" and "C:" the same drive; a non-letter such as "1:" is
        // a bad file name.
        letter = upperAscii(dosName.substr(0, 1)).front();
        if (letter < 'A' || letter > 'Z') return kErrorBadFileName;
        dosName.remove_prefix(2);
    }
    // On C: the root is the host "/" and the trail holds the current directory's names, e.g.
    // "/home/zem" gives {"home","zem"}. So ".." can climb to the host root, and a leading '\' goes
    // straight there.
    if (letter == 'C') {
        std::string current;
        if (const int error = currentHostDirectory(current)) return error;
        place.root = "/";
        place.trail = splitHostPath(current);
    } else {
        // For example D: reads ZEM_DRIVE_D. An unset or empty variable, or one that names no
        // directory, makes the drive not ready; otherwise the trail starts empty, so ".." cannot
        // leave that directory.
        const std::string variable = std::string("ZEM_DRIVE_") + letter;
        const char* directory = std::getenv(variable.c_str());
        if (directory == nullptr || *directory == '\0' || !isDirectory(directory)) {
            return kErrorDiskNotReady;
        }
        place.root = directory;
        place.trail.clear();
    }
    // The separator is consumed so that splitComponents sees only a relative remainder.
    if (!dosName.empty() && isPathSeparator(dosName.front())) {
        place.trail.clear();
        dosName.remove_prefix(1);
    }
    return kDosOk;
}

// Resolves the components one by one. A missing last component is allowed when mayBeNew: it
// gets the lower-case form of its name.
int FileDevice::walk(Place& place, const std::vector<std::string_view>& components, bool mayBeNew) {
    // walk is static and changes only place. "." is skipped, and ".." at a drive's root fails with
    // file not found instead of staying put.
    for (std::size_t i = 0; i < components.size(); ++i) {
        const std::string_view component = components[i];
        const bool last = i + 1 == components.size();
        if (component == ".") continue;
        if (component == "..") {
            if (place.trail.empty()) return kErrorFileNotFound;
            place.trail.pop_back();
            continue;
        }
        std::string_view name;
        std::string_view extension;
        // name and extension only serve this check. The host look-up uses the whole component
        // converted from CP437 to UTF-8.
        if (!splitDosName(component, false, name, extension)) return kErrorBadFileName;
        const std::string hostName = cp437ToUtf8(component);
        std::string found;
        const int error = findEntry(place.path(), hostName, found);
        // Only the last component may be missing, and only with mayBeNew, e.g. a new "REPORT.TXT"
        // gets the host name "report.txt". The walk stops there.
        if (error == kErrorFileNotFound && last && mayBeNew) {
            place.trail.push_back(lowerAscii(hostName));
            return kDosOk;
        }
        if (error != kDosOk) return error;
        place.trail.push_back(found);
        // A component before the last must be a directory, links followed, so a path that runs
        // through a file, as in "A.TXT\B", is file not found; the last component may be of any
        // kind.
        if (!last && !isDirectory(place.path())) return kErrorFileNotFound;
    }
    return kDosOk;
}

// A name from its drive on.
int FileDevice::resolve(std::string_view dosName, bool mayBeNew, Place& place) const {
    // startAtDrive strips the drive and leading separator from this call's own copy of dosName
    // before the remainder is split.
    if (const int error = startAtDrive(dosName, place)) return error;
    std::vector<std::string_view> components;
    if (!splitComponents(dosName, components)) return kErrorBadFileName;
    return walk(place, components, mayBeNew);
}

int FileDevice::hostPath(std::string_view dosName, bool mayBeNew, std::string& path) const {
    // An empty name is refused before any drive is looked at.
    if (dosName.empty()) return kErrorBadFileName;
    Place place;
    if (const int error = resolve(dosName, mayBeNew, place)) return error;
    path = place.path();
    return kDosOk;
}

std::string FileDevice::currentDirectoryName() const {
    std::string_view none;
    Place place;
    // Braces build the two characters "C:" (or the current letter), not a count-and-character
    // string.
    std::string name{currentDrive_, ':'};
    // An empty name leaves place at the current drive's root and trail. If the drive is not ready,
    // only the letter and colon come back.
    if (startAtDrive(none, place) != kDosOk) return name;
    // Trail names are upper-cased and joined by '\', e.g. {"home","zem"} gives "C:\HOME\ZEM" and
    // an empty trail gives "C:\". The host root of a drive other than C: is never shown.
    if (place.trail.empty()) name += '\\';
    for (const std::string& part : place.trail) {
        name += '\\';
        name += upperAscii(part);
    }
    return utf8ToCp437(name);
}

int FileDevice::lookUp(std::string_view dosName, EntryKind* kind) const {
    if (const int error = watch(FileCall::kLookUp, dosName)) return error;
    std::string path;
    if (const int error = hostPath(dosName, false, path)) return error;
    struct stat info {};
    // stat comes first so a link reports its target's kind, e.g. a link to a directory gives
    // kDirectory.
    if (::stat(path.c_str(), &info) != 0) {
        // A link that leads nowhere is there, as a name.
        if (::lstat(path.c_str(), &info) != 0) return dosErrorFor(errno);
    }
    if (kind != nullptr) *kind = kindOf(info);
    return kDosOk;
}

// A relative name below a host directory (a directory of the host's PATH).
int FileDevice::lookUpIn(const std::string& hostDirectory, std::string_view dosName) const {
    // Only names without a drive and without a leading separator are searched for in PATH
    // directories.
    const bool relative =
        !dosName.empty() && !isPathSeparator(dosName.front()) && !hasDrive(dosName);
    if (hostDirectory.empty() || !relative) return kErrorFileNotFound;
    Place place;
    // An absolute PATH entry is the root as given. A relative one such as "bin" is taken below
    // C:'s current directory. The trail stays empty, so ".." in the name cannot climb above the
    // PATH directory.
    if (hostDirectory.front() == '/') {
        place.root = hostDirectory;
    } else {
        std::string current;
        if (currentHostDirectory(current) != kDosOk) return kErrorFileNotFound;
        place.root = joinHost(current, hostDirectory);
    }
    if (!isDirectory(place.root)) return kErrorFileNotFound;
    std::vector<std::string_view> components;
    if (!splitComponents(dosName, components)) return kErrorBadFileName;
    // walk does not call watch, so these PATH look-ups pass the watcher unseen; only the first
    // lookUp is watched.
    return walk(place, components, false);
}

bool FileDevice::findOnPath(std::string_view dosName) const {
    if (dosName.empty()) return false;
    // Tries the current drive and directory, or whatever drive the name gives. Any error there
    // just moves the search on to PATH.
    if (lookUp(dosName) == kDosOk) return true;
    const char* path = std::getenv("PATH");
    if (path == nullptr) return false;
    // An empty entry is the current directory, already seen.
    const std::string_view directories = path;
    std::size_t start = 0;
    // "<=" makes the piece after the last ':' count too, e.g. "/bin::/usr/bin" yields "/bin", ""
    // and "/usr/bin", and the empty one is skipped.
    while (start <= directories.size()) {
        std::size_t end = directories.find(':', start);
        if (end == std::string_view::npos) end = directories.size();
        const std::string directory(directories.substr(start, end - start));
        if (!directory.empty() && lookUpIn(directory, dosName) == kDosOk) return true;
        start = end + 1;
    }
    return false;
}

int FileDevice::list(std::string_view dosPattern, std::vector<DosDirectoryEntry>& entries) const {
    // Cleared first, so every failure returns an empty list.
    entries.clear();
    if (const int error = watch(FileCall::kList, dosPattern)) return error;
    // The directory part runs up to the last separator; the rest is the pattern.
    std::string_view directoryPart;
    std::string_view pattern = dosPattern;
    const std::size_t driveLength = hasDrive(dosPattern) ? 2 : 0;
    const auto lastSeparator =
        std::find_if(dosPattern.rbegin(), dosPattern.rend(), isPathSeparator);
    if (lastSeparator != dosPattern.rend()) {
        // Index of the last separator. For "A:\JOBS\?X*.*" it is 7: the directory is "A:\JOBS" and
        // the pattern "?X*.*". For "A:\*.ZEM" it is 2, which equals driveLength, so "A:\" keeps
        // its separator.
        const auto at = static_cast<std::size_t>(dosPattern.rend() - lastSeparator - 1);
        // A separator right after the drive (or at the start) is the root itself.
        directoryPart = dosPattern.substr(0, at == driveLength ? at + 1 : at);
        pattern = dosPattern.substr(at + 1);
    } else {
        // Without a separator, "D:*.TXT" lists D:'s current directory with "*.TXT", and "*.TXT"
        // alone gives an empty directory part.
        directoryPart = dosPattern.substr(0, driveLength);
        pattern = dosPattern.substr(driveLength);
    }
    // A pattern ending in a separator, such as "C:\JOBS\", lists every entry.
    if (pattern.empty()) pattern = "*.*";
    std::string_view patternName;
    std::string_view patternExtension;
    if (!splitDosName(pattern, true, patternName, patternExtension)) return kErrorBadFileName;
    const std::string patternForm = matchForm(patternName, patternExtension);

    Place place;
    if (const int error = resolve(directoryPart, false, place)) return error;
    const std::string directory = place.path();
    DIR* dir = ::opendir(directory.c_str());
    if (dir == nullptr) return dosErrorFor(errno);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view hostName = entry->d_name;
        if (hostName == "." || hostName == "..") continue;
        // Host names are converted to CP437 and upper-cased. Those splitDosName rejects (its flag
        // false here, unlike the pattern's) are skipped, not reported.
        const std::string dosName = upperAscii(utf8ToCp437(hostName));
        std::string_view name;
        std::string_view extension;
        if (!splitDosName(dosName, false, name, extension)) continue;
        if (!matches(patternForm, matchForm(name, extension))) continue;
        struct stat info {};
        // stat follows links, so the directory flag is the target's, and an entry whose stat
        // fails, such as a dangling link, is left out.
        if (::stat(joinHost(directory, hostName).c_str(), &info) != 0) continue;
        // Copies are needed because name and extension view dosName, which ends with this loop
        // pass.
        entries.push_back({std::string(name), std::string(extension), S_ISDIR(info.st_mode)});
    }
    ::closedir(dir);
    // readdir order is arbitrary. Sorting by name, then extension, puts "A.ZEM" before "AB.C",
    // since "A" < "AB".
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.name != b.name ? a.name < b.name : a.extension < b.extension;
    });
    return kDosOk;
}

int FileDevice::freeBytes(std::string_view dosDirectory, std::uint64_t& bytes) const {
    if (const int error = watch(FileCall::kFreeSpace, dosDirectory)) return error;
    Place place;
    if (const int error = resolve(dosDirectory, false, place)) return error;
    struct statvfs info {};
    if (::statvfs(place.path().c_str(), &info) != 0) return dosErrorFor(errno);
    // f_bavail counts the blocks an unprivileged user may use. The 64-bit cast comes before the
    // multiply, e.g. 1,000,000 blocks × 4096 = 4,096,000,000, more than 32 bits hold.
    bytes = static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
    return kDosOk;
}

bool FileDevice::isWriteProtected(std::string_view dosName) const {
    Place place;
    // mayBeNew lets a file that does not exist yet still locate its directory. Any failure to
    // resolve or statvfs counts as not protected.
    if (resolve(dosName, true, place) != kDosOk) return false;
    // The name's last component is dropped so that statvfs asks about the directory holding it,
    // even when the name itself is missing.
    if (!place.trail.empty()) place.trail.pop_back();
    struct statvfs info {};
    return ::statvfs(place.path().c_str(), &info) == 0 && (info.f_flag & ST_RDONLY) != 0;
}

int FileDevice::readFile(std::string_view dosName, std::size_t maxBytes,
                         std::string& contents) const {
    contents.clear();
    std::unique_ptr<File> file;
    std::string path;
    if (const int error = watch(FileCall::kOpen, dosName)) return error;
    if (const int error = hostPath(dosName, false, path)) return error;
    if (const int error = openPath(path, dosName, OpenMode::kRead, file)) return error;
    // Reads in blocks of at most 4096 bytes, with the last block shortened so contents never pass
    // maxBytes, e.g. maxBytes 10000 reads 4096, 4096 and 1808. maxBytes 0 reads nothing and only
    // closes.
    std::array<std::uint8_t, 4096> buffer{};
    while (contents.size() < maxBytes) {
        const std::size_t want = std::min(buffer.size(), maxBytes - contents.size());
        std::size_t got = 0;
        if (const int error = file->read(std::span(buffer).first(want), got)) {
            // On a read error the partial contents are dropped, so the caller gets all or nothing.
            contents.clear();
            return error;
        }
        contents.append(reinterpret_cast<const char*>(buffer.data()), got);
        // A short read is the end of the file.
        if (got < want) break;
    }
    // An error from close is returned even though contents are already filled.
    return file->close();
}

int FileDevice::programFile(std::string_view fileName, std::string& path) const {
    if (const int error = watch(FileCall::kStartProgram, fileName)) return error;
    // fileName is a host name: no drive, no CP437, no case folding. Refusing '/' keeps it inside
    // C:'s current directory, and refusing NUL keeps the C string from being cut short.
    if (fileName.empty() || fileName.find('/') != std::string_view::npos ||
        fileName.find('\0') != std::string_view::npos) {
        return kErrorFileNotFound;
    }
    std::string directory;
    if (currentHostDirectory(directory) != kDosOk) return kErrorFileNotFound;
    path = joinHost(directory, fileName);
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return kErrorFileNotFound;
    // A name that exists but is not a regular file, or that this user may not execute, is
    // permission denied rather than not found.
    if (!S_ISREG(info.st_mode) || ::access(path.c_str(), X_OK) != 0) {
        return kErrorPermissionDenied;
    }
    return kDosOk;
}

int FileDevice::startProgram(const std::string& path, const std::string& fileName) const {
    ::execl(path.c_str(), fileName.c_str(), static_cast<char*>(nullptr));
    return dosErrorFor(errno);
}

int FileDevice::makeDirectory(std::string_view dosName) {
    if (const int error = watch(FileCall::kMakeDirectory, dosName)) return error;
    std::string path;
    // mayBeNew lets the last component be missing, giving it the lower-case name. If it already
    // exists, walk yields its real name and mkdir fails with EEXIST, which goes through
    // dosErrorFor.
    if (const int error = hostPath(dosName, true, path)) return error;
    // The 0777 mode is reduced by the process umask.
    if (::mkdir(path.c_str(), 0777) != 0) return dosErrorFor(errno);
    return kDosOk;
}

}  // namespace zem::host
