// The analysis type screen (residential or commercial building) and the analysis date screen.
#pragma once

#include <string>
#include <string_view>

#include "console/screen_flow.h"

namespace zem::calc {

// Help topics of the two screens.
inline constexpr std::string_view kAnalysisTypeHelpTopic = "commercialapp1A";
inline constexpr std::string_view kAnalysisDateHelpTopic = "datehlp";

// "R" or "C" sets the type. There is no key that keeps the type: Enter is ignored like any
// other key. Esc goes back and leaves the type as it was.
console::Flow chooseAnalysisType(std::string& analysisType);

// Today's date from the host clock as mm-dd-yyyy.
[[nodiscard]] std::string todaysDate();

// The date screen shows today's date and the analysis date (today's when it is empty). Enter
// keeps the date, "U" takes today's, and any other printable key starts a typed date: the key
// and the rest of the line as typed, commas included, with nothing checked. Caps Lock is on
// while the screen waits for its key and while the rest of a date is typed, and off once the
// screen is done; Esc goes back, keeps the date and leaves Caps Lock on.
console::Flow enterAnalysisDate(std::string& analysisDate);

}  // namespace zem::calc
