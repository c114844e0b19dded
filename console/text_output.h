// Printing on the console as the programs do it: colour requests, the current colour pair,
// the cursor, printing at a position, ending a line, and clearing the work area.
// Texts are code page 437 bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zem::console {

// The PC colours.
enum Colour : int {
    kBlack = 0,
    kBlue = 1,
    kGreen = 2,
    kCyan = 3,
    kRed = 4,
    kMagenta = 5,
    kBrown = 6,
    kLightGrey = 7,
    kDarkGrey = 8,
    kLightBlue = 9,
    kLightGreen = 10,
    kLightCyan = 11,
    kLightRed = 12,
    kLightMagenta = 13,
    kYellow = 14,
    kWhite = 15,
};
inline constexpr int kBlinking = 16;  // added to a foreground: blinking

inline constexpr int kWorkAreaTop = 1;
inline constexpr int kWorkAreaBottom = 24;
inline constexpr int kStatusRow = 25;

// The attribute byte of a colour request: foreground 0-31 (16 and more blink), background 0-15
// (8 and more mean background - 8).
[[nodiscard]] constexpr std::uint8_t attributeFor(int foreground, int background) {
    const int blink = (foreground & 16) != 0 ? 0x80 : 0;
    return static_cast<std::uint8_t>(blink | ((background & 7) << 4) | (foreground & 15));
}

// Makes (foreground, background) the current colour pair.
void setColours(int foreground, int background);
[[nodiscard]] std::uint8_t currentAttribute();
void setCurrentAttribute(std::uint8_t attribute);

// Cursor position (1-based) and visibility.
void locate(int row, int col);
void showCursor(bool visible);

// Prints at the cursor in the current colours; the cursor moves on. Past column 80 printing
// goes on at column 1 of the next row; past the bottom of the scrolling region the region
// scrolls up.
void print(std::string_view text);
// Moves the cursor to column 1 of the next row (scrolling as above).
void endLine();
// locate, print, and end the line when asked.
void printAt(int row, int col, std::string_view text, bool endTheLine = false);

// Writes one cell directly, without moving the cursor or changing the current colours.
void pokeCell(int row, int col, std::uint8_t character, std::uint8_t attribute);

// Scrolling region: rows that clearing and scrolling affect. Defaults to the whole screen.
void setScrollingRegion(int top, int bottom);
void resetScrollingRegion();
// Clears the scrolling region (the work area once it is set up) to the current colours and
// puts the cursor at its top-left.
void clearTextArea();
// Clears all 25 rows to the current colours, whatever the scrolling region.
void clearWholeScreen();

// A UTF-8 literal as code page 437, for box-drawing texts in the source.
[[nodiscard]] std::string cp437(std::string_view utf8);

}  // namespace zem::console
