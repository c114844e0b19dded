// The launcher's error trap: a failed operation with a file or disk error shows its message on
// row 22 and is tried again after a key; a printer error shows its notice; anything else ends
// the launcher with a plain program-error notice and a closing report.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "console/error_numbers.h"

namespace zem::menu {

// A numbered error raised inside the launcher.
class LauncherError : public std::runtime_error {
public:
    explicit LauncherError(int number);
    [[nodiscard]] int number() const { return number_; }

private:
    int number_;
};

[[noreturn]] void raiseLauncherError(int number);

// The closing report of an unhandled error, e.g. "program error 70: permission denied".
[[nodiscard]] std::string launcherErrorReport(int number);

// Shows what the error needs. Returns when the failed operation is to be tried again; for an
// error it does not know, stops the status clock and ends the program (status
// kUnhandledErrorStatus, the report as closing words).
void launcherErrorHandler(int number);

// Runs the operation until it gets through without an error, handing each error to
// launcherErrorHandler. Anything that is not a std::exception (the program ending, another
// program starting) passes through untouched.
void runTrapped(const std::function<void()>& operation);

}  // namespace zem::menu
