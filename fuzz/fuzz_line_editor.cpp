// Random keys into the line editor, from a random place on the screen and inside a random
// scrolling region, down to a single row: the line it returns never holds more than it keeps,
// never holds a control character, the cursor never leaves the screen and nothing outside the
// region changes. Backspace and scrolling are the risky paths: the editor rubs out cells it
// computed from where the line began, which may have scrolled out of a small region.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/host/test_host.h"
#include "console/line_editor.h"
#include "console/text_output.h"

namespace {

using zem::host::Key;

// The keys, two input bytes at a time: a zero byte starts an extended key whose scan code is
// the next byte; any other byte is that character. Enter is mapped from '\n' as well, so that
// short inputs finish lines often.
void scriptKeys(zem::host::TestHost& host, const std::uint8_t* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && i + 1 < size) {
            host.press(zem::host::extendedKey(data[++i]));
        } else if (data[i] == '\n') {
            host.press(zem::host::keys::kEnter);
        } else {
            host.press(Key{data[i], 0});
        }
    }
}

void checkLine(const std::string& line) {
    if (line.size() > zem::console::kMaxInputLength) std::abort();
    for (const char c : line) {
        if (static_cast<unsigned char>(c) < 32) std::abort();
    }
}

// A region as small as one row: the longest line (255 characters from column 80) needs five.
constexpr int kSmallestRegionRows = 1;

struct Region {
    int top;
    int bottom;
};

// The rows outside the region as they stood before the editing began.
std::string outside(zem::host::TestHost& host, Region region) {
    std::string rows;
    for (int row = 1; row <= zem::host::kScreenRows; ++row) {
        if (row < region.top || row > region.bottom) rows += host.row(row);
    }
    return rows;
}

// Column 81 is the place after a character printed in column 80: the next one wraps.
void checkScreen(zem::host::TestHost& host, Region region, const std::string& before) {
    const zem::host::CursorState cursor = host.screen().cursor();
    if (cursor.row < 1 || cursor.row > zem::host::kScreenRows) std::abort();
    if (cursor.col < 1 || cursor.col > zem::host::kScreenCols + 1) std::abort();
    if (outside(host, region) != before) std::abort();
    host.keyWaits.clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kSetupBytes = 4;
    constexpr std::size_t kMostKeys = 512;  // past the longest kept line, with rubbing out
    if (size < kSetupBytes || size > kSetupBytes + kMostKeys) return 0;
    zem::host::TestHost host;
    const zem::host::HostScope scope(host);

    // Something to see on every row, so that a change outside the region shows.
    for (int row = 1; row <= zem::host::kScreenRows; ++row) {
        zem::console::printAt(row, 1, std::string(zem::host::kScreenCols, '#'));
    }
    const int top = 1 + data[0] % (zem::host::kScreenRows - kSmallestRegionRows + 1);
    const int bottom = top + kSmallestRegionRows - 1 +
                       data[1] % (zem::host::kScreenRows - top - kSmallestRegionRows + 2);
    const Region region{top, bottom};
    zem::console::setScrollingRegion(top, bottom);
    zem::console::locate(top + data[2] % (bottom - top + 1), 1 + data[3] % zem::host::kScreenCols);
    const std::string before = outside(host, region);
    host.onKeyWait = [&] { checkScreen(host, region, before); };
    const bool asItem = (data[3] & 0x80) != 0;
    scriptKeys(host, data + kSetupBytes, size - kSetupBytes);

    try {
        for (;;) checkLine(asItem ? zem::console::readInputItem() : zem::console::readInputLine());
    } catch (const zem::host::ScriptEnded&) {
        // Every key was typed.
    }
    checkScreen(host, region, before);
    return 0;
}
