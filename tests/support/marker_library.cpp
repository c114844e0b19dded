// Marker libraries for tests: each screen is its own name.
#include "tests/support/marker_library.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "console/slb_writer.h"

namespace zem::test {

MarkerDirectory::MarkerDirectory() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "zem-test-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
    std::filesystem::current_path(path_);
}

MarkerDirectory::~MarkerDirectory() {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void MarkerDirectory::writeLibrary(std::string_view fileName,
                                   std::initializer_list<std::string_view> screens) {
    std::vector<slb::LibraryEntry> entries;
    for (std::string_view name : screens) {
        // The whole row, so that a screen drawn over another leaves no trace of it.
        slb::Bytes characters(host::kScreenCols, ' ');
        std::copy(name.begin(), name.end(), characters.begin());
        const slb::ScreenPicture picture{
            {kMarkerRow, 1, host::kScreenCols, 1}, characters, slb::Bytes(host::kScreenCols, 0x07)};
        entries.push_back({slb::storedName(name), slb::encodeBody(picture)});
    }
    const slb::Bytes file = slb::buildLibrary(entries);
    std::ofstream out(path_ / fileName, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
}

std::string markerOf(const host::ScreenSnapshot& snapshot) {
    std::string text = snapshot.text(kMarkerRow, 1, host::kScreenCols);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace zem::test
