// The file device: DOS names resolved component by component on the host without regard to
// case, directory listings by DOS wildcard, free space, and whole-file reads (saves are in
// dos_save.cpp).
#include "console/host/dos_files.h"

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

namespace zem::host {
namespace {

// These are the widths of the two parts of an 8.3 name; matchForm pads to them, so every form it
// builds is 11 characters long.
constexpr std::size_t kDosNameLength = 8;
constexpr std::size_t kDosExtensionLength = 3;
// The dot and the blank are refused as well. Since splitDosName splits at the first dot, a second
// dot makes the extension invalid. '*' and '?' are listed here too and pass only where isNamePart
// allows wildcards.
constexpr std::string_view kRefusedInNames = "\"*+,/:;<=>?[\\]| .";

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

// Only ASCII letters change case; bytes above 127 (code page 437 letters) stay as they are and
// must match exactly.
char upperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string upperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = upperAscii(c);
    return out;
}

std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// The sizes are compared first, so std::equal never reads past the end of b.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return upperAscii(x) == upperAscii(y);
           });
}

// A name or extension part: only characters DOS takes in a name; wildcards where allowed.
bool isNamePart(std::string_view part, std::size_t longest, bool wildcards) {
    // An empty part passes, so an extension may be missing; splitDosName requires a non-empty name
    // itself. Control bytes below 32 are refused.
    if (part.size() > longest) return false;
    return std::all_of(part.begin(), part.end(), [wildcards](char c) {
        const auto byte = static_cast<unsigned char>(c);
        if (wildcards && (c == '*' || c == '?')) return true;
        return byte >= 32 && kRefusedInNames.find(c) == std::string_view::npos;
    });
}

// Splits "NAME.EXT" at its dot; false when it is no 8.3 name.
bool splitDosName(std::string_view component, bool wildcards, std::string_view& name,
                  std::string_view& extension) {
    // Example: "READ.ME" gives name "READ" and extension "ME"; "README" has no dot, so all of it
    // is the name and the extension is empty; ".PROFILE" has an empty name and is refused.
    const std::size_t dot = component.find('.');
    name = component.substr(0, dot);
    extension = dot == std::string_view::npos ? std::string_view{} : component.substr(dot + 1);
    return !name.empty() && isNamePart(name, kDosNameLength, wildcards) &&
           isNamePart(extension, kDosExtensionLength, wildcards);
}

// A name or pattern in the 11-character form that DOS compared: name and extension padded with
// blanks, a '*' turned into '?' up to the end of its part.
std::string matchForm(std::string_view name, std::string_view extension) {
    std::string form;
    const auto add = [&form](std::string_view part, std::size_t width) {
        std::size_t used = 0;
        for (char c : part) {
            if (c == '*') {
                form.append(width - used, '?');
                used = width;
                break;
            }
            form.push_back(upperAscii(c));
            ++used;
        }
        form.append(width - used, ' ');
    };
    add(name, kDosNameLength);
    add(extension, kDosExtensionLength);
    return form;
}

// Both forms are 11 characters, so running over the pattern covers the name. A '?' matches any
// character, blank padding included, so "A?.*" matches "A" as well as "AB".
bool matches(std::string_view patternForm, std::string_view nameForm) {
    return std::equal(patternForm.begin(), patternForm.end(), nameForm.begin(),
                      [](char p, char n) { return p == '?' || p == n; });
}

// The components of a DOS path; false when one is empty (two separators in a row, or one at
// the end).
bool splitComponents(std::string_view path, std::vector<std::string_view>& components) {
    // An empty path gives no components and succeeds, so a bare drive or root names the starting
    // directory itself.
    components.clear();
    if (path.empty()) return true;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = start;
        while (end < path.size() && !isSeparator(path[end])) ++end;
        // An empty component comes from two separators in a row, or from one at the end once start
        // has moved past it.
        if (end == start) return false;
        components.push_back(path.substr(start, end - start));
        if (end == path.size()) return true;
        start = end + 1;
    }
}

std::string joinHost(const std::string& directory, std::string_view name) {
    std::string path = directory;
    // A slash is added only when missing, so root "/" and "home" give "/home", not "//home".
    if (path.empty() || path.back() != '/') path.push_back('/');
    path.append(name);
    return path;
}

