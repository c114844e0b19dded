// The launcher's messages stand on row 22, without a warble, and its key prompt keeps the keys
// typed ahead; the program-error notice is printed as plain lines at the cursor.
#include "menu/launcher_errors.h"

#include <algorithm>
#include <array>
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

struct DiskMessage {
    int number;
    int col;
    std::string_view text;
};

constexpr std::array kDiskMessages = {
    DiskMessage{kErrorFileNotFound, 5,
                " <<<< FILE NOT FOUND >>>> Check for proper file name and reenter name! "},
    DiskMessage{kErrorBadFileName, 5,
                " <<<< BAD FILE NAME >>>> Check file name and reenter name. "},
    DiskMessage{kErrorDiskFull, 8,
                " <<<< DISK FULL >>>> Replace diskette and reenter name to save. "},
    DiskMessage{kErrorDiskMedia, 5,
                " <<<< DISK MEDIA ERROR >>>> Replace diskette and reenter name to save. "},
    DiskMessage{kErrorDiskNotReady, 5,
                " <<<< DISK NOT READY >>>> Close drive door and reenter name to save. "},
};
static_assert(std::all_of(kDiskMessages.begin(), kDiskMessages.end(), [](const DiskMessage& m) {
    return m.col + static_cast<int>(m.text.size()) - 1 <= 80;
}));

struct Described {
    int number;
    std::string_view words;
};

constexpr std::array kDescriptions = {
    Described{kErrorOutOfMemory, "out of memory"},
    Described{kErrorDeviceFault, "device fault"},
    Described{kErrorOutOfPaper, "out of paper"},
    Described{kErrorInternal, "internal error"},
    Described{kErrorFileNotFound, "file not found"},
    Described{kErrorDiskFull, "disk full"},
    Described{kErrorBadFileName, "bad file name"},
    Described{kErrorPermissionDenied, "permission denied"},
    Described{kErrorDiskNotReady, "disk not ready"},
    Described{kErrorDiskMedia, "disk media error"},
};

void line(std::string_view text) {
    print(text);
    endLine();
}

void showPrinterNotice(bool outOfPaper) {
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
    const auto* message =
        std::find_if(kDiskMessages.begin(), kDiskMessages.end(),
                     [number](const DiskMessage& m) { return m.number == number; });
    if (message != kDiskMessages.end()) {
        setColours(kYellow, kBlack);
        printAt(kMessageRow, message->col, message->text);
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
    const auto* found = std::find_if(kDescriptions.begin(), kDescriptions.end(),
                                     [number](const Described& d) { return d.number == number; });
    const std::string_view words =
        found == kDescriptions.end() ? std::string_view("unknown error") : found->words;
    return "program error " + std::to_string(number) + ": " + std::string(words);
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
