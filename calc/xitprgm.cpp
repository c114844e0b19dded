// The exit routine: two yes/no questions on library screens over a red work area, answered with
// capital Y or N only, then the farewell line and the hand-off.
#include "calc/xitprgm.h"

#include <string>

#include "calc/error_handler.h"
#include "console/host/host.h"
#include "console/host/keys.h"
#include "console/keyboard_ops.h"
#include "console/program_end.h"
#include "console/screen_library.h"
#include "console/shared_ops.h"
#include "console/text_output.h"
#include "console/tones.h"
#include "console/twink0.h"

namespace zem::calc {
namespace {

constexpr double kFarewellSeconds = 3;
constexpr int kFarewellRow = 12;

// Shows the question's library screen over a red work area and waits for capital Y or N;
// true for Y. Every other key, lower-case letters included, is ignored.
bool askYesOrNo(std::string_view screenName) {
    using namespace console;
    setColours(kDarkGrey, kRed);
    clearTextArea();
    showScreen(screenName);
    playWarble();
    capsLockOn();
    for (;;) {
        const host::Key key = waitKey();
        if (key == host::charKey('Y')) return true;
        if (key == host::charKey('N')) return false;
    }
}

// The farewell line on a blue work area, left for three seconds; then the clock is stopped and
// the console put back to normal.
void sayFarewell(int col, std::string_view text) {
    using namespace console;
    setColours(kLightGrey, kBlue);
    clearTextArea();
    playBlip();
    setColours(kWhite + kBlinking, kBlue);
    printAt(kFarewellRow, col, text);
    pauseSeconds(kFarewellSeconds);
    showStatusLine(false);
    capsLockOff();
    setNormalColours();
}

[[noreturn]] void startLauncher() {
    sayFarewell(23, " MAIN MENU PROGRAM NOW BOOTING!! ");
    raiseError(host::current().startProgram(std::string(kLauncherFileName)));
}

[[noreturn]] void returnToDos() {
    using namespace console;
    sayFarewell(28, " DOS SYSTEM NOW BOOTING!! ");
    resetScrollingRegion();
    clearWholeScreen();
    endProgram(0);
}

}  // namespace

void exitProgram() {
    if (!askYesOrNo("exitzem")) {
        console::capsLockOff();
        return;
    }
    if (askYesOrNo("utilsyesorno")) startLauncher();
    returnToDos();
}

}  // namespace zem::calc