bool isDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Looks for a name in a host directory: the exact name first, then any that differs only in
// case (the first in byte order when there are several).
int findEntry(const std::string& directory, const std::string& name, std::string& found) {
    // lstat is used, not stat, so a dangling symbolic link still counts as the exact name being
    // present.
    struct stat info {};
    if (::lstat(joinHost(directory, name).c_str(), &info) == 0) {
        found = name;
        return kDosOk;
    }
    // Any failure other than a missing name, such as a directory that may not be searched, is
    // reported at once, without looking for case variants.
    if (errno != ENOENT) return dosErrorFor(errno);
    DIR* dir = ::opendir(directory.c_str());
    if (dir == nullptr) return dosErrorFor(errno);
    found.clear();
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view candidate = entry->d_name;
        // Among case variants such as "Readme" and "README", the smaller in byte order is kept
        // ("README", since 'E' sorts before 'e'), so the result does not depend on the listing's
        // order.
        if (sameIgnoringCase(candidate, name) && (found.empty() || candidate < found)) {
            found = candidate;
        }
    }
    ::closedir(dir);
    return found.empty() ? kDosFileNotFound : kDosOk;
}

std::vector<std::string> splitHostPath(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start < path.size()) {
        // Empty pieces from leading or doubled slashes are skipped, so "/a//b" gives "a" and "b".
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
    // getcwd fails with ERANGE while the buffer is too short, so the buffer is doubled until the
    // name fits. Any other failure means the directory cannot be named.
    std::string buffer(4096, '\0');
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) return false;
        buffer.resize(buffer.size() * 2);
    }
    // This cuts the buffer at the terminating zero that getcwd wrote.
    buffer.resize(buffer.find('\0'));
    directory = std::move(buffer);
    return true;
}

}  // namespace

// Maps host errno values to the file device's own numbers. Only the values named get a specific
// number; any other, EMFILE and EEXIST among them, becomes the media error.
int dosErrorFor(int hostErrno) {
    switch (hostErrno) {
        case 0:
            return kDosOk;
        case ENOENT:
        case ENOTDIR:
        case ELOOP:
            return kDosFileNotFound;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return kDosDiskFull;
        case ENAMETOOLONG:
        case EINVAL:
        case EILSEQ:
            return kDosBadFileName;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
            return kDosPermissionDenied;
        case ENXIO:
        case ENODEV:
#ifdef ENOMEDIUM
        case ENOMEDIUM:
#endif
            return kDosDiskNotReady;
        default:
            return kDosMediaError;
    }
}

// Where a name is being looked for: a drive's root on the host and the host names below it.
struct DosFiles::Place {
    // The host directory the walk starts from: "/" on drive C:, the drive's directory on another
    // drive, or the directory given to lookUpIn.
    std::string root;
    // One host name per resolved component; ".." pops the last one, so a walk can never climb
    // above root.
    std::vector<std::string> trail;

    [[nodiscard]] std::string path() const {
        std::string out = root;
        for (const std::string& part : trail) out = joinHost(out, part);
        return out;
    }
};

// An empty name stands for the process's own working directory, and a relative one is joined to it
// at each lookup.
DosFiles::DosFiles(std::string currentDirectory) : currentDirectory_(std::move(currentDirectory)) {}

// The current directory of drive C:. When it cannot be found (it was removed after the
// program started), the drive is not ready: nothing on it is read or written, rather than
// some other directory in its place.
int DosFiles::currentHostDirectory(std::string& directory) const {
    if (currentDirectory_.empty()) {
        return processDirectory(directory) ? kDosOk : kDosDiskNotReady;
    }
    if (currentDirectory_.front() == '/') {
        directory = currentDirectory_;
    } else {
        std::string process;
        if (!processDirectory(process)) return kDosDiskNotReady;
        directory = joinHost(process, currentDirectory_);
    }
    return isDirectory(directory) ? kDosOk : kDosDiskNotReady;
}

// Takes the drive and the leading separator off a name and sets out where its first component
// is looked for.
int DosFiles::startAtDrive(std::string_view& dosName, Place& place) const {
    bool onCurrentDrive = true;
    // A letter followed by a colon names a drive. Drives other than C: are host directories named
    // by environment variables, e.g. D: by ZEM_DRIVE_D.
    if (dosName.size() >= 2 && dosName[1] == ':') {
        const char letter = upperAscii(dosName[0]);
        if (letter < 'A' || letter > 'Z') return kDosBadFileName;
        dosName.remove_prefix(2);
        if (letter != 'C') {
            const std::string variable = std::string("ZEM_DRIVE_") + letter;
            const char* directory = std::getenv(variable.c_str());
            // An unset or empty variable, or one that names no directory, makes the drive not
            // ready.
            if (directory == nullptr || *directory == '\0' || !isDirectory(directory)) {
                return kDosDiskNotReady;
            }
            place.root = directory;
            place.trail.clear();
            onCurrentDrive = false;
        }
    }
    if (onCurrentDrive) {
        std::string current;
        if (const int error = currentHostDirectory(current)) return error;
        // Drive C: is held as "/" plus the pieces of its current directory, so ".." can climb out
        // of the current directory as far as the host's root.
        place.root = "/";
        place.trail = splitHostPath(current);
    }
    // A leading separator starts again from the drive's root by emptying the trail, so "C:\" names
    // the host's "/".
    if (!dosName.empty() && isSeparator(dosName.front())) {
        place.trail.clear();
        dosName.remove_prefix(1);
    }
    return kDosOk;
}

