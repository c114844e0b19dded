// The analysis program's error handler: the error trap with zemcalc's messages on row 23 with the
// warble, and its red program-error screen. The main flow runs each of its steps through runStep.
#pragma once

#include <functional>

#include "console/error_trap.h"

namespace zem::calc {

using console::armErrorHandler;
using console::errorDescription;
using console::lastErrorNumber;
using console::raiseError;

// Runs one step of the main flow in the error trap (console::runTrapped) with zemcalc's style:
// a file or disk error's message on row 23, the warble, the key prompt on row 24 after the
// type-ahead is emptied; the program-error screen turns rows 1-24 red with a framed notice,
// waits for a key and stops the status clock. After a cured error the step runs again from its
// beginning.
void runStep(const std::function<void()>& step);

}  // namespace zem::calc
