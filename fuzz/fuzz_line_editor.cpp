// Random keys into the line editor, from a random place on the screen and inside a random
// scrolling region, down to a single row: the line it returns never holds more than it keeps,
// never holds a control character, the cursor never leaves the screen and nothing outside the
// region changes. Backspace and scrolling are the risky paths: the editor rubs out cells it
// computed from where the line began, which may have scrolled out of a small region.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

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

using Cells = std::array<zem::host::Cell, zem::host::kScreenCells>;

// Whether every cell in the rows outside the region, character and colour, is as it was. The
// cells are compared as bytes: one call, where a loop of cell comparisons would pay for the
// fuzzer's tracing of every one of them.
static_assert(std::has_unique_object_representations_v<zem::host::Cell>);
bool outsideUnchanged(const Cells& now, const Cells& before, Region region) {
    constexpr std::size_t kCellBytes = sizeof(zem::host::Cell);
    const std::size_t above = static_cast<std::size_t>(region.top - 1) * zem::host::kScreenCols;
    const std::size_t below = static_cast<std::size_t>(region.bottom) * zem::host::kScreenCols;
    return std::memcmp(now.data(), before.data(), above * kCellBytes) == 0 &&
           std::memcmp(now.data() + below, before.data() + below,
                       (now.size() - below) * kCellBytes) == 0;
}

// Column 81 is the place after a character printed in column 80: the next one wraps.
void checkScreen(zem::host::TestHost& host, Region region, const Cells& before) {
    const zem::host::CursorState cursor = host.screen().cursor();
    if (cursor.row < 1 || cursor.row > zem::host::kScreenRows) std::abort();
    if (cursor.col < 1 || cursor.col > zem::host::kScreenCols + 1) std::abort();
    if (!outsideUnchanged(host.screen().cells(), before, region)) std::abort();
    host.keyWaits.clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kSetupBytes = 4;
    constexpr std::size_t kMostKeys = 512;  // past the longest kept line, with rubbing out
    if (size < kSetupBytes || size > kSetupBytes + kMostKeys) return 0;
    zem::host::TestHost host;
    const zem::host::HostScope scope(host);

    // The editor echoes, rubs out and scrolls in the current colour, and the screen starts
    // blank in another: any cell it writes outside the region shows, whatever the character.
    zem::console::setColours(zem::console::kYellow, zem::console::kBlue);
    static_assert(zem::console::attributeFor(zem::console::kYellow, zem::console::kBlue) !=
                  zem::host::Cell{}.attribute);
    const int top = 1 + data[0] % (zem::host::kScreenRows - kSmallestRegionRows + 1);
    const int bottom = top + kSmallestRegionRows - 1 +
                       data[1] % (zem::host::kScreenRows - top - kSmallestRegionRows + 2);
    const Region region{top, bottom};
    zem::console::setScrollingRegion(top, bottom);
    zem::console::locate(top + data[2] % (bottom - top + 1), 1 + data[3] % zem::host::kScreenCols);
    const Cells before = host.screen().cells();  // the screen before the editing began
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
