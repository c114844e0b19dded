// The loads by parts, a screen of their own reached from the results: heating and cooling side
// by side, each part with its Btu per hour, its share and a bar, and how the allowance and the
// summer multiplier are spread over the parts.
#pragma once

#include <string>
#include <string_view>

#include "calc/analysis_record.h"

namespace zem::calc {

inline constexpr std::string_view kLoadBreakdownScreen = "loadbreakdown";
inline constexpr std::string_view kLoadBreakdownHelp = "loadbreakdown1A";

// A bar of cells for a magnitude against the largest one of its load: full blocks (CP437 219)
// and a left half block (221) at the end, in halves of a cell, the largest filling all the
// cells. A part that is not zero gets half a cell at least; zero, a largest of zero and
// magnitudes that are not numbers get none.
[[nodiscard]] std::string barCells(double magnitude, double largest, int cells);

// Shows the record's loads by parts (worked out again from its inputs, as the results show
// them) until Esc or Enter. F1 shows the help page and F10 offers to leave; after either the
// screen is drawn again. Leaves the console in its normal colours with Caps Lock off.
void showLoadBreakdown(const AnalysisRecord& record);

}  // namespace zem::calc
