// The worked example's inputs.
#include "tests/support/sample_records.h"

namespace zem::test {

calc::AnalysisRecord workedExampleHouse() {
    // Fields not set below keep their default values.
    calc::AnalysisRecord r;
    r.analysisType.push_back('R');  // (assigning the literal trips a false -Wrestrict in GCC 12)
    r.winterInsideTemp = 72;
    r.winterOutsideTemp = 10;
    r.summerInsideTemp = 75;
    r.summerOutsideTemp = 95;
    r.perimeter = 160;
    r.wallHeight = 8;
    r.wallFactor = 0.07F;
    r.windowCountNorth = 2;
    r.windowCountEW = 4;
    r.windowCountSouth = 2;
    // The total is kept by hand as the sum of the three directions: 2 + 4 + 2 = 8.
    r.windowCountTotal = 8;
    r.windowHeatFactor = 1.505F;
    r.windowCoolFactorNorth = 30;
    r.windowCoolFactorEW = 90;
    r.windowCoolFactorSouth = 50;
    r.doorCount = 2;
    r.doorHeatFactor = 0.713F;
    r.doorCoolFactor = 0.46F;
    r.floorSpace = 1600;
    r.floorHeatFactor = 0.312F;
    r.floorCoolFactor = 0;
    r.ceilingHeatFactor = 0.053F;
    r.ceilingCoolFactor = 0.053F;
    r.personCount = 2;
    return r;
}

}  // namespace zem::test
