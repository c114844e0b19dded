// Steps a user takes with the staged programs in a terminal, shared by the end-to-end tests:
// starting a program, passing its opening screens, and checking that it gave the terminal back.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "tests/e2e/pty_session.h"

namespace zem::e2e {

// A staged program (zemcalc, zemmenu, the zem start script) started in the staged install set.
[[nodiscard]] SessionOptions stagedProgram(std::string_view name);

// zemcalc: through the banner, Enter at the opening screen, to the opening question.
void reachOpeningPrompt(PtySession& session);
// zemcalc at its opening prompt: the key that asks to leave (Q, Esc or F10), Y, then Y for the
// launcher or N for the shell, up to the line that says where the program goes.
void leaveAnalysis(PtySession& session, std::string_view key, bool toLauncher);
// zemmenu: through the title, the credits and the disclaimer to the main menu.
void reachMainMenu(PtySession& session);

// The terminal is as a shell left it: the normal screen, echo and line editing on.
void expectTerminalRestored(const PtySession& session);
// The program ends within the time, by exiting with the status or by the signal, and leaves the
// terminal restored.
void expectExitWith(PtySession& session, int status, std::chrono::milliseconds timeout = 5000ms);
void expectKilledBy(PtySession& session, int signalNumber,
                    std::chrono::milliseconds timeout = 5000ms);

}  // namespace zem::e2e
