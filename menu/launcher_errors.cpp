// The launcher's messages stand on row 22, without a warble, and its key prompt keeps the keys
// typed ahead; the program-error notice is printed as plain lines at the cursor.
#include "menu/launcher_errors.h"

#include <new>
#include <string_view>

#include "console/keyboard_ops.h"
#include "console/program_end.h"
#include "console/text_output.h"
#include "menu/launcher_screens.h"

namespace zem::menu {
namespace {

using namespace console;

constexpr int kMessageRow = 22;

// The launcher shows the message of an error the user can cure on row 22; only the disk-full
// message stands further right.
constexpr int diskMessageColumn(int number) {
    return number == kErrorDiskFull ? 8 : 5;
}

void line(std::string_view text) {
    print(text);
    endLine();
}

[[noreturn]] void endWithProgramError(const std::string& report) {
    line("");
    line("      [[[[[[ PROGRAM ERROR ]]]]]]");
    line("");
    line("An error not anticipated by the programmers");
    line("has occured.  Please notify Quorvane.");
    launcherPressAnyKey();
    showLauncherStatusLine(false);
    endProgram(kUnhandledErrorStatus, report);
}

void handle(int number, const std::string& report) {
    if (const std::string_view message = diskErrorMessage(number); !message.empty()) {
        setColours(kYellow, kBlack);
        printAt(kMessageRow, diskMessageColumn(number), message);
        setColours(kLightCyan, kBlack);
        launcherPressAnyKey();
        return;
    }
    if (number == kErrorDeviceFault || number == kErrorOutOfPaper) {
        showPrinterNotice(number == kErrorOutOfPaper);
        return;
    }
    endWithProgramError(report);
}

}  // namespace

LauncherError::LauncherError(int number)
    : std::runtime_error(launcherErrorReport(number)), number_(number) {}

void raiseLauncherError(int number) {
    throw LauncherError(number);
}

std::string launcherErrorReport(int number) {
    return errorReport(number);
}

void launcherErrorHandler(int number) {
    handle(number, launcherErrorReport(number));
}

void runTrapped(const std::function<void()>& operation) {
    for (;;) {
        try {
            operation();
            return;
        } catch (const LauncherError& error) {
            handle(error.number(), launcherErrorReport(error.number()));
        } catch (const std::bad_alloc&) {
            handle(kErrorOutOfMemory, launcherErrorReport(kErrorOutOfMemory));
        } catch (const std::exception& error) {
            handle(kErrorInternal, launcherErrorReport(kErrorInternal) + " (" + error.what() + ")");
        }
    }
}

}  // namespace zem::menu
