// The error trap: what an error means (its number and the closing report), the message or
// notice it needs, and the loop that runs the operation again after a cured error.
#include "console/error_trap.h"

#include <new>
#include <string>
#include <string_view>

#include "console/session.h"
#include "console/text_output.h"
#include "console/tones.h"
#include "console/twink0.h"

namespace zem::console {
namespace {

// The error's unhandled course: the handler is withdrawn and the program ends with a report
// that names the error, shown once the screen is given back.
[[noreturn]] void endUnhandled(const std::string& report) {
    session().errorHandler.armed = false;
    endProgram(kUnhandledErrorStatus, report);
}

// What an error means to the handler: its number and the closing report.
struct Caught {
    int number = 0;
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

void showDiskMessage(const ErrorTrapStyle& style, int number, std::string_view text) {
    setColours(kYellow, kBlack);
    printAt(style.messageRow, style.messageColumn(number), text);
    if (style.warbleAfterMessage) playWarble();
    setColours(kLightCyan, kBlack);
    style.pressKey();
}

// Shows what the error needs. Returns only when the operation is to run again.
void handle(const ErrorTrapStyle& style, const Caught& caught) {
    ErrorHandlerState& state = session().errorHandler;
    if (!state.armed) endUnhandled(caught.report);
    state.lastError = caught.number;
    if (const std::string_view message = diskErrorMessage(caught.number); !message.empty()) {
        showDiskMessage(style, caught.number, message);
        return;
    }
    if (caught.number == kErrorDeviceFault || caught.number == kErrorOutOfPaper) {
        showPrinterNotice(caught.number == kErrorOutOfPaper);
        return;
    }
    style.showProgramError();
    endUnhandled(caught.report);
}

}  // namespace

ZemError::ZemError(int number) : std::runtime_error(errorReport(number)), number_(number) {}

void raiseError(int number) {
    throw ZemError(number);
}

void armErrorHandler() {
    session().errorHandler.armed = true;
}

bool errorHandlerArmed() {
    return session().errorHandler.armed;
}

int lastErrorNumber() {
    return session().errorHandler.lastError;
}

void runTrapped(const ErrorTrapStyle& style, const std::function<void()>& operation) {
    for (;;) {
        Caught caught;
        try {
            operation();
            return;
        } catch (const std::exception& error) {
            caught = describe(error);
        }
        // Handled outside the catch, so that the operation runs again with nothing in flight.
        handle(style, caught);
    }
}

ProgramOutcome unhandledOutcome(const std::exception& error) {
    session().errorHandler.armed = false;
    stopTwinkle();
    statusClockOff();
    return {kUnhandledErrorStatus, describe(error).report};
}

}  // namespace zem::console
