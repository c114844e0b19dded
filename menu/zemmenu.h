// ZEMMENU, the launcher: title, credits, the main menu, and the way into the analysis program.
#pragma once

#include "console/program_end.h"

namespace zem::menu {

// Runs the launcher on the current host until it ends or hands over to the analysis program.
console::ProgramOutcome runLauncher();

}  // namespace zem::menu
