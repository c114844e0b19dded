// The launcher's own screens and signals: the header lines, its status line, the key prompt,
// the two beeps, the credits, the disclaimer, the main menu and the dedication.
#pragma once

#include <string_view>

namespace zem::menu {

// The title given to the opening banner.
inline constexpr std::string_view kBannerTitle = "ZEM ANALYSIS UTILITIES";

// Rows 1-3 from column 27, 26 characters each, in the colours in force; the cursor stays on
// row 3.
void showLauncherHeader();
// Row 25 in black on light grey (name and version, today's date), then light grey on black and
// the clock switched on at (25, 7) or off.
void showLauncherStatusLine(bool clockOn);
// " Press any key to continue... " at (23, 26) with the cursor hidden; waits for one key. Keys
// typed earlier are not discarded.
void launcherPressAnyKey();

// 100 Hz then 200 Hz, one tick each.
void twoToneBeep();
// Three times 500 Hz then 300 Hz, one tick each.
void warbleBeep();

// The credits over a cleared screen, then the key prompt on row 23; waits for a key.
void showCredits();
// The disclaimer boxes over a cleared work area (the caller adds the header and the prompt).
void showDisclaimer();
// The main menu with its blinking brackets and the selection prompt.
void showMainMenu();
// The hidden dedication screen, left with any key.
void showLauncherDedication();

}  // namespace zem::menu
