// DSPMENU: the View/Edit menu. Two review pages show the whole analysis record; a letter re-opens
// the entry screen that owns an item, and the loads are calculated again after every correction.
#pragma once

#include <string>
#include <string_view>

#include "calc/analysis_record.h"
#include "console/screen_flow.h"

namespace zem::calc {

// The review pages in the screen library.
inline constexpr std::string_view kReviewFirstPageScreen = "edmenu1";
inline constexpr std::string_view kReviewSecondPageScreen = "edmenu2";

// The first page holds temperatures, dimensions, counts, the client and the date (items A-K, and
// L and M, equipment and lights, for a commercial building); the second the window, floor,
// ceiling, wall and door choices with their factors (items A-G). Enter goes from the first page
// to the second, Esc from the second back to the first. Leaving the first page with Esc goes
// back; leaving the second with Enter goes forward. F10 asks whether to leave the program and,
// when the user stays, draws the page again. Every correction is in the record on return, and
// heatingLoad and coolingLoad match it.
console::Flow viewEditMenu(AnalysisRecord& record);

// The descriptions on the second page, each from its choice key. A key that is not in the
// table leaves the text as it is.
void describeFloorType(std::string_view floorType, std::string& text);
void describeCeilingType(std::string_view ceilingType, std::string& text);
void describeDoorType(std::string_view doorType, std::string& text);

}  // namespace zem::calc
