// The analysis program's style of the error trap: where its messages stand and its program-error
// screen.
#include "calc/error_handler.h"

#include "console/shared_ops.h"
#include "console/text_output.h"
#include "console/twink0.h"

namespace zem::calc {
namespace {

constexpr int kDiskMessageRow = 23;

constexpr int diskMessageColumn(int number) {
    switch (number) {
        case kErrorBadFileName:
            return 10;
        case kErrorDiskFull:
            return 8;
        default:
            return 5;
    }
}

void showProgramErrorScreen() {
    using namespace console;
    // Rows 1-24 turn red, whatever region the failed step left in force; row 25 stays.
    setScrollingRegion(kWorkAreaTop, kWorkAreaBottom);
    setColours(kDarkGrey, kRed);
    clearTextArea();
    setColours(kRed, kBlack);
    printAt(9, 5, "  <<<<<*****                                               *****>>>>>  ");
    setColours(kCyan + kBlinking, kBlack);
    printAt(9, 19, "[ [ [ [  P R O G R A M   E R R O R  ] ] ] ]");
    setColours(kYellow, kBlack);
    printAt(15, 17, " An error not anticipated by the programmers ");
    printAt(17, 13, " has occured.  Please notify Quorvane. ");
    pressAnyKey();
    showStatusLine(false);
}

constexpr console::ErrorTrapStyle kStyle{.messageRow = kDiskMessageRow,
                                         .messageColumn = diskMessageColumn,
                                         .warbleAfterMessage = true,
                                         .pressKey = console::pressAnyKey,
                                         .showProgramError = showProgramErrorScreen};

}  // namespace

void runStep(const std::function<void()>& step) {
    console::runTrapped(kStyle, step);
}

}  // namespace zem::calc
