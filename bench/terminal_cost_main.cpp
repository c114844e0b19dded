// What zemcalc costs on a real terminal: processor time while it idles at the opening prompt
// with the clock running, bytes sent to the terminal per second of clock updates, and bytes for
// drawing a new screen against a full 80 x 25 repaint. Runs the staged program in a
// pseudo-terminal under a terminal emulator and prints a table.
#include <chrono>
#include <cstdio>
#include <string>

#include "tests/e2e/pty_session.h"

using namespace std::chrono_literals;
using zem::e2e::PtySession;

namespace {

constexpr auto kIdleSpan = 10s;

std::size_t bytesFor(PtySession& session, std::chrono::milliseconds span) {
    session.resetByteCount();
    session.pump(span);
    return session.bytesReceived();
}

}  // namespace

int main() {
    zem::e2e::SessionOptions options;
    options.program = std::string(ZEM_STAGE_DIR) + "/zemcalc";
    options.workingDirectory = ZEM_STAGE_DIR;
    PtySession session(options);
    if (!session.waitForText("Press any key to continue", 10s)) {
        std::fprintf(stderr, "zemcalc did not reach its opening screen\n");
        return 1;
    }
    session.pump(300ms);

    // A new screen: the opening prompt replaces the opening screen.
    session.resetByteCount();
    session.send("\r");
    session.waitForText("DO YOU WANT INSTRUCTIONS");
    session.pump(200ms);
    const std::size_t newScreenBytes = session.bytesReceived();

    // Idle at the prompt with the clock running.
    session.pump(500ms);
    const double cpuBefore = session.cpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    const std::size_t idleBytes = bytesFor(session, kIdleSpan);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpuPercent = 100.0 * (session.cpuSeconds() - cpuBefore) / seconds;

    // A full repaint: a resize makes the display draw every cell again.
    session.resize(25, 81);
    const std::size_t repaintBytes = bytesFor(session, 500ms);

    std::printf("| figure | value |\n|---|---|\n");
    std::printf("| processor time idle at the opening prompt | %.2f %% of one core |\n",
                cpuPercent);
    std::printf("| bytes to the terminal per second of clock updates | %.0f |\n",
                static_cast<double>(idleBytes) / seconds);
    std::printf("| bytes for drawing the opening prompt (a new screen) | %zu |\n", newScreenBytes);
    std::printf("| bytes for a full 80 x 25 repaint | %zu |\n", repaintBytes);

    session.send("\x03");  // Ctrl+C: the program ends and gives the terminal back
    session.waitForExit(3s);
    return 0;
}
