// ZEMCALC: the main flow of the analysis program.
#include "calc/zemcalc.h"

#include "console/program_end.h"

namespace zem::calc {

int runZemcalc() {
    try {
        return 0;
    } catch (const console::ProgramEnded& ended) {
        return ended.status();
    }
}

}  // namespace zem::calc
