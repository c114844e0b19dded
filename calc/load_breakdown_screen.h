// The loads by parts, a screen of their own reached from the results: heating and cooling side
// by side, each part with its Btu per hour, its share and a bar, and how the allowance and the
// summer multiplier are spread over the parts.
#pragma once

#include <string_view>

#include "calc/analysis_record.h"

namespace zem::calc {

inline constexpr std::string_view kLoadBreakdownScreen = "loadbreakdown";
inline constexpr std::string_view kLoadBreakdownHelp = "loadbreakdown1A";

// Shows the record's loads by parts (worked out again from its inputs, as the results show
// them) until Esc or Enter. F1 shows the help page and F10 offers to leave; after either the
// screen is drawn again. Leaves the console in its normal colours with Caps Lock off.
void showLoadBreakdown(const AnalysisRecord& record);

}  // namespace zem::calc
