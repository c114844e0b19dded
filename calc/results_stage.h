// The results stage: the results screen with its three follow-up questions below it: another
// analysis, a business run, the same client.
#pragma once

#include "calc/analysis_record.h"

namespace zem::calc {

enum class ResultsOutcome {
    kViewEdit,     // back to the View/Edit menu on the record as it is
    kNewAnalysis,  // "Same client?" N: a fresh start at the opening prompt
};

// Draws the results and asks until the user goes back to the View/Edit menu or starts afresh;
// the exit routine may end the program from here.
ResultsOutcome runResultsStage(AnalysisRecord& record);

}  // namespace zem::calc
