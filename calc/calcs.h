// CALCS: the heating and cooling loads of the building in the analysis record, by a steady-state
// heat-transfer method with a 10 % allowance and a cooling multiplier for the summer climate.
#pragma once

#include "calc/analysis_record.h"

namespace zem::calc {

// The named terms of one load calculation, each as the 32-bit number it was stored as. Areas in
// square feet, temperatures in degrees Fahrenheit, everything else in Btu per hour.
struct LoadBreakdown {
    float winterTempDiff = 0;
    float lightsGain = 0;
    float equipmentGain = 0;
    float peopleGain = 0;
    float grossWallArea = 0;
    float windowArea = 0;
    float doorArea = 0;
    float netWallArea = 0;  // may be negative when openings exceed the wall
    float wallHeatLoss = 0;
    float windowHeatLoss = 0;
    float doorHeatLoss = 0;
    float floorHeatLoss = 0;
    float ceilingHeatLoss = 0;
    float wallHeatGain = 0;
    float windowGainNorth = 0;
    float windowGainNorthEW = 0;
    float windowGainEW = 0;
    float windowGainSouthEW = 0;
    float windowGainSouth = 0;
    float doorHeatGain = 0;
    float floorHeatGain = 0;
    float ceilingHeatGain = 0;
    float occupantAllowance = 0;
    float baseCoolingLoad = 0;  // before the summer outside temperature multiplier
};

// The heat that people, lights and equipment give off, and the allowances added to the sums.
inline constexpr float kHeatPerOccupantBtuH = 300.0f;
inline constexpr float kHeatPerLightBtuH = 85.0f;
inline constexpr float kHeatPerEquipmentBtuH = 200.0f;
inline constexpr float kResidentialAllowancePerOccupantBtuH = 920.0f;  // homes only
inline constexpr float kResidentialAllowanceBtuH = 1600.0f;            // homes only
// 10 % on both totals; as a 32-bit number 1.10000002.
inline constexpr float kAllowanceFactor = 1.1f;

// The cooling multiplier for a summer outside design temperature. The six temperatures the
// entry screen offers (85, 90, 95, 100, 105 and 119) have their own multipliers; any other value
// (a data file may hold one) takes the multiplier of the nearest of the six, the higher one
// when it lies exactly half-way, and one that is not a number takes the highest multiplier, so
// that the cooling is never sized on the small side.
[[nodiscard]] float outsideTempMultiplier(float summerOutsideTemp);

// Computes the heating and cooling loads from the record's inputs and stores them in
// heatingLoad and coolingLoad; returns the terms on the way. Every other analysisType than "R"
// counts as commercial. Inputs beyond the range of a 32-bit number give infinite (or
// not-a-number) loads; nothing is ever cut to a whole number here. Touches nothing but the
// record: it draws nothing and needs no host.
LoadBreakdown calculateLoads(AnalysisRecord& record);

}  // namespace zem::calc
