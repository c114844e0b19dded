// The window screens: how many windows face each of the five orientations, and the one glazing
// type of the building with the heating and cooling factors it sets.
#pragma once

#include <string>
#include <string_view>

#include "calc/analysis_record.h"
#include "console/screen_flow.h"

namespace zem::calc {

// Help topics of the window screens.
inline constexpr std::string_view kWindowCountHelpTopic = "windows1A";
inline constexpr std::string_view kWindowTypeHelpTopic = "windows1b";

// Five count screens in a row: north, north-east/west, east/west, south-east/west, south. The
// counts the sequence started with are what Enter and a refused negative count go back to. Esc
// steps back to the previous count screen; Esc on the first goes back out of the sequence with
// all five counts as they were when it started. After the fifth, windowCountTotal becomes the
// sum of the five.
console::Flow enterWindowCounts(AnalysisRecord& record);

// The glazing menu. Every visit starts from single glazed, plain, no storm (type A): that is
// what Enter and Esc leave. A letter A-O sets windowType, windowText and the six factors of its
// row; other keys, lower-case letters included, are ignored.
console::Flow chooseWindowType(AnalysisRecord& record);

// The description of a glazing letter for the review pages; text is left as it is for anything
// that is not a letter of the table.
void describeWindowType(std::string_view windowType, std::string& text);

}  // namespace zem::calc
