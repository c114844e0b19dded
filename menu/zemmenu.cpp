// ZEMMENU: the start-up screens (title picture, banner, credits, disclaimer), the main-menu loop
// and its three ways on: boot the analysis program, duplicate the install set, exit.
#include "menu/zemmenu.h"

#include <exception>
#include <string>

#include "console/host/host.h"
#include "console/keyboard_ops.h"
#include "console/program_run.h"
#include "console/text_output.h"
#include "console/twink0.h"
#include "menu/duplicate.h"
#include "menu/launcher_errors.h"
#include "menu/launcher_screens.h"
#include "menu/pixdispl.h"

namespace zem::menu {
namespace {

using namespace console;
using host::charKey;

constexpr double kBannerSeconds = 5;
constexpr double kLoadingPauseSeconds = 1;
constexpr double kExitPauseSeconds = 3;

void startUp(FileServices& files) {
    resetScrollingRegion();
    setColours(kLightGrey, kBlack);
    clearWholeScreen();
    showTitlePicture(files);

    setColours(kLightGreen, kRed);
    clearWholeScreen();
    showBanner(kBannerTitle);
    pauseSeconds(kBannerSeconds);
    stopTwinkle();

    setColours(kLightGrey, kDarkGrey);
    setScrollingRegion(kWorkAreaTop, kWorkAreaBottom);
    clearTextArea();
    showLauncherStatusLine(true);
    showCredits();

    showDisclaimer();
    setColours(kLightGrey, kDarkGrey);
    showLauncherHeader();
    launcherPressAnyKey();
}

// The analysis program takes the launcher's place; a failure is raised for the error trap,
// which tries the hand-over again after a key.
[[noreturn]] void boot() {
    showLauncherStatusLine(false);
    setColours(kWhite, kBlue);
    clearWholeScreen();
    warbleBeep();
    setColours(kWhite + kBlinking, kBlue);
    pauseSeconds(kLoadingPauseSeconds);
    printAt(12, 26, "  ZEM PROGRAM NOW LOADING!  ");
    setColours(kLightGrey, kBlack);
    runTrapped([] {
        raiseError(host::current().startProgram(std::string(kAnalysisProgramFileName)));
    });
    // The trap returns only after a hand-over that did not fail, which never comes back.
    std::terminate();
}

[[noreturn]] void exitToDos() {
    setColours(kWhite, kBlue);
    clearTextArea();
    showLauncherHeader();
    warbleBeep();
    setColours(kWhite + kBlinking, kBlue);
    printAt(12, 25, " PROGRAM NOW EXITING TO DOS!! ");
    pauseSeconds(kExitPauseSeconds);
    showLauncherStatusLine(false);
    setColours(kLightGrey, kBlack);
    resetScrollingRegion();
    clearWholeScreen();
    endProgram(0);
}

// One pass: the menu is drawn, then keys are read until one of the menu's keys comes.
void menuPass(FileServices& files) {
    showMainMenu();
    twoToneBeep();
    for (;;) {
        const host::Key key = waitKey();
        if (key == charKey('b') || key == charKey('B')) boot();
        if (key == charKey('e') || key == charKey('E')) exitToDos();
        if (key == charKey('d') || key == charKey('D')) {
            duplicateProgram(files);
            return;
        }
        if (key == host::keys::kCtrlP) {
            showLauncherDedication();
            return;
        }
    }
}

}  // namespace

console::ProgramOutcome runLauncher() {
    FileServices files(host::current().files());
    return runLauncher(files);
}

console::ProgramOutcome runLauncher(FileServices& files) {
    // An error before the trap is armed takes its unhandled course.
    return runProgram([&files] {
        startUp(files);
        armErrorHandler();
        for (;;) runTrapped([&] { menuPass(files); });
    });
}

}  // namespace zem::menu
