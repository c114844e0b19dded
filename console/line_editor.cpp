// Line editing over the text output: the echo goes through print(), which wraps and scrolls, so
// the editor keeps the line's start as a linear cell position and follows any scrolling when
// it rubs out a character.
#include "console/line_editor.h"

#include <cstdint>

#include "console/host/host.h"
#include "console/text_output.h"

namespace zem::console {
namespace {

constexpr std::uint8_t kFirstPrintable = 32;
constexpr int kColumns = host::kScreenCols;

int linearPosition(const host::CursorState& cursor) {
    return (cursor.row - 1) * kColumns + (cursor.col - 1);
}

host::CursorState cursorNow() {
    return host::current().screen().cursor();
}

std::string trimBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string readInputLine() {
    const bool cursorWasVisible = cursorNow().visible;
    showCursor(true);
    // Cell position of the first typed character; moves up a row each time the echo scrolls.
    int start = linearPosition(cursorNow());
    std::string line;
    for (;;) {
        const host::Key key = host::current().waitForKey();
        if (key.isExtended()) continue;
        if (key == host::keys::kEnter) break;
        if (key == host::keys::kBackspace) {
            if (line.empty()) continue;
            line.pop_back();
            const int at = start + static_cast<int>(line.size());
            // A character whose row has scrolled out of the region is dropped from the line
            // but not rubbed out: the cursor stays on the first cell of the region.
            const int firstInRegion = (host::current().console.viewTop - 1) * kColumns;
            if (at < firstInRegion) {
                locate(firstInRegion / kColumns + 1, 1);
                continue;
            }
            const int row = at / kColumns + 1;
            const int col = at % kColumns + 1;
            pokeCell(row, col, ' ', currentAttribute());
            locate(row, col);
            continue;
        }
        if (key.code < kFirstPrintable || line.size() >= kMaxInputLength) continue;
        line += static_cast<char>(key.code);
        print(std::string(1, static_cast<char>(key.code)));
        const int expected = start + static_cast<int>(line.size());
        const int actual = linearPosition(cursorNow());
        start -= expected - actual;  // rows scrolled away by the echo
    }
    endLine();
    showCursor(cursorWasVisible);
    return line;
}

std::string readInputItem() {
    for (;;) {
        std::string line = readInputLine();
        if (line.find(',') == std::string::npos) return trimBlanks(line);
        print("Redo from start");
        endLine();
    }
}

}  // namespace zem::console
