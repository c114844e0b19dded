// Library files on disk: a plain name in the current directory, opened read-only. Only a regular
// file will do; a directory, a device or a pipe of that name counts as no library.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "console/slb_reader.h"

namespace zem::slb {
namespace {

// DOS error codes for the failures a caller may see.
constexpr std::int16_t kDosTooManyOpenFiles = 4;
constexpr std::int16_t kDosAccessDenied = 5;
constexpr std::int16_t kDosGeneralFailure = 31;

class DiskLibraryFile : public LibraryFile {
public:
    explicit DiskLibraryFile(int fd) : fd_(fd) {}
    ~DiskLibraryFile() override { ::close(fd_); }
    DiskLibraryFile(const DiskLibraryFile&) = delete;
    DiskLibraryFile& operator=(const DiskLibraryFile&) = delete;

    bool seek(std::uint32_t offset) override {
        return ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) != static_cast<off_t>(-1);
    }

    std::size_t read(std::span<std::uint8_t> into) override {
        std::size_t done = 0;
        while (done < into.size()) {
            const ssize_t n = ::read(fd_, into.data() + done, into.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        return done;
    }

private:
    int fd_;
};

}  // namespace

std::int16_t openDiskLibraryFile(std::string_view name, std::unique_ptr<LibraryFile>& file) {
    file.reset();
    if (name.empty() || name.find('/') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return console::kLibraryNotOpen;
    }
    const std::string path(name);
    // Non-blocking so that a pipe of that name cannot hold up the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        switch (errno) {
            case ENOENT:
            case ENOTDIR:
            case ENAMETOOLONG:
                return console::kLibraryNotOpen;
            case EACCES:
            case EPERM:
                return kDosAccessDenied;
            case EMFILE:
            case ENFILE:
                return kDosTooManyOpenFiles;
            default:
                return kDosGeneralFailure;
        }
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return console::kLibraryNotOpen;
    }
    file = std::make_unique<DiskLibraryFile>(fd);
    return console::kLibraryOk;
}

}  // namespace zem::slb
