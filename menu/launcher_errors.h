// The launcher's error trap: a failed operation with a file or disk error shows its message on
// row 22 and is tried again after a key; a printer error shows its notice; anything else ends
// the launcher with a plain program-error notice and a closing report.
#pragma once

#include <functional>

#include "console/error_trap.h"

namespace zem::menu {

using console::raiseError;

// Runs the operation in the error trap (console::runTrapped) with the launcher's style until it
// gets through without an error: a file or disk error's message on row 22 without a warble, the
// launcher's own key prompt (row 23, keys typed ahead kept); the program-error notice as plain
// lines at the cursor, then the key prompt and the status line with the clock stopped.
void runTrapped(const std::function<void()>& operation);

}  // namespace zem::menu
