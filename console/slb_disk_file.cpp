// Library files on disk, through the host's file device: a plain name in the current directory,
// opened read-only. Only a regular file will do; a directory, a device or a pipe of that name
// counts as no library.
#include <string>

#include "console/host/file_device.h"
#include "console/host/host.h"
#include "console/slb_reader.h"

namespace zem::slb {
namespace {

class DiskLibraryFile : public LibraryFile {
public:
    explicit DiskLibraryFile(std::unique_ptr<host::File> file) : file_(std::move(file)) {}

    bool seek(std::uint32_t offset) override { return file_->seek(offset) == host::kDosOk; }

    std::size_t read(std::span<std::uint8_t> into) override {
        std::size_t count = 0;
        return file_->read(into, count) == host::kDosOk ? count : 0;
    }

private:
    std::unique_ptr<host::File> file_;
};

}  // namespace

std::int16_t openDiskLibraryFile(std::string_view name, std::unique_ptr<LibraryFile>& file) {
    file.reset();
    if (name.empty() || name.find_first_of("/\\:") != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return console::kLibraryNotOpen;
    }
    host::FileDevice& files = host::current().files();
    std::unique_ptr<host::File> opened;
    const int error = files.open(name, host::OpenMode::kRead, opened);
    // A directory or device of that name is no library; a file that may not be read is refused.
    host::EntryKind kind = host::EntryKind::kFile;
    if (error == kErrorPermissionDenied && files.lookUp(name, &kind) == host::kDosOk &&
        kind != host::EntryKind::kFile) {
        return console::kLibraryNotOpen;
    }
    const int call = host::dosCallErrorFor(error);
    if (call == host::kDosCallFileNotFound || call == host::kDosCallPathNotFound) {
        return console::kLibraryNotOpen;
    }
    if (call != host::kDosOk) return static_cast<std::int16_t>(call);
    file = std::make_unique<DiskLibraryFile>(std::move(opened));
    return console::kLibraryOk;
}

}  // namespace zem::slb
