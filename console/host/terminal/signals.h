// Signals while the terminal host holds the terminal. Ending and window signals become one byte
// on the wake pipe, handled on the terminal thread; crash signals put the terminal's saved
// modes back from the handler (async-signal-safe work only) and then take their default action.
#pragma once

#include <termios.h>

#include <csignal>
#include <string_view>

namespace zem::host {

// Posts SIGINT, SIGTERM, SIGHUP, SIGWINCH and SIGTSTP to wakeFd as their signal numbers.
// Install before curses starts, so that curses keeps its own handlers out of the way.
void routeSignals(int wakeFd);

// On SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL or SIGQUIT: writes resetSequence to standard output
// and sets standard input's modes back to saved, then dies of the signal as it would have.
void armCrashRestore(const termios& saved, std::string_view resetSequence);

// Stops the process as SIGTSTP would have without the handler routeSignals installed, and
// returns once it is continued. The calling thread stops before it returns, so nothing it does
// afterwards can happen before the stop. Where job control discards the stop (no shell could
// continue the process) or SIGTSTP was ignored before, it returns at once.
void stopForJobControl();

// Puts back every handler that was there before routeSignals and armCrashRestore.
void releaseSignals();

// Signals that end the program once the terminal is given back.
[[nodiscard]] constexpr bool isEndingSignal(int signalNumber) {
    return signalNumber == SIGINT || signalNumber == SIGTERM || signalNumber == SIGHUP;
}

}  // namespace zem::host
