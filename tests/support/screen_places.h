// The places on the screen where the programs print their fixed texts and their values, by name:
// a test reads `shown.at(places::anotherRunQuestion)` instead of bare coordinates, the in-process
// and the end-to-end tests alike, and the screen-library test keeps each place blank in the
// pictures the programs print it over.
#pragma once

#include "console/host/screen_place.h"

namespace zem::test::places {

using host::ScreenPlace;

// --- every screen of the analysis program --------------------------------------------------
inline constexpr ScreenPlace title{1, 23, 13};         // " ZEM ANALYSIS"
inline constexpr ScreenPlace titleNotice{2, 30, 20};   // " Heat Gain and Loss "
inline constexpr ScreenPlace pressAnyKey{24, 26, 30};  // " Press any key to continue... "
// The row the messages of the data-file dialogue and the error handler take, whole.
inline constexpr ScreenPlace messageRow{23, 1, 80};

// --- the status line (row 25) and the banner ------------------------------------------------
inline constexpr ScreenPlace statusClock{25, 7, 11};       // "10:00:09 am"
inline constexpr ScreenPlace statusVersion{25, 27, 26};    // "ZEM Analysis  ver. 2.0.0sw"
inline constexpr ScreenPlace statusDate{25, 63, 10};       // "12-12-2026"
inline constexpr ScreenPlace bannerName{11, 34, 12};       // "ZEM ANALYSIS" in the banner's box
inline constexpr ScreenPlace openingQuestion{11, 18, 44};  // " DO YOU WANT INSTRUCTIONS, ... "

// --- the input screens ----------------------------------------------------------------------
inline constexpr ScreenPlace helpLegend{23, 32, 15};  // "  F1 for HELP  ", blinking
// " Errors can be corrected at the View/Edit Section ", on choice and on number screens.
inline constexpr ScreenPlace choiceViewEditNote{19, 16, 50};
inline constexpr ScreenPlace numberViewEditNote{19, 15, 50};
inline constexpr ScreenPlace numberPrompt{24, 20, 40};  // " Enter the desired <<NUMERICAL>> ..."
inline constexpr ScreenPlace typedNumber{17, 39, 15};
inline constexpr ScreenPlace selectionPrompt{24, 29, 25};  // " Make your selection.... "
inline constexpr ScreenPlace helpPageLegend{24, 20, 41};   // " Press [C] to continue or [R] ..."
// The legends under the View/Edit pages and the results.
inline constexpr ScreenPlace backKeyLegend{24, 1, 13};   // "[ESC] to PREV"
inline constexpr ScreenPlace quitKeyLegend{24, 68, 13};  // "[F10] to QUIT"
inline constexpr ScreenPlace correctionPrompt{23, 6, 67};
inline constexpr ScreenPlace continuePrompt{24, 25, 29};  // "or press [ENTER] to continue."

// --- the results ------------------------------------------------------------------------------
// Each figure with its unit, as "    59,438 BTU's".
inline constexpr ScreenPlace heatingLoad{4, 60, 16};
inline constexpr ScreenPlace heatingAirFlow{5, 36, 33};  // "... CFM's for proper heating."
inline constexpr ScreenPlace coolingLoad{10, 60, 16};
inline constexpr ScreenPlace coolingTons{11, 39, 25};  // "... tons of cooling."
inline constexpr ScreenPlace coolingAirFlow{12, 58, 14};
inline constexpr ScreenPlace lowBandAirFlow{14, 56, 14};
inline constexpr ScreenPlace middleBandAirFlow{15, 56, 14};
inline constexpr ScreenPlace highBandAirFlow{16, 56, 14};
// The questions under the results: the row is blanked, then one question is printed on it.
inline constexpr ScreenPlace resultsQuestionRow{23, 1, 75};
inline constexpr ScreenPlace anotherRunQuestion{23, 23, 33};  // " Another analysis run?  ( Y / N )"
inline constexpr ScreenPlace businessRunQuestion{23, 28, 25};  // " Business Run?  ( Y / N )"
inline constexpr ScreenPlace sameClientQuestion{23, 28, 24};   // " Same client?  ( Y / N )"
inline constexpr ScreenPlace saveKeyLegend{24, 35, 11};        // "[S] to SAVE"

// --- the launcher -----------------------------------------------------------------------------
inline constexpr ScreenPlace launcherTitle{1, 27, 26};  // "  ZEM ANALYSIS UTILITIES  "
inline constexpr ScreenPlace launcherPressAnyKey{23, 26, 30};
inline constexpr ScreenPlace launcherSelectionPrompt{20, 29, 25};  // " Make your selection.... "
inline constexpr ScreenPlace launcherLoadingLine{12, 26, 28};      // "  ZEM PROGRAM NOW LOADING!  "
inline constexpr ScreenPlace launcherMessage{22, 5, 71};      // " <<<< FILE NOT FOUND >>>> ..."
inline constexpr ScreenPlace launcherStatusName{25, 23, 40};  // "ZEM Analysis Utilities ver. ..."
// The duplication dialogue: its own selection prompt, and the row that says what happened.
inline constexpr ScreenPlace duplicateSelectionPrompt{23, 29, 25};
inline constexpr ScreenPlace duplicateResultRow{12, 1, 80};

}  // namespace zem::test::places
