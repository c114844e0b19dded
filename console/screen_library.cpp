// Placeholder until the screen library reader lands: draws nothing but the title line.
#include "console/screen_library.h"

#include "console/text_output.h"

namespace zem::console {

std::int16_t openLibrary(std::string_view) { return kLibraryNotOpen; }
std::int16_t drawNamedScreen(int, int, std::string_view) { return kLibraryNotOpen; }
std::int16_t closeLibrary() { return kLibraryOk; }

void showScreen(std::string_view screenName) {
    openLibrary("zemscrns.slb");
    drawNamedScreen(0, 0, screenName);
    closeLibrary();
    printAt(1, 23, " ZEM ANALYSIS", true);
}

}  // namespace zem::console
