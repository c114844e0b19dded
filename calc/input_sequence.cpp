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

SequenceEnd runInputSequence(AnalysisRecord& record, bool& goBack, int firstStep,
                             const SequenceSteps& steps) {
    int step = firstStep;
    for (;;) {
        runStep([&] { steps.at(step)(record, goBack); });
        step = goBack ? previousStep(step) : nextStep(step, record);
        if (step == 0) return SequenceEnd::kOpeningPrompt;
        if (step > kStepCount) return SequenceEnd::kResults;
    }
}

}  // namespace zem::calc
