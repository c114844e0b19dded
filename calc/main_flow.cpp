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
    steps[1] = [](R& r, bool& g) {
        askBusinessRun(r.companyName, r.companyStreet, r.companyCity, r.companyStateZip,
                       r.clientName, r.clientStreet, r.clientCity, r.clientStateZip, g);
    };
    steps[2] = [](R& r, bool& g) { enterAnalysisDate(r.analysisDate, g); };
    steps[3] = [](R& r, bool& g) {
        chooseAnalysisType(r.analysisType, g);
        console::showKeyLegend();
    };
    steps[4] = [](R& r, bool& g) { enterPersonCount(r.personCount, g); };
    steps[5] = [](R& r, bool& g) { enterEquipmentCount(r.equipmentCount, g); };
    steps[6] = [](R& r, bool& g) { enterLightCount(r.lightCount, g); };
    steps[7] = [](R& r, bool& g) { winterOutsideScreen(r.winterOutsideTemp, g); };
    steps[8] = [](R& r, bool& g) { winterInsideScreen(r.winterInsideTemp, g); };
    steps[9] = [](R& r, bool& g) { summerOutsideScreen(r.summerOutsideTemp, g); };
    steps[10] = [](R& r, bool& g) { summerInsideScreen(r.summerInsideTemp, g); };
    steps[11] = [](R& r, bool& g) { perimeterScreen(r.perimeter, g); };
    steps[12] = [](R& r, bool& g) { wallHeightScreen(r.wallHeight, g); };
    steps[13] = [](R& r, bool& g) { wallConstructionScreen(r.wallFactor, r.wallText, g); };
    steps[14] = [](R& r, bool& g) { enterDoorCount(r.doorCount, g); };
    steps[15] = [](R& r, bool& g) {
        chooseDoorType(r.doorType, r.doorText, r.doorHeatFactor, r.doorCoolFactor, g);
    };
    steps[16] = [](R& r, bool& g) { enterWindowCounts(r, g); };
    steps[17] = [](R& r, bool& g) { chooseWindowType(r, g); };
    steps[18] = [](R& r, bool& g) { floorSpaceScreen(r.floorSpace, g); };
    steps[19] = [](R& r, bool& g) { floorTypeScreen(r.floorType, g); };
    steps[20] = [](R& r, bool& g) {
        floorConstructionScreen(r.floorType, r.floorHeatFactor, r.floorCoolFactor, g);
    };
    steps[21] = [](R& r, bool& g) { ceilingTypeScreen(r.ceilingType, g); };
    steps[22] = [](R& r, bool& g) {
        ceilingInsulationScreen(r.ceilingType, r.ceilingHeatFactor, r.ceilingCoolFactor,
                                r.ceilingInsulationText, g);
    };
    steps[kReviewStep] = [](R& r, bool& g) {
        calculateLoads(r);
        viewEditMenu(r, g);
    };
    return steps;
}

namespace {

// An analysis from the given step on; true when it ended with a fresh start ("Same client?"
// N), false when Esc led back to the opening prompt with the values kept.
bool runAnalysis(AnalysisRecord& record, const SequenceSteps& steps, int firstStep) {
    bool goBack = false;
    for (;;) {
        if (runInputSequence(record, goBack, firstStep, steps) == SequenceEnd::kOpeningPrompt) {
            return false;
        }
        if (runResultsStage(record) == ResultsOutcome::kNewAnalysis) return true;
        goBack = false;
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
    bool goBack = false;
    runStep([&] { enterAnalysisDate(record.analysisDate, goBack); });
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
