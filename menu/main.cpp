// zemmenu: the launcher on the real terminal. The terminal is given back before any closing
// report is printed.
#include <cstdio>

#include "console/host/terminal/terminal_host.h"
#include "menu/zemmenu.h"

int main() {
    zem::console::ProgramOutcome outcome;
    {
        zem::host::TerminalHost terminal;
        zem::host::HostScope scope(terminal);
        outcome = zem::menu::runLauncher();
    }
    if (!outcome.report.empty()) std::fprintf(stderr, "zemmenu: %s\n", outcome.report.c_str());
    return outcome.status;
}
