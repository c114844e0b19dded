// ZEMCALC: the main flow of the analysis program: start-up (banner, status line, opening
// screen) and the opening prompt.
#include "calc/zemcalc.h"

#include "calc/analysis_record.h"
#include "calc/opening_prompt.h"
#include "console/keyboard_ops.h"
#include "console/program_end.h"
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
    // A fresh 80 x 25 colour screen; the red flash of the original start is kept.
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
    try {
        startUp(record);
        openingReset(record);
        runOpeningPrompt(record);
        return {};
    } catch (const console::ProgramEnded& ended) {
        return {ended.status(), ended.report()};
    }
}

}  // namespace zem::calc
