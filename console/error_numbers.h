// The error numbers of the file and device layer that both programs' error handlers know, their
// descriptions in words, the messages of the errors a user can cure at the machine, and the
// printer notice.
#pragma once

#include <string>
#include <string_view>

#include "console/host/dos_errors.h"

namespace zem {

// The numbers of the program's own errors; those of the disk are in dos_errors.h.
inline constexpr int kErrorOutOfMemory = 7;
inline constexpr int kErrorDeviceFault = 25;
inline constexpr int kErrorOutOfPaper = 27;
inline constexpr int kErrorInternal = 51;
inline constexpr int kErrorInputPastEnd = 62;

// Exit status of a program ended by an error it could not handle.
inline constexpr int kUnhandledErrorStatus = 1;

}  // namespace zem

namespace zem::console {

// The error's description in words, e.g. "input past end of file"; "unknown error" for a
// number without one.
[[nodiscard]] std::string errorDescription(int number);
// The closing report of an unhandled error, e.g. "program error 62: input past end of file".
[[nodiscard]] std::string errorReport(int number);

// The message of a file or disk error that the user can cure (wrong name, full or missing
// diskette), or nothing for any other number.
[[nodiscard]] std::string_view diskErrorMessage(int number);

// The printer notice at the cursor in the current colours, one item a line (with the paper line
// when the paper is out); then one key is read and not shown.
void showPrinterNotice(bool outOfPaper);

}  // namespace zem::console
