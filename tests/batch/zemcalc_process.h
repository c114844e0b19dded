// zemcalc run as a separate process the way a script runs it: arguments, a working directory,
// no terminal (TERM unset, standard input from /dev/null) unless the test gives it one, and its
// standard output, standard error and exit status collected.
#pragma once

#include <string>
#include <vector>

namespace zem::test {

struct ProcessRun {
    int status = -1;  // the exit status, or -1 when the program did not exit normally
    std::string out;
    std::string err;
};

struct ProcessOptions {
    std::string workingDirectory = ".";
    // Where standard output goes instead of being collected: a descriptor (a pseudo-terminal)
    // or a path (such as /dev/full).
    int outputDescriptor = -1;
    std::string outputPath;
};

[[nodiscard]] ProcessRun runZemcalc(const std::vector<std::string>& arguments,
                                    const ProcessOptions& options = {});

}  // namespace zem::test
