// ZEMCALC, the main flow of the analysis program: start-up, the opening prompt and the
// analysis sequence.
#pragma once

#include "calc/analysis_record.h"
#include "console/program_end.h"

namespace zem::calc {

// Runs the analysis program on the current host until it ends.
console::ProgramOutcome runZemcalc();
// The same on a record that the caller holds, so that it can be looked at while the program
// runs and after it ends.
console::ProgramOutcome runZemcalc(AnalysisRecord& record);

}  // namespace zem::calc
