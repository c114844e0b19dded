// The main flow: the opening prompt leads to a new analysis; its sequence leads to the View/Edit
// menu and the results; the results lead back to the menu or to a fresh start.
#include "calc/main_flow.h"

#include "calc/analysis_type_date.h"
#include "calc/busloop.h"
#include "calc/calcs.h"
#include "calc/climate_entries.h"
#include "calc/diskuser.h"
#include "calc/doors.h"
#include "calc/dspmenu.h"
#include "calc/envelope_selections.h"
#include "calc/error_handler.h"
#include "calc/internal_loads.h"
#include "calc/opening_prompt.h"
#include "calc/results_stage.h"
#include "calc/windows.h"
#include "console/shared_ops.h"

namespace zem::calc {

SequenceSteps analysisSteps() {
    using R = AnalysisRecord;
    SequenceSteps steps;
    steps[1] = [](R& r) {
        return askBusinessRun(r.companyName, r.companyStreet, r.companyCity, r.companyStateZip,
                              r.clientName, r.clientStreet, r.clientCity, r.clientStateZip);
    };
    steps[2] = [](R& r) { return enterAnalysisDate(r.analysisDate); };
    steps[3] = [](R& r) {
        const console::Flow flow = chooseAnalysisType(r.analysisType);
        console::showKeyLegend();
        return flow;
    };
    steps[4] = [](R& r) { return enterPersonCount(r.personCount); };
    steps[5] = [](R& r) { return enterEquipmentCount(r.equipmentCount); };
    steps[6] = [](R& r) { return enterLightCount(r.lightCount); };
    steps[7] = [](R& r) { return winterOutsideScreen(r.winterOutsideTemp); };
    steps[8] = [](R& r) { return winterInsideScreen(r.winterInsideTemp); };
    steps[9] = [](R& r) { return summerOutsideScreen(r.summerOutsideTemp); };
    steps[10] = [](R& r) { return summerInsideScreen(r.summerInsideTemp); };
    steps[11] = [](R& r) { return perimeterScreen(r.perimeter); };
    steps[12] = [](R& r) { return wallHeightScreen(r.wallHeight); };
    steps[13] = [](R& r) { return wallConstructionScreen(r.wallFactor, r.wallText); };
    steps[14] = [](R& r) { return enterDoorCount(r.doorCount); };
    steps[15] = [](R& r) {
        return chooseDoorType(r.doorType, r.doorText, r.doorHeatFactor, r.doorCoolFactor);
    };
    steps[16] = [](R& r) { return enterWindowCounts(r); };
    steps[17] = [](R& r) { return chooseWindowType(r); };
    steps[18] = [](R& r) { return floorSpaceScreen(r.floorSpace); };
    steps[19] = [](R& r) { return floorTypeScreen(r.floorType); };
    steps[20] = [](R& r) {
        return floorConstructionScreen(r.floorType, r.floorHeatFactor, r.floorCoolFactor);
    };
    steps[21] = [](R& r) { return ceilingTypeScreen(r.ceilingType); };
    steps[22] = [](R& r) {
        return ceilingInsulationScreen(r.ceilingType, r.ceilingHeatFactor, r.ceilingCoolFactor,
                                       r.ceilingInsulationText);
    };
    steps[kReviewStep] = [](R& r) {
        calculateLoads(r);
        return viewEditMenu(r);
    };
    return steps;
}

namespace {

// An analysis from the given step on; true when it ended with a fresh start ("Same client?"
// N), false when Esc led back to the opening prompt with the values kept.
bool runAnalysis(AnalysisRecord& record, const SequenceSteps& steps, int firstStep) {
    for (;;) {
        if (runInputSequence(record, firstStep, steps) == SequenceEnd::kOpeningPrompt) {
            return false;
        }
        if (runResultsStage(record) == ResultsOutcome::kNewAnalysis) return true;
        firstStep = kReviewStep;
    }
}

// A saved analysis: the data-file dialogue, the date screen (the date may be changed; Esc
// goes on too), then the loads, the View/Edit menu and the results. Nothing loaded: back to
// the opening prompt with a fresh start.
bool loadAnalysis(AnalysisRecord& record, const SequenceSteps& steps) {
    armErrorHandler();
    std::string dataFileName;
    runStep([&] { dataFileDialogue('l', dataFileName, record); });
    if (dataFileName.empty()) return true;
    runStep([&] { (void)enterAnalysisDate(record.analysisDate); });
    return runAnalysis(record, steps, kReviewStep);
}

}  // namespace

void runMainFlow(AnalysisRecord& record) {
    const SequenceSteps steps = analysisSteps();
    bool reset = true;
    for (;;) {
        if (reset) openingReset(record);
        switch (runOpeningPrompt(record)) {
            case OpeningChoice::kNewAnalysis:
                reset = runAnalysis(record, steps, kBusinessRunStep);
                break;
            case OpeningChoice::kLoadAnalysis:
                reset = loadAnalysis(record, steps);
                break;
        }
    }
}

}  // namespace zem::calc
