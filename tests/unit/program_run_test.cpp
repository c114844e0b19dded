// A program's run: the session of its own that it starts with and leaves behind, and how the way
// it ended becomes its outcome.
#include "console/program_run.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "console/entry_patterns.h"
#include "console/error_trap.h"
#include "console/host/test_host.h"
#include "console/session.h"

namespace zem::console {
namespace {

TEST(ProgramRun, EachRunStartsAFreshSessionAndGivesBackTheOneBefore) {
    EXPECT_THROW((void)session(), std::logic_error);
    const Session outer;
    int exits = 0;
    setEntryHooks({.showHelpTopic = {}, .exitProgram = [&exits] { ++exits; }});
    armErrorHandler();

    for (int run = 0; run < 2; ++run) {
        const ProgramOutcome outcome = runProgram([] {
            EXPECT_FALSE(errorHandlerArmed());
            EXPECT_FALSE(session().entryHooks.exitProgram);
            armErrorHandler();
            setEntryHooks({});
        });
        EXPECT_EQ(outcome.status, 0);
    }

    EXPECT_EQ(&session(), &outer);
    EXPECT_TRUE(errorHandlerArmed());
    session().entryHooks.exitProgram();
    EXPECT_EQ(exits, 1);
}

TEST(ProgramRun, TheWayARunEndsIsItsOutcome) {
    struct Case {
        const char* name;
        std::function<void()> body;
        int status;
        std::string report;
    };
    for (const Case& c : {
             Case{"returns", [] {}, 0, ""},
             Case{"ends", [] { endProgram(0); }, 0, ""},
             Case{"ends with a report", [] { endProgram(3, "bye"); }, 3, "bye"},
             Case{"numbered error", [] { raiseError(kErrorDiskMedia); }, kUnhandledErrorStatus,
                  "program error 72: disk media error"},
             Case{"other error", [] { throw std::runtime_error("torn"); }, kUnhandledErrorStatus,
                  "program error 51: internal error (torn)"},
         }) {
        SCOPED_TRACE(c.name);
        const ProgramOutcome outcome = runProgram(c.body);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.report, c.report);
    }
    // A scripted run that runs out of keys ends the test, not the program.
    EXPECT_THROW((void)runProgram([] { throw host::ScriptEnded(); }), host::ScriptEnded);
}

}  // namespace
}  // namespace zem::console
