// Signal handlers of the terminal host. Handlers can only reach data at namespace scope, so the
// little they need (the wake pipe, the saved modes, the reset bytes) lives here.
#include "console/host/terminal/signals.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>

namespace zem::host {
namespace {

constexpr std::array<int, 5> kRoutedSignals = {SIGINT, SIGTERM, SIGHUP, SIGWINCH, SIGTSTP};
constexpr std::size_t kStopIndex = 4;  // SIGTSTP in kRoutedSignals
// SIGQUIT ends with a core dump like a crash, so it gets the same care.
constexpr std::array<int, 6> kCrashSignals = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGQUIT};
constexpr std::size_t kMaxResetBytes = 256;

struct SignalState {
    volatile sig_atomic_t wakeFd = -1;
    volatile sig_atomic_t crashArmed = 0;
    termios savedModes{};
    std::array<char, kMaxResetBytes> resetBytes{};
    std::size_t resetLength = 0;
    std::array<struct sigaction, kRoutedSignals.size()> previousRouted{};
    std::array<struct sigaction, kCrashSignals.size()> previousCrash{};
    bool routed = false;
    bool crashInstalled = false;
};

SignalState state;  // NOLINT: signal handlers reach only namespace-scope data

extern "C" void onRoutedSignal(int signalNumber) {
    const int savedErrno = errno;
    const int fd = state.wakeFd;
    if (fd >= 0) {
        const auto message = static_cast<std::uint8_t>(signalNumber);
        [[maybe_unused]] const auto written = write(fd, &message, 1);
    }
    errno = savedErrno;
}

extern "C" void onCrashSignal(int signalNumber) {
    if (state.crashArmed != 0) {
        state.crashArmed = 0;
        [[maybe_unused]] const auto written =
            write(STDOUT_FILENO, state.resetBytes.data(), state.resetLength);
        tcsetattr(STDIN_FILENO, TCSANOW, &state.savedModes);
    }
    // The handler was installed with SA_RESETHAND: the signal now takes its default action
    // (a fault re-occurs on return, an abort is delivered again).
    raise(signalNumber);
}

void install(int signalNumber, void (*handler)(int), int flags, struct sigaction& previous) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    sigaction(signalNumber, &action, &previous);
}

}  // namespace

void routeSignals(int wakeFd) {
    state.wakeFd = wakeFd;
    if (state.routed) return;
    for (std::size_t i = 0; i < kRoutedSignals.size(); ++i) {
        install(kRoutedSignals[i], onRoutedSignal, SA_RESTART, state.previousRouted[i]);
    }
    state.routed = true;
}

void armCrashRestore(const termios& saved, std::string_view resetSequence) {
    state.crashArmed = 0;
    state.savedModes = saved;
    state.resetLength = std::min(resetSequence.size(), kMaxResetBytes);
    std::copy_n(resetSequence.begin(), state.resetLength, state.resetBytes.begin());
    if (!state.crashInstalled) {
        for (std::size_t i = 0; i < kCrashSignals.size(); ++i) {
            install(kCrashSignals[i], onCrashSignal, SA_RESETHAND | SA_NODEFER,
                    state.previousCrash[i]);
        }
        state.crashInstalled = true;
    }
    state.crashArmed = 1;
}

void stopForJobControl() {
    static_assert(kRoutedSignals[kStopIndex] == SIGTSTP);
    if (!state.routed) return;
    // A handler from before is not ours to run; its stop is the default action.
    const bool ignoredBefore = state.previousRouted[kStopIndex].sa_handler == SIG_IGN;
    struct sigaction asBefore {};
    asBefore.sa_handler = ignoredBefore ? SIG_IGN : SIG_DFL;
    sigemptyset(&asBefore.sa_mask);
    struct sigaction ours {};
    sigaction(SIGTSTP, &asBefore, &ours);
    // raise() sends to the calling thread: the default action stops the whole process before
    // raise() returns.
    raise(SIGTSTP);
    sigaction(SIGTSTP, &ours, nullptr);
}

void releaseSignals() {
    state.crashArmed = 0;
    if (state.crashInstalled) {
        for (std::size_t i = 0; i < kCrashSignals.size(); ++i) {
            sigaction(kCrashSignals[i], &state.previousCrash[i], nullptr);
        }
        state.crashInstalled = false;
    }
    if (state.routed) {
        for (std::size_t i = 0; i < kRoutedSignals.size(); ++i) {
            sigaction(kRoutedSignals[i], &state.previousRouted[i], nullptr);
        }
        state.routed = false;
    }
    state.wakeFd = -1;
}

}  // namespace zem::host
