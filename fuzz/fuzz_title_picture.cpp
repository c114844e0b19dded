// Fuzz target: arbitrary bytes as a title picture file, loaded in both graphics modes.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "console/host/test_host.h"
#include "console/program_end.h"
#include "menu/file_services.h"
#include "menu/pixdispl.h"

namespace {

// One directory for the whole run, holding the file of the current input.
const std::string& pictureDirectory() {
    static const std::string directory = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zem-fuzz-ttl-XXXXXX").string();
        return std::string(::mkdtemp(pattern.data()));
    }();
    return directory;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& directory = pictureDirectory();
    {
        std::ofstream out(directory + "/title.ttl", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data),  // NOLINT: bytes as chars
                  static_cast<std::streamsize>(size));
    }
    for (const auto& kind : {zem::menu::kEgaPicture, zem::menu::kCgaPicture}) {
        zem::host::TestHost host;
        zem::host::HostScope scope(host);
        host.files().workIn(directory);
        zem::menu::FileServices files(host.files());
        try {
            zem::menu::showPictureFile(files, "title.ttl", kind.graphicsMode, kind.byteLimit,
                                       kind.segment);
        } catch (const zem::console::ProgramEnded&) {
            // A file that cannot be read ends the program: a proper outcome.
        }
    }
    return 0;
}
