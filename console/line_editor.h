// The console's line editor: reads a line typed at the cursor in the current colours, with
// echo and Backspace, until Enter.
#pragma once

#include <cstddef>
#include <string>

namespace zem::console {

// Longest line the editor keeps; further characters are not taken.
inline constexpr std::size_t kMaxInputLength = 255;

// Reads one line and returns it as typed, commas and blanks included. Printable characters
// (codes 32-255) echo at the cursor and wrap onto the next row past column 80; Backspace removes
// the last one, never more than were typed; Enter ends the line and moves the cursor to the
// start of the next row. Extended keys and other control keys are ignored. The cursor shows
// while the line is typed.
[[nodiscard]] std::string readInputLine();

// Reads one item: like readInputLine, without the blanks around the item. A comma in the
// finished line means more than one item was typed: "Redo from start" is printed on the new
// row and the item is read again from the cursor below it.
[[nodiscard]] std::string readInputItem();

}  // namespace zem::console
