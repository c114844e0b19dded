// The figures the results derive from the two loads: air flows for heating and for cooling in
// each band of the summer temperature difference, and the cooling capacity in tons.
#pragma once

#include "calc/analysis_record.h"

namespace zem::calc {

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

}  // namespace zem::calc
