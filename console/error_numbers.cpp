// Error numbers in words, the disk-class messages and the printer notice.
#include "console/error_numbers.h"

#include <algorithm>
#include <array>

#include "console/keyboard_ops.h"
#include "console/text_output.h"

namespace zem::console {
namespace {

// One error number with its words, for errorDescription.
struct Described {
    int number;
    std::string_view words;
};

// Searched linearly, and the first entry with a matching number is used.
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
    Described{kErrorTooManyFiles, "too many files"},
    Described{68, "device unavailable"},
    Described{kErrorPermissionDenied, "permission denied"},
    Described{kErrorDiskNotReady, "disk not ready"},
    Described{kErrorDiskMedia, "disk media error"},
    Described{75, "path/file access error"},
    Described{76, "path not found"},
};

struct DiskMessage {
    int number;
    std::string_view text;
};

// Only these five numbers have a disk message. Every other number gets an empty view from
// diskErrorMessage.
constexpr std::array kDiskMessages = {
    DiskMessage{kErrorFileNotFound,
                " <<<< FILE NOT FOUND >>>> Check for proper file name and reenter name! "},
    DiskMessage{kErrorBadFileName, " <<<< BAD FILE NAME >>>> Check file name and reenter name. "},
    DiskMessage{kErrorDiskFull, " <<<< DISK FULL >>>> Replace diskette and reenter name to save. "},
    DiskMessage{kErrorDiskMedia,
                " <<<< DISK MEDIA ERROR >>>> Replace diskette and reenter name to save. "},
    DiskMessage{kErrorDiskNotReady,
                " <<<< DISK NOT READY >>>> Close drive door and reenter name to save. "},
};

// Prints the text and ends the line. An empty text gives a blank line.
void line(std::string_view text) {
    print(text);
    endLine();
}

}  // namespace

std::string errorDescription(int number) {
    const auto* found = std::find_if(kDescriptions.begin(), kDescriptions.end(),
                                     [number](const Described& d) { return d.number == number; });
    // A number not in the table gives "unknown error". errorReport builds on this, so
    // errorReport(11) returns "program error 11: division by zero".
    return found == kDescriptions.end() ? "unknown error" : std::string(found->words);
}

std::string errorReport(int number) {
    return "program error " + std::to_string(number) + ": " + errorDescription(number);
}

std::string_view diskErrorMessage(int number) {
    const auto* found = std::find_if(kDiskMessages.begin(), kDiskMessages.end(),
                                     [number](const DiskMessage& m) { return m.number == number; });
    // An empty view marks a number that is not disk-class, so callers can test empty() to choose
    // between the disk message and another report.
    return found == kDiskMessages.end() ? std::string_view() : found->text;
}

void showPrinterNotice(bool outOfPaper) {
    line("");
    line("      [[[[[[ PRINTER ERROR ]]]]]]");
    line("");
    // The paper line and its blank line are printed only for out-of-paper. The on-line check and
    // the prompt follow in both cases, and the key that ends the wait is discarded.
    if (outOfPaper) {
        line("    Check printer paper, paper is out!");
        line("");
    }
    line("Check to see that printer is on and on-line");
    line("");
    line("    Press any key when ready to procede!");
    (void)waitKey();
}

}  // namespace zem::console
