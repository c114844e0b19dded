// The input sequence: which step follows which, forward and back.
#include "calc/input_sequence.h"

#include "calc/error_handler.h"

namespace zem::calc {

int nextStep(int step, const AnalysisRecord& record) {
    if (step == kAnalysisTypeStep) {
        return record.analysisType == "R" ? kWinterOutsideStep : kOccupantsStep;
    }
    return step + 1;
}

int previousStep(int step) {
    if (step == kBusinessRunStep || step == kWinterOutsideStep) return 0;
    return step - 1;
}

SequenceEnd runInputSequence(AnalysisRecord& record, int firstStep, const SequenceSteps& steps) {
    using console::Flow;
    int step = firstStep;
    // The way the sequence is going; a step with nothing to ask is passed over that way.
    Flow direction = Flow::kForward;
    for (;;) {
        Flow flow = Flow::kNothingAsked;
        runStep([&] { flow = steps.at(step)(record); });
        if (flow != Flow::kNothingAsked) direction = flow;
        step = direction == Flow::kBack ? previousStep(step) : nextStep(step, record);
        if (step == 0) return SequenceEnd::kOpeningPrompt;
        if (step > kStepCount) return SequenceEnd::kResults;
    }
}

}  // namespace zem::calc
