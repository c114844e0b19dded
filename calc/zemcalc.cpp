// ZEMCALC: the analysis program from its start: the console prepared, the banner, the status
// line with its clock and the opening screen; then the main flow until the user leaves.
#include "calc/zemcalc.h"

#include "calc/analysis_record.h"
#include "calc/error_handler.h"
#include "calc/main_flow.h"
#include "calc/xitprgm.h"
#include "calc/zeminstr.h"
#include "console/entry_patterns.h"
#include "console/keyboard_ops.h"
#include "console/program_run.h"
#include "console/screen_library.h"
#include "console/shared_ops.h"
#include "console/text_output.h"
#include "console/tones.h"
#include "console/twink0.h"

namespace zem::calc {
namespace {

constexpr double kBannerSeconds = 3;

void startUp(AnalysisRecord& record) {
    using namespace console;
    // A fresh 80 x 25 colour screen, with the red flash of the original start.
    resetScrollingRegion();
    setColours(kLightGrey, kBlack);
    clearWholeScreen();
    setColours(kLightGreen, kRed);
    clearWholeScreen();
    setColours(kLightGrey, kBlack);

    showBanner("ZEM ANALYSIS");
    pauseSeconds(kBannerSeconds);
    stopTwinkle();

    setNormalColours();
    clearWholeScreen();
    setScrollingRegion(kWorkAreaTop, kWorkAreaBottom);
    clearTextArea();

    record.analysisDate.clear();
    showStatusLine(true);

    playBlip();
    clearTextArea();
    setColours(kWhite, kBlue);
    showScreen("opening");
    pressAnyKey();
    setNormalColours();
}

}  // namespace

console::ProgramOutcome runZemcalc() {
    AnalysisRecord record;
    return runZemcalc(record);
}

console::ProgramOutcome runZemcalc(AnalysisRecord& record) {
    return console::runProgram([&record] {
        console::setEntryHooks(
            {.showHelpTopic = [](std::string_view topic) { showHelpTopic(topic); },
             .exitProgram = exitProgram});
        startUp(record);
        armErrorHandler();
        runMainFlow(record);
    });
}

}  // namespace zem::calc