int DosFiles::hostPath(std::string_view dosName, bool mayBeNew, std::string& path) const {
    // An empty name is refused at once. A bare "C:" passes, and since its empty remainder gives no
    // components, it names the drive's current directory.
    if (dosName.empty()) return kDosBadFileName;
    Place place;
    if (const int error = startAtDrive(dosName, place)) return error;
    std::vector<std::string_view> components;
    if (!splitComponents(dosName, components)) return kDosBadFileName;
    if (const int error = walk(place, components, mayBeNew)) return error;
    path = place.path();
    return kDosOk;
}

// Resolves the components one by one. A missing last component is allowed when mayBeNew.
int DosFiles::walk(Place& place, const std::vector<std::string_view>& components, bool mayBeNew) {
    for (std::size_t i = 0; i < components.size(); ++i) {
        const std::string_view component = components[i];
        const bool last = i + 1 == components.size();
        // "." stays in place and ".." pops one host name; neither is checked against the 8.3
        // rules, and ".." at the root is a missing file.
        if (component == ".") continue;
        if (component == "..") {
            if (place.trail.empty()) return kDosFileNotFound;
            place.trail.pop_back();
            continue;
        }
        std::string_view name;
        std::string_view extension;
        // Every other component must be a valid 8.3 name without wildcards before the host is
        // searched, so long host names can never be reached by name.
        if (!splitDosName(component, false, name, extension)) return kDosBadFileName;
        // Components are code page 437 bytes; their UTF-8 form is looked up, ignoring differences
        // in ASCII case.
        const std::string hostName = cp437ToUtf8(component);
        const std::string directory = place.path();
        std::string found;
        const int error = findEntry(directory, hostName, found);
        // Only the last component may be missing, and only for a new file. It is added in lower
        // case, so NEW.TXT is created as new.txt.
        if (error == kDosFileNotFound && last && mayBeNew) {
            place.trail.push_back(lowerAscii(hostName));
            return kDosOk;
        }
        if (error != kDosOk) return error;
        place.trail.push_back(found);
        // Every component before the last must be a directory; a file in the middle, as in
        // A.TXT\B, is a missing file.
        if (!last && !isDirectory(place.path())) return kDosFileNotFound;
    }
    return kDosOk;
}

std::string DosFiles::currentDirectoryName() const {
    std::string_view none;
    Place place;
    // When the current directory cannot be found, the name is just "C:".
    std::string name = "C:";
    if (startAtDrive(none, place) != kDosOk) return name;
    // The root shows as "C:\"; any other directory shows as its host names in upper case, e.g.
    // /home/a gives "C:\HOME\A".
    if (place.trail.empty()) name += '\\';
    for (const std::string& part : place.trail) {
        name += '\\';
        name += upperAscii(part);
    }
    // The name is built in UTF-8 and returned as code page 437 bytes, the same form as the DOS
    // names callers pass in.
    return utf8ToCp437(name);
}

