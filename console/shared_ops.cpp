// The shared screen pieces: fixed texts at fixed places in fixed colours.
#include "console/shared_ops.h"

#include "console/keyboard_ops.h"
#include "console/screen_library.h"
#include "console/text_output.h"
#include "console/tones.h"

namespace zem::console {
namespace {

constexpr std::string_view kHelpLegend = "  F1 for HELP  ";
constexpr std::string_view kViewEditNote = " Errors can be corrected at the View/Edit Section ";

constexpr std::string_view kDedicationHeading = "For everyone who works out in the weather";
constexpr std::string_view kDedicationLines[] = {
    "\"Size the furnace for the coldest night,",
    "the cooling for the hottest afternoon,",
    "and the ducts so the house never notices.\"",
};

// This leaves blinking green current, and both callers set their own colours straight after it.
void showHelpLegend() {
    setColours(kGreen + kBlinking, kBlack);
    printAt(23, 32, kHelpLegend);
}

}  // namespace

void setNormalColours() {
    setColours(kLightGrey, kBlack);
}

void showTitleBar() {
    printAt(1, 23, " ZEM ANALYSIS", true);
    printAt(2, 30, kTitleNotice, true);
}

void openScreen() {
    clearTextArea();
    showTitleBar();
    playBlip();
}

// This does the same as openScreen but sounds the warble, and it opens both warning screens below.
void openWarningScreen() {
    clearTextArea();
    showTitleBar();
    playWarble();
}

// The type-ahead is flushed first, so a key pressed before the prompt appeared cannot skip it. The
// key that is read is thrown away.
void pressAnyKey() {
    flushTypeAhead();
    locate(24, 26);
    showCursor(false);
    print(" Press any key to continue... ");
    (void)waitKey();
}

void promptSelection() {
    locate(24, 29);
    showCursor(false);
    print(" Make your selection.... ");
}

void promptCorrection() {
    printAt(23, 6, "Check the above data for errors, enter the desired item to correct,", true);
    printAt(24, 25, "or press [ENTER] to continue.");
    setNormalColours();
}

void showKeyLegend() {
    printAt(24, 1, "[ESC] to PREV");
    printAt(24, 68, "[F10] to QUIT");
}

// Unlike showNumberLegend, this does not go back to the normal colours, so whatever is printed
// next is brown.
void showChoiceLegend() {
    showHelpLegend();
    setColours(kBrown, kBlack);
    printAt(19, 16, kViewEditNote, true);
}

void showNumberLegend() {
    showHelpLegend();
    setColours(kMagenta, kBlack);
    printAt(19, 15, kViewEditNote, true);
    setNormalColours();
    printAt(24, 20, " Enter the desired <<NUMERICAL>> amount ");
}

// showScreen reopens zemscrns.slb and reprints the title line over the drawn screen. The normal
// colours are set afterwards for the caller's text.
void warnNotNegative() {
    openWarningScreen();
    showScreen("lesszero");
    setNormalColours();
}

void warnNotZero() {
    openWarningScreen();
    showScreen("nonzero");
    setNormalColours();
}

// The quoted lines go on every other row from row 12, so the three lines land on rows 12, 14 and
// 16 at column 17.
void showDedication() {
    openScreen();
    printAt(5, 18, kDedicationHeading, true);
    int row = 12;
    for (std::string_view line : kDedicationLines) {
        printAt(row, 17, line, true);
        row += 2;
    }
    pressAnyKey();
}

}  // namespace zem::console
