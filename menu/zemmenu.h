// ZEMMENU, the launcher: title, credits, the main menu, and the way into the analysis program.
#pragma once

#include <string_view>

#include "console/program_end.h"
#include "menu/file_services.h"

namespace zem::menu {

// The analysis program, started by this bare file name from the current directory.
inline constexpr std::string_view kAnalysisProgramFileName = "zemcalc";

// Runs the launcher on the current host until it ends or hands over to the analysis program,
// with file services over the host's file device.
console::ProgramOutcome runLauncher();
// The same with the file services given (the duplication copies through them).
console::ProgramOutcome runLauncher(FileServices& files);

}  // namespace zem::menu
