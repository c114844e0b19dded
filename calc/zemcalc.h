// ZEMCALC, the main flow of the analysis program: start-up, the opening prompt and the
// analysis sequence.
#pragma once

namespace zem::calc {

// Runs the analysis program on the current host; returns the program's exit status.
int runZemcalc();

}  // namespace zem::calc
