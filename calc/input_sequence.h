// The input sequence of a new analysis: steps 1 to 22 are the entry screens in a fixed order,
// step 23 calculates and opens the View/Edit menu. Esc on a screen steps back; a residential
// analysis skips the occupant, equipment and lighting screens.
#pragma once

#include <array>
#include <functional>

#include "calc/analysis_record.h"
#include "console/screen_flow.h"

namespace zem::calc {

inline constexpr int kBusinessRunStep = 1;
inline constexpr int kAnalysisTypeStep = 3;
inline constexpr int kOccupantsStep = 4;
inline constexpr int kWinterOutsideStep = 7;
inline constexpr int kCeilingInsulationStep = 22;
inline constexpr int kReviewStep = 23;  // calculate, then the View/Edit menu
inline constexpr int kStepCount = 23;

// One step: edits the record and says where the flow goes. A step with nothing to ask is passed
// over in the direction the sequence was going.
using SequenceStep = std::function<console::Flow(AnalysisRecord& record)>;
// Indexed by step number; element 0 is unused.
using SequenceSteps = std::array<SequenceStep, kStepCount + 1>;

// Where the sequence left off.
enum class SequenceEnd {
    kOpeningPrompt,  // Esc on step 1 or step 7: back to the opening prompt, values kept
    kResults,        // the View/Edit menu was left forward: on to the results
};

// The step after `step` when the user goes on.
[[nodiscard]] int nextStep(int step, const AnalysisRecord& record);
// The step Esc on `step` leads to; 0 stands for the opening prompt.
[[nodiscard]] int previousStep(int step);

// Runs the sequence forward from firstStep, each step through the error handler's wrapper, until
// Esc leads back to the opening prompt or step 23 is left forward.
SequenceEnd runInputSequence(AnalysisRecord& record, int firstStep, const SequenceSteps& steps);

}  // namespace zem::calc
