// Air flows and tons from the loads: a fixed air flow per Btu for each band of the summer
// temperature difference, and 12,000 Btu per hour to the ton.
#include "calc/result_figures.h"

#include <cmath>

namespace zem::calc {
namespace {

constexpr float kHeatingLoadPerCfm = 88;   // Btu per hour for one cubic foot per minute
constexpr float kLowCfmPerBtuh = 0.025F;   // summer difference below 15 F
constexpr float kMidCfmPerBtuh = 0.03F;    // 15 F to below 25 F
constexpr float kHighCfmPerBtuh = 0.035F;  // 25 F and more
constexpr float kBtuhPerTon = 12000;       // one ton of cooling

}  // namespace

ResultFigures resultFigures(const AnalysisRecord& record) {
    ResultFigures figures;
    figures.heatingAirflow = record.heatingLoad / kHeatingLoadPerCfm;
    figures.coolingAirflowLow = record.coolingLoad * kLowCfmPerBtuh;
    figures.coolingAirflowMid = record.coolingLoad * kMidCfmPerBtuh;
    figures.coolingAirflowHigh = record.coolingLoad * kHighCfmPerBtuh;
    figures.coolingTons = record.coolingLoad / kBtuhPerTon;

    const float difference = std::fabs(record.summerOutsideTemp - record.summerInsideTemp);
    if (difference < kMidBandFromF) {
        figures.coolingBand = CoolingBand::kLow;
        figures.coolingAirflow = figures.coolingAirflowLow;
    } else if (difference < kHighBandFromF) {
        figures.coolingBand = CoolingBand::kMid;
        figures.coolingAirflow = figures.coolingAirflowMid;
    } else {
        // 25 and more, and a difference that is not a number: never the smaller air flows.
        figures.coolingBand = CoolingBand::kHigh;
        figures.coolingAirflow = figures.coolingAirflowHigh;
    }
    return figures;
}

}  // namespace zem::calc
