// Analysis records that several tests start from.
#pragma once

#include "calc/analysis_record.h"

namespace zem::test {

// The inputs of the worked example: a house of 160 ft perimeter and 8 ft walls, 8 windows
// (2 north, 4 east/west, 2 south), 2 doors and 1600 sq ft, designed for 10 and 72 degrees in
// winter and 95 and 75 in summer, two occupants. Its loads are 59437.66 Btu/h heating and
// 17019.2 Btu/h cooling; the loads themselves are left at 0.
[[nodiscard]] calc::AnalysisRecord workedExampleHouse();

}  // namespace zem::test
