// The error handler: which numbers a user can cure, the messages for them, the program-error
// screen for the rest, and the wrapper that runs a main-flow step again after a cured error.
#include "calc/error_handler.h"

#include <new>
#include <string_view>

#include "console/keyboard_ops.h"
#include "console/shared_ops.h"
#include "console/text_output.h"
#include "console/tones.h"
#include "console/twink0.h"

namespace zem::calc {
namespace {

// Where the message of an error the user can cure goes: row 23, in yellow on black.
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

// The handler's own variables: whether it is in force and the last error it saw.
struct HandlerState {
    bool armed = false;
    int lastError = 0;
};

HandlerState& handlerState() {
    static HandlerState state;
    return state;
}

void showDiskMessage(int number, std::string_view text) {
    using namespace console;
    setColours(kYellow, kBlack);
    printAt(kDiskMessageRow, diskMessageColumn(number), text);
    playWarble();
    setColours(kLightCyan, kBlack);
    pressAnyKey();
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

// The error's unhandled course: the handler is withdrawn and the program ends with a report
// that names the error, shown once the screen is given back.
[[noreturn]] void endUnhandled(const std::string& report) {
    handlerState().armed = false;
    console::endProgram(kUnhandledErrorStatus, report);
}

// What a step's error means to the handler: its number and the closing report.
struct Caught {
    int number;
    std::string report;
};

Caught describe(const std::exception& error) {
    if (const auto* numbered = dynamic_cast<const ZemError*>(&error)) {
        return {numbered->number(), errorReport(numbered->number())};
    }
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) {
        return {kErrorOutOfMemory, errorReport(kErrorOutOfMemory)};
    }
    return {kErrorInternal, errorReport(kErrorInternal) + " (" + error.what() + ")"};
}

// Shows what the error needs. Returns only when the step is to run again.
void handle(const Caught& caught) {
    HandlerState& state = handlerState();
    if (!state.armed) endUnhandled(caught.report);
    state.lastError = caught.number;
    if (const std::string_view message = console::diskErrorMessage(caught.number);
        !message.empty()) {
        showDiskMessage(caught.number, message);
        return;
    }
    if (caught.number == kErrorDeviceFault || caught.number == kErrorOutOfPaper) {
        console::showPrinterNotice(caught.number == kErrorOutOfPaper);
        return;
    }
    showProgramErrorScreen();
    endUnhandled(caught.report);
}

}  // namespace

ZemError::ZemError(int number) : std::runtime_error(errorReport(number)), number_(number) {}

void raiseError(int number) {
    throw ZemError(number);
}

void armErrorHandler() {
    handlerState().armed = true;
}

void disarmErrorHandler() {
    handlerState() = HandlerState{};
}

bool errorHandlerArmed() {
    return handlerState().armed;
}

int lastErrorNumber() {
    return handlerState().lastError;
}

void runStep(const std::function<void()>& step) {
    for (;;) {
        Caught caught;
        try {
            step();
            return;
        } catch (const std::exception& error) {
            caught = describe(error);
        }
        // Handled outside the catch, so that the step runs again with nothing in flight.
        handle(caught);
    }
}

console::ProgramOutcome unhandledOutcome(const std::exception& error) {
    handlerState().armed = false;
    return {kUnhandledErrorStatus, describe(error).report};
}

}  // namespace zem::calc
