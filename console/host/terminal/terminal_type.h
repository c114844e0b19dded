// Whether the terminal type in TERM can show the programs at all: it must be known to the
// terminal description database and able to place the cursor. Checked before anything is sent
// to the terminal, so a refusal leaves the screen as it was.
#pragma once

#include <optional>
#include <string>

namespace zem::host {

// What is wrong with the terminal type (one line for the user, naming TERM and what to set), or
// nothing when the programs can run on it.
[[nodiscard]] std::optional<std::string> terminalTypeProblem();

}  // namespace zem::host
