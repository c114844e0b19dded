// One run of a program: a fresh session for its whole life, and how it ended as an outcome, so
// that the terminal is given back on the way out whatever ended it.
#pragma once

#include <functional>

#include "console/program_end.h"

namespace zem::console {

// Runs the program's body in a session of its own. Returns the status and report of
// endProgram, the unhandled outcome of an error that escaped the body, or status 0 when the
// body returns. Anything that is not a std::exception passes through.
ProgramOutcome runProgram(const std::function<void()>& body);

}  // namespace zem::console
