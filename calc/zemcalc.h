// ZEMCALC, the main flow of the analysis program: start-up, the opening prompt and the
// analysis sequence.
#pragma once

#include "console/program_end.h"

namespace zem::calc {

// Runs the analysis program on the current host until it ends.
console::ProgramOutcome runZemcalc();

}  // namespace zem::calc
