// What one run of a program keeps between calls of the console services: the F1 and F10 hooks of
// the entry screens, the error handler's state, and the displays running from the timer tick.
// Each program's run makes its own session (a test makes one beside its host), so every run
// starts afresh and nothing of a finished run is left over.
#pragma once

#include "console/entry_hooks.h"
#include "console/tick_displays.h"

namespace zem::console {

// The error handler's own variables.
struct ErrorHandlerState {
    bool armed = false;  // in force: errors it knows are shown and their step runs again
    int lastError = 0;   // the number of the last error it saw; 0 before the first
};

// The session of the running program: in force from its construction to its destruction, when
// the one that was in force before it comes back. The displays it started are not stopped when
// it goes: they belong to the host's ticker, and the program stops them before it ends.
class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    EntryHooks entryHooks;
    ErrorHandlerState errorHandler;
    TickDisplays tickDisplays;

private:
    Session* previous_;
};

// The session in force; std::logic_error when there is none.
[[nodiscard]] Session& session();

}  // namespace zem::console
