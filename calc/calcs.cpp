// CALCS: the heating and cooling loads of the building in the analysis record, by a steady-state
// heat-transfer method with a 10 % allowance and a cooling multiplier for the summer climate.
#include "calc/calcs.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <limits>

namespace zem::calc {
namespace {

// Every named quantity is held as a 32-bit number; the expression that produces it is worked
// out in double precision and rounded once when stored. That needs float and double to be
// evaluated at their own precision (SSE, not the x87 stack) and IEEE floats, whose range ends in
// infinities, so that rounding a huge double to float is defined.
static_assert(FLT_EVAL_METHOD == 0, "float and double must be evaluated at their own precision");
static_assert(std::numeric_limits<float>::is_iec559, "the loads need IEEE 32-bit numbers");

// Stores one named quantity: rounded to the nearest 32-bit number (an infinity beyond the range).
float stored(double value) {
    return static_cast<float>(value);
}

constexpr float kGlassAreaPerWindowSqFt = 15.0f;
constexpr float kAreaPerDoorSqFt = 20.0f;
constexpr float kSummerTempDiffF =
    20.0f;  // fixed summer difference for walls, doors, floor, ceiling

struct OutsideTempRow {
    float summerOutsideTempF;
    float multiplier;
};

// In rising order of temperature.
constexpr std::array<OutsideTempRow, 6> kOutsideTempTable{{
    {85.0f, 0.5f},
    {90.0f, 0.75f},
    {95.0f, 1.0f},
    {100.0f, 1.25f},
    {105.0f, 1.5f},
    {119.0f, 1.75f},
}};

}  // namespace

float outsideTempMultiplier(float summerOutsideTemp) {
    // A temperature below the half-way point to the next row belongs to this row; the half-way
    // point itself and anything not a number fall through to the higher rows.
    for (std::size_t row = 0; row + 1 < kOutsideTempTable.size(); ++row) {
        const float halfWayF = (kOutsideTempTable[row].summerOutsideTempF +
                                kOutsideTempTable[row + 1].summerOutsideTempF) /
                               2.0f;
        if (summerOutsideTemp < halfWayF) return kOutsideTempTable[row].multiplier;
    }
    return kOutsideTempTable.back().multiplier;
}

LoadBreakdown calculateLoads(AnalysisRecord& record) {
    const AnalysisRecord& r = record;
    LoadBreakdown b;
    using D = double;

    // Temperature difference and internal gains.
    b.winterTempDiff = stored(std::fabs(D{r.winterInsideTemp} - D{r.winterOutsideTemp}));
    b.lightsGain = stored(D{r.lightCount} * D{kHeatPerLightBtuH});
    b.equipmentGain = stored(D{r.equipmentCount} * D{kHeatPerEquipmentBtuH});
    b.peopleGain = stored(D{r.personCount} * D{kHeatPerOccupantBtuH});

    // Areas. A negative net wall area is used as it is.
    b.grossWallArea = stored(D{r.perimeter} * D{r.wallHeight});
    b.windowArea = stored(D{r.windowCountTotal} * D{kGlassAreaPerWindowSqFt});
    b.doorArea = stored(D{r.doorCount} * D{kAreaPerDoorSqFt});
    b.netWallArea = stored(D{b.grossWallArea} - (D{b.windowArea} + D{b.doorArea}));

    // Winter losses; the ceiling is as large as the floor.
    b.wallHeatLoss = stored(D{b.winterTempDiff} * D{b.netWallArea} * D{r.wallFactor});
    b.windowHeatLoss = stored(D{r.windowHeatFactor} * D{b.winterTempDiff} * D{b.windowArea});
    b.doorHeatLoss = stored(D{r.doorHeatFactor} * D{b.winterTempDiff} * D{b.doorArea});
    b.floorHeatLoss = stored(D{r.floorHeatFactor} * D{b.winterTempDiff} * D{r.floorSpace});
    b.ceilingHeatLoss = stored(D{r.ceilingHeatFactor} * D{b.winterTempDiff} * D{r.floorSpace});

    // Summer gains.
    b.wallHeatGain = stored(D{b.netWallArea} * D{r.wallFactor} * D{kSummerTempDiffF});
    const auto windowGain = [](float coolFactor, float windowCount) {
        return stored(D{coolFactor} * D{windowCount} * D{kGlassAreaPerWindowSqFt});
    };
    b.windowGainNorth = windowGain(r.windowCoolFactorNorth, r.windowCountNorth);
    b.windowGainNorthEW = windowGain(r.windowCoolFactorNorthEW, r.windowCountNorthEW);
    b.windowGainEW = windowGain(r.windowCoolFactorEW, r.windowCountEW);
    b.windowGainSouthEW = windowGain(r.windowCoolFactorSouthEW, r.windowCountSouthEW);
    b.windowGainSouth = windowGain(r.windowCoolFactorSouth, r.windowCountSouth);
    b.doorHeatGain = stored(D{r.doorCoolFactor} * D{kSummerTempDiffF} * D{b.doorArea});
    b.floorHeatGain = stored(D{r.floorSpace} * D{r.floorCoolFactor} * D{kSummerTempDiffF});
    b.ceilingHeatGain = stored(D{r.ceilingCoolFactor} * D{r.floorSpace} * D{kSummerTempDiffF});
    b.occupantAllowance = stored(D{r.personCount} * D{kResidentialAllowancePerOccupantBtuH});

    // Totals, summed in this order. A residential building ignores lights and equipment and gets
    // the fixed and per-occupant allowances; a commercial one counts its internal gains against
    // the heating load and adds them to the cooling load.
    const D sharedGains = D{b.windowGainNorth} + D{b.wallHeatGain} + D{b.windowGainNorthEW} +
                          D{b.windowGainEW} + D{b.windowGainSouthEW} + D{b.windowGainSouth} +
                          D{b.doorHeatGain} + D{b.floorHeatGain} + D{b.ceilingHeatGain};
    const D sharedLosses =
        D{b.wallHeatLoss} + D{b.windowHeatLoss} + D{b.doorHeatLoss} + D{b.floorHeatLoss};
    if (r.analysisType == "R") {
        record.heatingLoad = stored(D{kAllowanceFactor} * (sharedLosses + D{b.ceilingHeatLoss}));
        b.baseCoolingLoad =
            stored(D{kAllowanceFactor} * (sharedGains + D{kResidentialAllowanceBtuH} +
                                          D{b.peopleGain} + D{b.occupantAllowance}));
    } else {
        record.heatingLoad =
            stored(D{kAllowanceFactor} * (sharedLosses + (D{b.ceilingHeatLoss} - D{b.lightsGain} -
                                                          D{b.equipmentGain} - D{b.peopleGain})));
        b.baseCoolingLoad = stored(D{kAllowanceFactor} * (sharedGains + D{b.lightsGain} +
                                                          D{b.equipmentGain} + D{b.peopleGain}));
    }

    // The summer climate scales the cooling load (at 95 degrees the base load itself).
    record.coolingLoad =
        stored(D{b.baseCoolingLoad} * D{outsideTempMultiplier(r.summerOutsideTemp)});
    return b;
}

}  // namespace zem::calc
