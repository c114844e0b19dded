// Random keys into the line editor, from a random place on the screen and inside a random
// scrolling region: the line it returns never holds more than it keeps, never holds a control
// character, and the cursor never leaves the screen. Backspace and scrolling are the risky
// paths: the editor rubs out cells it computed from where the line began.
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

// Column 81 is the place after a character printed in column 80: the next one wraps.
void checkCursor(zem::host::TestHost& host) {
    const zem::host::CursorState cursor = host.screen().cursor();
    if (cursor.row < 1 || cursor.row > zem::host::kScreenRows) std::abort();
    if (cursor.col < 1 || cursor.col > zem::host::kScreenCols + 1) std::abort();
    host.keyWaits.clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kSetupBytes = 4;
    constexpr std::size_t kMostKeys = 1024;  // four lines' worth, past the longest kept line
    if (size < kSetupBytes || size > kSetupBytes + kMostKeys) return 0;
    zem::host::TestHost host;
    const zem::host::HostScope scope(host);
    host.onKeyWait = [&host] { checkCursor(host); };

    const int top = 1 + data[0] % zem::host::kScreenRows;
    const int bottom = top + data[1] % (zem::host::kScreenRows - top + 1);
    zem::console::setScrollingRegion(top, bottom);
    zem::console::locate(top + data[2] % (bottom - top + 1), 1 + data[3] % zem::host::kScreenCols);
    const bool asItem = (data[3] & 0x80) != 0;
    scriptKeys(host, data + kSetupBytes, size - kSetupBytes);

    try {
        for (;;) checkLine(asItem ? zem::console::readInputItem() : zem::console::readInputLine());
    } catch (const zem::host::ScriptEnded&) {
        // Every key was typed.
    }
    checkCursor(host);
    return 0;
}
