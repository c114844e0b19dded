// zemcalc: the load analysis program on the real terminal.
#include "calc/zemcalc.h"
#include "console/host/terminal/terminal_host.h"

int main() {
    zem::host::TerminalHost terminal;
    zem::host::HostScope scope(terminal);
    return zem::calc::runZemcalc();
}
