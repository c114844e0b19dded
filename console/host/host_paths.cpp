// Host-path files for the batch mode: plain reads, a same-file test and the standard output.
#include "console/host/host_paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace zem::host {

// Reads in 8192-byte chunks while at most maxBytes are held, so the loop stops at end of file or
// once contents grows past maxBytes; the caller tells a file that is too large by contents.size()
// > maxBytes.
int readHostFile(const std::string& path, std::size_t maxBytes, std::string& contents) {
    contents.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    constexpr std::size_t kChunkBytes = 8192;
    std::array<char, kChunkBytes> buffer{};
    int failure = 0;
    while (contents.size() <= maxBytes) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        // An interrupted read is retried; any other error is kept to be returned, and a count of 0
        // means end of file. Bytes read before a failure stay in contents.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) failure = errno;
        if (got <= 0) break;
        contents.append(buffer.data(), static_cast<std::size_t>(got));
    }
    ::close(fd);
    return failure;
}

bool isSameHostFile(const std::string& first, const std::string& second) {
    struct stat one {};
    struct stat other {};
    // Two names are one file when device and inode match; a path that cannot be stat'ed gives
    // false.
    return ::stat(first.c_str(), &one) == 0 && ::stat(second.c_str(), &other) == 0 &&
           one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

bool standardOutputIsTerminal() {
    return ::isatty(STDOUT_FILENO) == 1;
}

int writeStandardOutput(std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take fewer bytes than asked, so the rest is written again from where it
        // stopped; an interrupted write is retried.
        const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

}  // namespace zem::host
