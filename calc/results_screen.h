// The results screen: the heating and cooling loads with their air flows and the cooling
// capacity in tons, printed over the "reslts1" picture.
#pragma once

#include <string_view>

#include "calc/analysis_record.h"

namespace zem::calc {

// The keys every question under the results takes besides its answer (the loads by parts,
// saving, printing a report), printed on row 24 between the key legends.
inline constexpr std::string_view kResultsKeysLegend = "[D] DETAILS    [S] to SAVE    [P] to PRINT";
inline constexpr int kResultsKeysRow = 24;
inline constexpr int kResultsKeysColumn = 20;

// The three bands of the summer temperature difference |summerOutsideTemp - summerInsideTemp|
// that choose the cooling air flow: below 15 F low, from 15 F to below 25 F mid, else high.
enum class CoolingBand { kLow, kMid, kHigh };
inline constexpr float kMidBandFromF = 15;
inline constexpr float kHighBandFromF = 25;

// The display values derived from the loads, each a 32-bit number. Air flows in cubic feet per
// minute, capacity in tons (12,000 Btu per hour).
struct ResultFigures {
    float heatingAirflow = 0;
    float coolingAirflowLow = 0;
    float coolingAirflowMid = 0;
    float coolingAirflowHigh = 0;
    float coolingTons = 0;
    // The band of the summer temperature difference, and the cooling air flow of that band.
    CoolingBand coolingBand = CoolingBand::kLow;
    float coolingAirflow = 0;
};

[[nodiscard]] ResultFigures resultFigures(const AnalysisRecord& record);

// Draws the results with the key legend on row 24 and stores coolingTons in the record; leaves
// row 23 free for the caller's prompt and returns without waiting for a key. Ends in the normal
// colours.
void showResults(AnalysisRecord& record);

}  // namespace zem::calc
