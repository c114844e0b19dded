// Marker libraries for tests: each screen is its own name.
#include "tests/support/marker_library.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "console/slb_writer.h"

namespace zem::test {

void MarkerDirectory::writeLibrary(std::string_view fileName,
                                   std::initializer_list<std::string_view> screens, int row) {
    std::vector<slb::LibraryEntry> entries;
    for (std::string_view name : screens) {
        // The whole row, so that a screen drawn over another leaves no trace of it.
        slb::Bytes characters(host::kScreenCols, ' ');
        std::copy(name.begin(), name.end(), characters.begin());
        // The picture is a single row, full screen width, at the given row from column 1; every
        // cell has the same attribute.
        const slb::ScreenPicture picture{
            {row, 1, host::kScreenCols, 1}, characters, slb::Bytes(host::kScreenCols, 0x07)};
        // Each entry pairs the library's stored form of the screen name with the encoded picture,
        // in the order the names were listed.
        entries.push_back({slb::storedName(name), slb::encodeBody(picture)});
    }
    const slb::Bytes file = slb::buildLibrary(entries);
    // path() is the scratch directory, which is also the current directory, so the program under
    // test finds the library by its bare file name.
    std::ofstream out(path() / fileName, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
}

std::string markerOf(const host::ScreenSnapshot& snapshot, int row, int width) {
    std::string text = snapshot.text(row, 1, width);
    // On an all-blank row, find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole
    // string is erased and the marker is empty.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::vector<std::string> markersOf(const std::vector<host::ScreenSnapshot>& screens, int row,
                                   int width) {
    std::vector<std::string> names;
    for (const host::ScreenSnapshot& screen : screens) {
        names.push_back(markerOf(screen, row, width));
    }
    return names;
}

}  // namespace zem::test
