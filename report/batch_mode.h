// zemcalc's batch mode: `zemcalc --report [--format text|json|csv|pdf] [-o OUT] FILE.zem...`
// reads saved analyses, works out their loads afresh and writes reports, with no terminal.
#pragma once

namespace zem::report {

// The version that --version gives, as the opening banner shows it.
inline constexpr const char* kZemcalcVersion = "2.0.0sw";

// Runs the command line (which has at least one argument) and returns the exit status: 0 when
// every file was reported, 1 when a file could not be read or the output not written, 2 for a
// command line that is not understood (after printing the usage).
[[nodiscard]] int runBatchMode(int argc, char** argv);

}  // namespace zem::report
