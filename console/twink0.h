// The status line with its live clock, and the opening banner with its star field. The clock and
// the star field run from the host's timer tick beside the program and write whole cells without
// moving the cursor or changing the current colours.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zem::console {

// Draws row 25 (program name, version and today's date, black on light grey) without scrolling,
// leaves the cursor at (25, 1) and light grey on black as the current colours, then switches the
// clock on at (25, 7) or off.
void showStatusLine(bool clockOn);

// Switches the clock on at (row, col): reads the time of day and shows it one second on at once.
// While it runs, switching it on again moves it (the old cells keep their last time) and reads
// the time afresh.
void statusClockOn(int row, int col, std::uint8_t attribute);
// Stops the clock and releases its tick; the last time shown stays. Nothing when it is off.
void statusClockOff();

// Clears the text area, draws the banner box (rows 10-16, columns 20-60, yellow on blue) with
// the title centred on row 11, hides the cursor and starts the star field around the box.
void showBanner(std::string_view title);
// Blanks the star field and stops it. Nothing when no star field runs.
void stopTwinkle();

// Column of a banner title of this many characters: centred on the 40 columns from 20, never
// left of column 1.
[[nodiscard]] int bannerTitleColumn(std::size_t titleLength);

}  // namespace zem::console
