// The screen pieces every screen of the programs is built from: normal colours, the title bar,
// opening a screen, the prompts on row 24, the key legends, the warning screens and the
// dedication screen.
#pragma once

#include <string_view>

namespace zem::console {

// The title bar's second line (row 2 from column 30), 20 characters.
inline constexpr std::string_view kTitleNotice = " Heat Gain and Loss ";

// Light grey on black.
void setNormalColours();
// " ZEM ANALYSIS" at (1, 23) and the notice at (2, 30), each line ended, current colours.
void showTitleBar();
// Clears the work area, shows the title bar and plays the blip.
void openScreen();
// Clears the work area, shows the title bar and plays the warble.
void openWarningScreen();
// Empties the type-ahead buffer, prints " Press any key to continue... " at (24, 26) with the
// cursor hidden, and waits for a key, which is discarded.
void pressAnyKey();
// " Make your selection.... " at (24, 29), cursor hidden.
void promptSelection();
// The two lines asking to correct an item or press Enter (rows 23 and 24); ends in the normal
// colours.
void promptCorrection();
// "[ESC] to PREV" at (24, 1) and "[F10] to QUIT" at (24, 68), current colours.
void showKeyLegend();
// The blinking F1 legend at (23, 32) and the View/Edit note in brown at (19, 16); the brown
// stays current.
void showChoiceLegend();
// The blinking F1 legend, the View/Edit note in magenta at (19, 15), then in the normal colours
// the request for a numerical amount at (24, 20).
void showNumberLegend();
// The warning screens for a negative value and for a value that must be above zero; the caller
// then waits with pressAnyKey.
void warnNotNegative();
void warnNotZero();
// The dedication screen, left with any key.
void showDedication();

}  // namespace zem::console
