// Printing on the console: the current colours, the cursor and the scrolling region live in the
// host's console state; cells go to the host's text screen.
#include "console/text_output.h"

#include "console/host/cp437.h"
#include "console/host/host.h"

namespace zem::console {
namespace {
// Both helpers look up the current host on every call rather than keeping it, so every function
// here acts on whichever host is current at that moment.
host::ConsoleState& state() {
    return host::current().console;
}
host::TextScreen& screen() {
    return host::current().screen();
}

// Called each time row grows by one, so one scroll brings it back to viewBottom. The new bottom
// row is blanked in the current attribute.
void scrollIfBelowRegion(int& row) {
    const auto& s = state();
    if (row > s.viewBottom) {
        screen().scrollUp(s.viewTop, s.viewBottom, host::Cell{' ', s.attribute});
        row = s.viewBottom;
    }
}
}  // namespace

void setColours(int foreground, int background) {
    state().attribute = attributeFor(foreground, background);
}

std::uint8_t currentAttribute() {
    return state().attribute;
}
void setCurrentAttribute(std::uint8_t attribute) {
    state().attribute = attribute;
}

void locate(int row, int col) {
    screen().setCursor(row, col);
}
void showCursor(bool visible) {
    screen().setCursorVisible(visible);
}

// Wrapping is checked before a character is written, not after. A character in column 80 therefore
// leaves the cursor at column 81, and only the next character moves to a new row. Example with
// region 1-24 and cursor (24, 80): "ab" puts 'a' at column 80, then 'b' wraps to row 25, which
// scrolls the region, so 'b' lands at (24, 1) and the cursor ends at (24, 2). The whole text is
// one locked group.
void print(std::string_view text) {
    auto& scr = screen();
    scr.locked([&](host::TextScreen& s) {
        auto cursor = s.cursor();
        int row = cursor.row;
        int col = cursor.col;
        for (char c : text) {
            if (col > host::kScreenCols) {
                col = 1;
                ++row;
                scrollIfBelowRegion(row);
            }
            s.write(row, col, host::Cell{static_cast<std::uint8_t>(c), state().attribute});
            ++col;
        }
        s.setCursor(row, col);
    });
}

// Ignores the column and goes to the next row, scrolling if that row falls below the region.
void endLine() {
    auto& scr = screen();
    scr.locked([&](host::TextScreen& s) {
        int row = s.cursor().row + 1;
        scrollIfBelowRegion(row);
        s.setCursor(row, 1);
    });
}

void printAt(int row, int col, std::string_view text, bool endTheLine) {
    locate(row, col);
    print(text);
    if (endTheLine) endLine();
}

// A single write outside any locked group. The cursor and state() are left alone.
void pokeCell(int row, int col, std::uint8_t character, std::uint8_t attribute) {
    screen().write(row, col, host::Cell{character, attribute});
}

void setScrollingRegion(int top, int bottom) {
    state().viewTop = top;
    state().viewBottom = bottom;
}

void resetScrollingRegion() {
    setScrollingRegion(1, host::kScreenRows);
}

void clearTextArea() {
    const auto& s = state();
    screen().fillRows(s.viewTop, s.viewBottom, host::Cell{' ', s.attribute});
    locate(s.viewTop, 1);
}

// The cursor goes to the top of the scrolling region, not row 1, so later printing stays inside
// the region.
void clearWholeScreen() {
    screen().fillRows(1, host::kScreenRows, host::Cell{' ', state().attribute});
    locate(state().viewTop, 1);
}

std::string cp437(std::string_view utf8) {
    return host::utf8ToCp437(utf8);
}

}  // namespace zem::console
