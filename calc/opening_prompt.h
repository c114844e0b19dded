// The opening prompt of the analysis program: instructions, a new run or quit (and, unlisted,
// loading a saved analysis and the dedication).
#pragma once

#include "calc/analysis_record.h"

namespace zem::calc {

// Draws the opening prompt.
void drawOpeningPrompt();

// Runs the opening prompt until the program ends.
void runOpeningPrompt(AnalysisRecord& record);

}  // namespace zem::calc
