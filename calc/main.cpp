// zemcalc: the load analysis program on the real terminal. The terminal is given back before
// any closing report is printed. With arguments it is the batch mode, which needs no terminal.
#include <cstdio>

#include "calc/zemcalc.h"
#include "console/host/terminal/terminal_host.h"
#include "report/batch_mode.h"

int main(int argc, char** argv) {
    if (argc > 1) return zem::report::runBatchMode(argc, argv);

    zem::console::ProgramOutcome outcome;
    {
        zem::host::TerminalHost terminal;
        zem::host::HostScope scope(terminal);
        outcome = zem::calc::runZemcalc();
    }
    if (!outcome.report.empty()) std::fprintf(stderr, "zemcalc: %s\n", outcome.report.c_str());
    return outcome.status;
}
