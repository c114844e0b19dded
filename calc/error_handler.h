// The analysis program's error handler: errors raised anywhere in zemcalc carry a number; the
// main flow runs each of its steps through runStep, which shows the file, disk and printer
// errors and runs the step again, and ends the program with a program-error notice on any other.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "console/error_numbers.h"
#include "console/program_end.h"

namespace zem::calc {

// A numbered error of the analysis program.
class ZemError : public std::runtime_error {
public:
    explicit ZemError(int number);
    [[nodiscard]] int number() const { return number_; }

private:
    int number_;
};

// Throws ZemError with the number.
[[noreturn]] void raiseError(int number);

using console::errorDescription;
using console::errorReport;

// Puts the handler in force; it stays armed until the program ends or disarmErrorHandler.
void armErrorHandler();
// Withdraws the handler and forgets the last error: errors then end the program at once,
// without the red screen. A run of the program starts this way.
void disarmErrorHandler();
[[nodiscard]] bool errorHandlerArmed();
// The number of the last error the handler saw; 0 before the first.
[[nodiscard]] int lastErrorNumber();

// Runs one step of the main flow. While the handler is armed, a file or disk error shows its
// message on row 23 and a printer error its notice at the cursor, then the step runs again from
// its beginning, as often as it fails; any other ZemError or std::exception shows the
// program-error screen, stops the status clock and ends the program through
// console::endProgram with kUnhandledErrorStatus and errorReport. While it is not armed, every
// error ends the program that way at once. Anything that is not a std::exception (the program
// ending, another program starting) passes through untouched.
void runStep(const std::function<void()>& step);

// The outcome of a program run that an error escaped from outside any step (e.g. during
// start-up): kUnhandledErrorStatus and the report naming the error. For the run function's last
// catch.
[[nodiscard]] console::ProgramOutcome unhandledOutcome(const std::exception& error);

}  // namespace zem::calc
