// The library operations of the programs: one library open at a time, held by the one reader
// object of the program, and showScreen, which draws a screen of zemscrns.slb under the title.
#include "console/screen_library.h"

#include "console/host/host.h"
#include "console/slb_reader.h"
#include "console/text_output.h"

namespace zem::console {
namespace {

constexpr std::string_view kScreensLibrary = "zemscrns.slb";

// The reader of the running program: the open library's file, directory offset and buffers.
slb::ScreenLibrary& reader() {
    static slb::ScreenLibrary library;
    return library;
}

}  // namespace

std::int16_t openLibrary(std::string_view fileName) {
    reader().close();
    std::unique_ptr<slb::LibraryFile> file;
    if (const auto opened = slb::openDiskLibraryFile(fileName, file); opened != kLibraryOk) {
        return opened;
    }
    return reader().open(std::move(file));
}

std::int16_t drawNamedScreen(int row, int col, std::string_view screenName) {
    if (!reader().isOpen()) return kLibraryNotOpen;
    return reader().draw(row, col, screenName, host::current().screen());
}

std::int16_t closeLibrary() {
    return reader().close();
}

void showScreen(std::string_view screenName) {
    openLibrary(kScreensLibrary);
    drawNamedScreen(0, 0, screenName);
    closeLibrary();
    printAt(1, 23, " ZEM ANALYSIS", true);
}

}  // namespace zem::console
