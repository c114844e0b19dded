// XITPRGM, the exit routine of the analysis program: asks whether to leave, then whether to go
// on to the launcher's main menu or to DOS, and leaves with the console tidied.
#pragma once

#include <string_view>

namespace zem::calc {

// The launcher, started by this bare file name from the current directory.
inline constexpr std::string_view kLauncherFileName = "zemmenu";

// Returns only when the user answers N to "leave?", with Caps Lock off and the exit screen still
// shown; the caller draws its own screen again. Otherwise the status clock is stopped, Caps Lock
// switched off and the normal colours set, and either the launcher takes this program's place
// or the program ends with status 0 on a cleared screen. When the launcher cannot be started
// the host's error number is raised (file not found when the file is missing) for the error
// handler of the step that called this.
void exitProgram();

}  // namespace zem::calc
