// The opening prompt of the analysis program: instructions, a new run or quit (and, unlisted,
// loading a saved analysis and the dedication).
#pragma once

#include "calc/analysis_record.h"

namespace zem::calc {

enum class OpeningChoice { kNewAnalysis, kLoadAnalysis };

// Draws the opening prompt.
void drawOpeningPrompt();

// Shows the opening prompt and waits until the user starts something. Quitting runs the exit
// routine; the dedication returns to a freshly reset prompt.
OpeningChoice runOpeningPrompt(AnalysisRecord& record);

}  // namespace zem::calc
