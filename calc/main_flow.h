// The main flow after start-up: the opening prompt, the input sequence of a new analysis, the
// View/Edit menu and the results stage, round and round until the user leaves.
#pragma once

#include "calc/analysis_record.h"
#include "calc/input_sequence.h"

namespace zem::calc {

// The entry screens of a new analysis, step by step.
[[nodiscard]] SequenceSteps analysisSteps();

// Runs the opening prompt and everything it leads to; returns only by ending the program.
[[noreturn]] void runMainFlow(AnalysisRecord& record);

}  // namespace zem::calc
