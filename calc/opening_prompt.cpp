// The opening prompt: a shaded frame with the question, the (I/N/Q) box, the title bar and the
// key legends, then one key.
#include "calc/opening_prompt.h"

#include <string>

#include "calc/error_handler.h"
#include "calc/xitprgm.h"
#include "calc/zeminstr.h"
#include "console/host/keys.h"
#include "console/keyboard_ops.h"
#include "console/shared_ops.h"
#include "console/text_output.h"
#include "console/tones.h"

namespace zem::calc {
namespace {

using host::Key;
namespace keys = host::keys;

constexpr char kLightShade = static_cast<char>(176);
constexpr int kFrameColumn = 14;
constexpr int kFrameInnerWidth = 51;  // blanks between the shaded sides

}  // namespace

void drawOpeningPrompt() {
    using namespace console;
    setNormalColours();
    clearTextArea();
    playBlip();

    setColours(kBlack, kCyan);
    const std::string shadedRow = " " + std::string(kFrameInnerWidth + 2, kLightShade) + " ";
    const std::string sideRow =
        std::string(" ") + kLightShade + std::string(kFrameInnerWidth, ' ') + kLightShade + " ";
    printAt(10, kFrameColumn, shadedRow);
    printAt(11, kFrameColumn, sideRow);
    printAt(12, kFrameColumn, shadedRow);
    printAt(14, 33, cp437(" ╔═════════╗ "));
    printAt(15, 33, cp437(" ║ (I/N/Q) ║ "));
    printAt(16, 33, cp437(" ╚═════════╝ "));

    setColours(kWhite, kRed);
    printAt(11, 18, " DO YOU WANT INSTRUCTIONS, NEW RUN OR QUIT? ");

    capsLockOn();
    setNormalColours();
    showTitleBar();
    promptSelection();
    showKeyLegend();
}

OpeningChoice runOpeningPrompt(AnalysisRecord& record) {
    using namespace console;
    drawOpeningPrompt();
    for (;;) {
        const Key key = waitKey();
        if (key == host::charKey('N')) return OpeningChoice::kNewAnalysis;
        if (key == host::charKey('L')) return OpeningChoice::kLoadAnalysis;
        if (key == host::charKey('Q') || key == keys::kEscape || key == keys::kF10) {
            capsLockOff();
            runStep(exitProgram);
            // The user stayed: the prompt again, nothing reset.
            setNormalColours();
            clearTextArea();
            setColours(kLightGrey, kBlue);
            showTitleBar();
            drawOpeningPrompt();
        } else if (key == host::charKey('I')) {
            // R and Esc alike lead back to a freshly reset prompt.
            runStep([] { (void)showHelpContents(); });
            openingReset(record);
            drawOpeningPrompt();
        } else if (key == keys::kCtrlP) {
            showDedication();
            openingReset(record);
            drawOpeningPrompt();
        }
    }
}

}  // namespace zem::calc
