// A program's run in its own session.
#include "console/program_run.h"

#include <exception>

#include "console/error_trap.h"
#include "console/session.h"

namespace zem::console {

ProgramOutcome runProgram(const std::function<void()>& body) {
    // The session lives for the whole call, so every way out, including an exception that is not a
    // std::exception, restores the session that was in force before.
    const Session run;
    try {
        body();
        return {};
    } catch (const ProgramEnded& ended) {
        return {ended.status(), ended.report()};
    } catch (const std::exception& error) {
        return unhandledOutcome(error);
    }
}

}  // namespace zem::console
