// The screen library reader: fixed screens stored as cells with colours in .slb files, found by
// name and drawn at their stored position. A library is opened, searched and closed for every
// screen drawn.
#pragma once

#include <cstdint>
#include <string_view>

namespace zem::console {

// Result codes of the library operations.
inline constexpr std::int16_t kLibraryOk = 0;
inline constexpr std::int16_t kLibraryNotOpen = -1;  // not open, missing, short or no signature
inline constexpr std::int16_t kLibraryNameNotFound = -3;   // also a damaged directory
inline constexpr std::int16_t kLibraryBodyTruncated = -4;  // the file ended inside the body
// A body that cannot be drawn: over 8000 bytes, a width or height of 0 or beyond the console, or
// a plane that does not decode to exactly width x height bytes. Nothing is drawn.
inline constexpr std::int16_t kLibraryBadBody = -5;
inline constexpr std::int16_t kLibraryBadRecord = -6;
inline constexpr std::int16_t kLibraryWrongKind = -7;

// Opens a library by plain file name in the current directory (closing any open one), for
// reading only. A positive result is a DOS error code from the system (5: access denied).
std::int16_t openLibrary(std::string_view fileName);
// Draws the named screen of the open library; 0 for row or column means the stored one. Cells
// that would fall outside the 80 x 25 console are left out.
std::int16_t drawNamedScreen(int row, int col, std::string_view screenName);
std::int16_t closeLibrary();

// Draws a screen of zemscrns.slb, then prints " ZEM ANALYSIS" at (1, 23) in the current colours.
void showScreen(std::string_view screenName);

}  // namespace zem::console
