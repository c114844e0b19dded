// The error handler: which numbers a user can cure, the messages for them, the program-error
// screen for the rest, and the wrapper that runs a main-flow step again after a cured error.
#include "calc/error_handler.h"

#include <algorithm>
#include <array>
#include <new>
#include <string_view>

#include "console/keyboard_ops.h"
#include "console/shared_ops.h"
#include "console/text_output.h"
#include "console/tones.h"
#include "console/twink0.h"

namespace zem::calc {
namespace {

struct Described {
    int number;
    std::string_view words;
};

constexpr std::array kDescriptions = {
    Described{5, "illegal function call"},
    Described{6, "overflow"},
    Described{kErrorOutOfMemory, "out of memory"},
    Described{9, "subscript out of range"},
    Described{11, "division by zero"},
    Described{13, "type mismatch"},
    Described{14, "out of string space"},
    Described{24, "device timeout"},
    Described{kErrorDeviceFault, "device fault"},
    Described{kErrorOutOfPaper, "out of paper"},
    Described{kErrorInternal, "internal error"},
    Described{52, "bad file name or number"},
    Described{kErrorFileNotFound, "file not found"},
    Described{54, "bad file mode"},
    Described{55, "file already open"},
    Described{57, "device I/O error"},
    Described{58, "file already exists"},
    Described{kErrorDiskFull, "disk full"},
    Described{kErrorInputPastEnd, "input past end of file"},
    Described{63, "bad record number"},
    Described{kErrorBadFileName, "bad file name"},
    Described{67, "too many files"},
    Described{68, "device unavailable"},
    Described{kErrorPermissionDenied, "permission denied"},
    Described{kErrorDiskNotReady, "disk not ready"},
    Described{kErrorDiskMedia, "disk media error"},
    Described{75, "path/file access error"},
    Described{76, "path not found"},
};

// The errors a user can cure at the machine: the message and where it goes, yellow on black.
struct DiskMessage {
    int number;
    int row;
    int col;
    std::string_view text;
};

constexpr std::array kDiskMessages = {
    DiskMessage{kErrorFileNotFound, 23, 5,
                " <<<< FILE NOT FOUND >>>> Check for proper file name and reenter name! "},
    DiskMessage{kErrorBadFileName, 23, 10,
                " <<<< BAD FILE NAME >>>> Check file name and reenter name. "},
    DiskMessage{kErrorDiskFull, 23, 8,
                " <<<< DISK FULL >>>> Replace diskette and reenter name to save. "},
    DiskMessage{kErrorDiskMedia, 23, 5,
                " <<<< DISK MEDIA ERROR >>>> Replace diskette and reenter name to save. "},
    DiskMessage{kErrorDiskNotReady, 23, 5,
                " <<<< DISK NOT READY >>>> Close drive door and reenter name to save. "},
};
static_assert(std::all_of(kDiskMessages.begin(), kDiskMessages.end(), [](const DiskMessage& m) {
    return m.col + static_cast<int>(m.text.size()) - 1 <= 80;
}));

// The handler's own variables: whether it is in force and the last error it saw.
struct HandlerState {
    bool armed = false;
    int lastError = 0;
};

HandlerState& handlerState() {
    static HandlerState state;
    return state;
}

const DiskMessage* diskMessageFor(int number) {
    const auto* found = std::find_if(kDiskMessages.begin(), kDiskMessages.end(),
                                     [number](const DiskMessage& m) { return m.number == number; });
    return found == kDiskMessages.end() ? nullptr : &*found;
}

void showDiskMessage(const DiskMessage& message) {
    using namespace console;
    setColours(kYellow, kBlack);
    printAt(message.row, message.col, message.text);
    playWarble();
    setColours(kLightCyan, kBlack);
    pressAnyKey();
}

// At the cursor in the current colours, one item a line.
void showPrinterNotice(bool outOfPaper) {
    using namespace console;
    const auto line = [](std::string_view text) {
        print(text);
        endLine();
    };
    line("");
    line("      [[[[[[ PRINTER ERROR ]]]]]]");
    line("");
    if (outOfPaper) {
        line("    Check printer paper, paper is out!");
        line("");
    }
    line("Check to see that printer is on and on-line");
    line("");
    line("    Press any key when ready to procede!");
    (void)waitKey();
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
    if (const DiskMessage* message = diskMessageFor(caught.number)) {
        showDiskMessage(*message);
        return;
    }
    if (caught.number == kErrorDeviceFault || caught.number == kErrorOutOfPaper) {
        showPrinterNotice(caught.number == kErrorOutOfPaper);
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

std::string errorDescription(int number) {
    const auto* found = std::find_if(kDescriptions.begin(), kDescriptions.end(),
                                     [number](const Described& d) { return d.number == number; });
    return found == kDescriptions.end() ? "unknown error" : std::string(found->words);
}

std::string errorReport(int number) {
    return "program error " + std::to_string(number) + ": " + errorDescription(number);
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
