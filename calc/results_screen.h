// The results screen: the heating and cooling loads with their air flows and the cooling
// capacity in tons, printed over the "reslts1" picture.
#pragma once

#include <string_view>

#include "calc/analysis_record.h"
#include "calc/result_figures.h"

namespace zem::calc {

// The keys every question under the results takes besides its answer (the loads by parts,
// saving, printing a report), printed on row 24 between the key legends.
inline constexpr std::string_view kResultsKeysLegend = "[D] DETAILS    [S] to SAVE    [P] to PRINT";
inline constexpr int kResultsKeysRow = 24;
inline constexpr int kResultsKeysColumn = 20;

// Draws the results with the key legend on row 24 and stores coolingTons in the record; leaves
// row 23 free for the caller's prompt and returns without waiting for a key. Ends in the normal
// colours.
void showResults(AnalysisRecord& record);

}  // namespace zem::calc