int DosFiles::list(std::string_view dosPattern, std::vector<DosDirectoryEntry>& entries) const {
    entries.clear();
    // The directory part runs up to the last separator; the rest is the pattern.
    std::string_view directoryPart;
    std::string_view pattern = dosPattern;
    // Example: in "C:\*.TXT" the last separator is at 2, equal to the drive length, so the
    // directory part is "C:\" (the root) and the pattern "*.TXT". "C:SUB\*.*" gives "C:SUB" and
    // "*.*".
    const std::size_t driveLength = (dosPattern.size() >= 2 && dosPattern[1] == ':') ? 2 : 0;
    const auto lastSeparator = std::find_if(dosPattern.rbegin(), dosPattern.rend(), isSeparator);
    if (lastSeparator != dosPattern.rend()) {
        const auto at = static_cast<std::size_t>(dosPattern.rend() - lastSeparator - 1);
        // A separator right after the drive (or at the start) is the root itself.
        directoryPart = dosPattern.substr(0, at == driveLength ? at + 1 : at);
        pattern = dosPattern.substr(at + 1);
    } else {
        directoryPart = dosPattern.substr(0, driveLength);
        pattern = dosPattern.substr(driveLength);
    }
    // An empty pattern, as when the input ends in a separator, lists everything, just as "*.*"
    // would.
    if (pattern.empty()) pattern = "*.*";
    std::string_view patternName;
    std::string_view patternExtension;
    // Wildcards are allowed only in the pattern; walk resolves the directory part as plain names.
    if (!splitDosName(pattern, true, patternName, patternExtension)) return kDosBadFileName;
    const std::string patternForm = matchForm(patternName, patternExtension);

    Place place;
    if (const int error = startAtDrive(directoryPart, place)) return error;
    std::vector<std::string_view> components;
    if (!splitComponents(directoryPart, components)) return kDosBadFileName;
    if (const int error = walk(place, components, false)) return error;
    const std::string directory = place.path();

    DIR* dir = ::opendir(directory.c_str());
    if (dir == nullptr) return dosErrorFor(errno);
    // Host names are converted to code page 437 and upper-cased. Entries that are no valid 8.3
    // name, such as long or dotted names, are left out, as are entries that stat cannot reach.
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view hostName = entry->d_name;
        if (hostName == "." || hostName == "..") continue;
        const std::string dosName = upperAscii(utf8ToCp437(hostName));
        std::string_view name;
        std::string_view extension;
        if (!splitDosName(dosName, false, name, extension)) continue;
        if (!matches(patternForm, matchForm(name, extension))) continue;
        struct stat info {};
        if (::stat(joinHost(directory, hostName).c_str(), &info) != 0) continue;
        entries.push_back({std::string(name), std::string(extension), S_ISDIR(info.st_mode)});
    }
    ::closedir(dir);
    // Entries are sorted by name, then extension, so the host's directory order never shows. Two
    // host names that differ only in case both appear.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.name != b.name ? a.name < b.name : a.extension < b.extension;
    });
    return kDosOk;
}

int DosFiles::freeBytes(std::string_view dosDirectory, std::uint64_t& bytes) const {
    Place place;
    if (const int error = startAtDrive(dosDirectory, place)) return error;
    std::vector<std::string_view> components;
    if (!splitComponents(dosDirectory, components)) return kDosBadFileName;
    if (const int error = walk(place, components, false)) return error;
    struct statvfs info {};
    if (::statvfs(place.path().c_str(), &info) != 0) return dosErrorFor(errno);
    // The space available to an unprivileged user (f_bavail) times the fragment size, on the file
    // system that holds the directory.
    bytes = static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
    return kDosOk;
}

// Resolves the name as an existing file and returns kDosOk when it is there, else the error the
// walk found.
int DosFiles::lookUp(std::string_view dosName) const {
    std::string path;
    return hostPath(dosName, false, path);
}

int DosFiles::lookUpIn(const std::string& hostDirectory, std::string_view dosName) const {
    // Only a relative name is looked up, one with no leading separator and no drive. Any other
    // name, or an empty directory, counts as missing.
    const bool relative = !dosName.empty() && !isSeparator(dosName.front()) &&
                          !(dosName.size() >= 2 && dosName[1] == ':');
    if (hostDirectory.empty() || !relative) return kDosFileNotFound;
    Place place;
    // A relative host directory is taken from drive C:'s current directory, e.g. "lib" under
    // /home/a becomes /home/a/lib.
    if (hostDirectory.front() == '/') {
        place.root = hostDirectory;
    } else {
        std::string current;
        if (currentHostDirectory(current) != kDosOk) return kDosFileNotFound;
        place.root = joinHost(current, hostDirectory);
    }
    // The trail starts empty here, so ".." cannot climb above the given directory.
    if (!isDirectory(place.root)) return kDosFileNotFound;
    std::vector<std::string_view> components;
    if (!splitComponents(dosName, components)) return kDosBadFileName;
    return walk(place, components, false);
}

int DosFiles::readFile(std::string_view dosName, std::size_t maxBytes,
                       std::string& contents) const {
    contents.clear();
    std::string path;
    if (const int error = hostPath(dosName, false, path)) return error;
    // O_NONBLOCK keeps the open from waiting on a FIFO; anything but a regular file is then
    // refused as permission denied.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return dosErrorFor(errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return kDosPermissionDenied;
    }
    std::array<char, 4096> buffer{};
    // Reads in pieces of up to 4096 bytes until the end of the file or maxBytes. A longer file is
    // cut at maxBytes without an error, and maxBytes 0 reads nothing.
    while (contents.size() < maxBytes) {
        const std::size_t want = std::min(buffer.size(), maxBytes - contents.size());
        const ssize_t got = ::read(fd, buffer.data(), want);
        // A read interrupted by a signal is tried again; any other failure leaves contents empty.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int error = dosErrorFor(errno);
            ::close(fd);
            contents.clear();
            return error;
        }
        if (got == 0) break;
        contents.append(buffer.data(), static_cast<std::size_t>(got));
    }
    ::close(fd);
    return kDosOk;
}

}  // namespace zem::host
