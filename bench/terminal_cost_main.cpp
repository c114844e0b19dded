// What the programs cost on a real terminal, measured side by side in one run: processor time
// idle at the opening prompt and at a number screen (against a loop that polls), bytes sent to
// the terminal for a whole residential analysis and per second of clock updates (against a full
// repaint of every changed screen and against the changed cells alone), the time from a key to
// the screen being written, resident memory and the time to the first banner frame.
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/pty_session.h"

using namespace std::chrono_literals;
using zem::e2e::PtySession;
using Clock = std::chrono::steady_clock;

namespace {

constexpr auto kIdleSpan = 10s;
constexpr int kLatencySamples = 60;

zem::e2e::SessionOptions programOptions(const char* name) {
    zem::e2e::SessionOptions options;
    options.program = std::string(ZEM_STAGE_DIR) + "/" + name;
    options.workingDirectory = ZEM_STAGE_DIR;
    return options;
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The emulated screen as one string per cell.
std::vector<std::string> cellsOf(const PtySession& session) {
    std::vector<std::string> cells;
    for (int row = 1; row <= 25; ++row) {
        for (int col = 1; col <= 80; ++col) {
            const std::string text = session.cell(row, col).text;
            cells.push_back(text.empty() ? " " : text);
        }
    }
    return cells;
}

// The bytes of the characters in the cells that differ: what a terminal must be sent at the
// least, with no cursor movement or colour changes at all.
std::size_t changedCellBytes(const std::vector<std::string>& before,
                             const std::vector<std::string>& after) {
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
        if (before[i] != after[i]) bytes += after[i].size();
    }
    return bytes;
}

// The bytes of a full repaint of the screen as it stands, sent the plain way: every row from
// its first column, every cell's character, and the colour whenever it changes from the cell
// before. What a program that rewrites the whole screen for every change sends at the least.
std::size_t fullRepaintBytes(const PtySession& session) {
    std::size_t bytes = 0;
    std::string colour;
    for (int row = 1; row <= 25; ++row) {
        bytes += std::snprintf(nullptr, 0, "\x1b[%d;1H", row);
        for (int col = 1; col <= 80; ++col) {
            const zem::e2e::ScreenCell cell = session.cell(row, col);
            char sgr[40];
            std::snprintf(sgr, sizeof sgr, "\x1b[0;%d;%d%s%sm", 30 + (cell.foreground & 7),
                          40 + (cell.background & 7), cell.bold ? ";1" : "",
                          cell.blink ? ";5" : "");
            if (sgr != colour) {
                colour = sgr;
                bytes += colour.size();
            }
            bytes += cell.text.empty() ? 1 : cell.text.size();
        }
    }
    return bytes;
}

// Processor time of the program, in per cent of one core, over a span in which nothing is typed.
double idleCpuPercent(PtySession& session, std::chrono::milliseconds span) {
    session.pump(500ms);
    const double cpuBefore = session.cpuSeconds();
    const auto start = Clock::now();
    session.pump(span);
    return 100.0 * (session.cpuSeconds() - cpuBefore) / secondsSince(start);
}

// The child of this process that runs in the session: its resident memory from /proc.
long residentKilobytes() {
    long largest = 0;
    DIR* proc = opendir("/proc");
    if (proc == nullptr) return 0;
    while (const dirent* entry = readdir(proc)) {
        const std::string pid = entry->d_name;
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream status("/proc/" + pid + "/status");
        std::string line;
        long parent = -1;
        long rss = 0;
        while (std::getline(status, line)) {
            if (line.starts_with("PPid:")) parent = std::stol(line.substr(5));
            if (line.starts_with("VmRSS:")) rss = std::stol(line.substr(6));
        }
        if (parent == getpid()) largest = std::max(largest, rss);
    }
    closedir(proc);
    return largest;
}

bool reachOpeningPrompt(PtySession& session) {
    if (!session.waitForText("Press any key to continue", 10s)) return false;
    session.pump(300ms);
    session.send("\r");
    return session.waitForText("DO YOU WANT INSTRUCTIONS");
}

// Sends one key and waits until the terminal has been written to and then stays quiet.
void settle(PtySession& session, std::string_view key) {
    session.send(key);
    session.waitUntil([&] { return session.bytesReceived() > 0; }, 1000ms);
    std::size_t seen = 0;
    do {
        seen = session.bytesReceived();
        session.pump(60ms);
    } while (session.bytesReceived() != seen);
}

// The keys of a residential analysis from the opening prompt to its results: business run N,
// date kept, residential, temperatures 10/72 and 95/75, perimeter 160, 8 ft frame walls, two
// solid wood doors, 2 + 4 + 2 windows of plain single glazing, 1600 sq ft over a crawl space,
// a vented attic with R-19, both review pages.
const std::vector<std::string> kResidentialKeys = {
    "N",  "N",  "\r", "R", "1",  "0", "\r", "\r", "3", "7",  "5", "\r", "1",  "6",  "0",
    "\r", "\r", "\r", "2", "\r", "A", "2",  "\r", "0", "\r", "4", "\r", "0",  "\r", "2",
    "\r", "A",  "1",  "6", "0",  "0", "\r", "B",  "A", "B",  "D", "\r", "\r",
};

struct AnalysisBytes {
    std::size_t sent = 0;          // what the program wrote to the terminal
    std::size_t fullRepaints = 0;  // one full repaint for every key that changed the screen
    std::size_t changedCells = 0;  // the characters of the changed cells alone
    int changedScreens = 0;
};

AnalysisBytes residentialAnalysis(PtySession& session) {
    AnalysisBytes figures;
    std::vector<std::string> before = cellsOf(session);
    for (const std::string& key : kResidentialKeys) {
        session.resetByteCount();
        settle(session, key);
        figures.sent += session.bytesReceived();
        const std::vector<std::string> after = cellsOf(session);
        const std::size_t changed = changedCellBytes(before, after);
        if (changed > 0) {
            figures.fullRepaints += fullRepaintBytes(session);
            figures.changedCells += changed;
            ++figures.changedScreens;
        }
        before = after;
    }
    return figures;
}

// Median time from a key being sent to the first byte of its echo, over digits typed and rubbed
// out on a number screen (no tones on this path). The harness reads without sleeping here, so
// that the figure is the program's and not the harness's.
double medianKeyLatencyMs(PtySession& session) {
    std::vector<double> samples;
    for (int i = 0; i < kLatencySamples; ++i) {
        const char* key = i % 2 == 0 ? "7" : "\b";
        session.resetByteCount();
        const auto start = Clock::now();
        session.send(key);
        while (session.bytesReceived() == 0 && secondsSince(start) < 1.0) session.pump(0ms);
        samples.push_back(1000.0 * secondsSince(start));
        session.pump(30ms);
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// A program that polls for keys as the original did, measured the same way.
double pollingCpuPercent() {
    zem::e2e::SessionOptions options;
    options.program = "/bin/sh";
    options.arguments = {"-c", "while :; do :; done"};
    PtySession session(options);
    return idleCpuPercent(session, 3s);
}

}  // namespace

int main() {
    // --- zemcalc -----------------------------------------------------------------------------
    const auto started = Clock::now();
    PtySession session(programOptions("zemcalc"));
    if (!session.waitForText("ZEM ANALYSIS", 10s)) {
        std::fprintf(stderr, "zemcalc did not show its banner\n");
        return 1;
    }
    const double startupMs = 1000.0 * secondsSince(started);
    if (!reachOpeningPrompt(session)) {
        std::fprintf(stderr, "zemcalc did not reach its opening prompt\n");
        return 1;
    }
    const double idlePromptPercent = idleCpuPercent(session, kIdleSpan);

    // Clock updates: bytes sent per second against the changed cells and a full repaint.
    const std::vector<std::string> clockBefore = cellsOf(session);
    session.resetByteCount();
    const auto clockStart = Clock::now();
    std::size_t clockFloor = 0;
    std::vector<std::string> previous = clockBefore;
    while (secondsSince(clockStart) < 5.0) {
        session.pump(100ms);
        const std::vector<std::string> now = cellsOf(session);
        clockFloor += changedCellBytes(previous, now);
        previous = now;
    }
    const double clockSeconds = secondsSince(clockStart);
    const double clockBytesPerSecond = static_cast<double>(session.bytesReceived()) / clockSeconds;
    const double clockFloorPerSecond = static_cast<double>(clockFloor) / clockSeconds;

    // A full repaint: a resize makes the display draw every cell again.
    session.resize(25, 81);
    session.resetByteCount();
    session.pump(500ms);
    const std::size_t repaintBytes = session.bytesReceived();
    session.resize(25, 80);
    session.pump(500ms);

    const std::size_t plainRepaintBytes = fullRepaintBytes(session);
    const AnalysisBytes analysis = residentialAnalysis(session);
    const long calcKilobytes = residentKilobytes();

    session.send("\x03");
    (void)session.waitForExit(3s);

    // A number screen, in a fresh run: the winter outside temperature of a residential analysis.
    PtySession numbers(programOptions("zemcalc"));
    if (!reachOpeningPrompt(numbers)) {
        std::fprintf(stderr, "zemcalc did not reach its opening prompt\n");
        return 1;
    }
    for (const char* key : {"N", "N", "\r", "R"}) settle(numbers, key);
    if (!numbers.waitForText("Current winter temperature")) {
        std::fprintf(stderr, "zemcalc did not reach the winter temperature screen\n");
        return 1;
    }
    const double idleNumberPercent = idleCpuPercent(numbers, kIdleSpan);
    const double latencyMs = medianKeyLatencyMs(numbers);
    numbers.send("\x03");
    (void)numbers.waitForExit(3s);

    // --- zemmenu -----------------------------------------------------------------------------
    const auto menuStarted = Clock::now();
    PtySession menu(programOptions("zemmenu"));
    const bool menuUp = menu.waitUntil([&] { return menu.alternateScreen(); }, 10s);
    const double menuStartupMs = 1000.0 * secondsSince(menuStarted);
    menu.pump(1000ms);
    const long menuKilobytes = residentKilobytes();
    menu.send("\x03");
    (void)menu.waitForExit(3s);

    const double pollingPercent = pollingCpuPercent();

    std::printf("| figure | measured | against | target |\n|---|---|---|---|\n");
    std::printf(
        "| processor time idle at the opening prompt | %.2f %% of one core | "
        "%.0f %% for a polling loop | under 1 %% |\n",
        idlePromptPercent, pollingPercent);
    std::printf(
        "| processor time idle at a number screen | %.2f %% of one core | "
        "%.0f %% for a polling loop | under 1 %% |\n",
        idleNumberPercent, pollingPercent);
    std::printf(
        "| bytes for a whole residential analysis (%zu keys, %d of them changed the "
        "screen) | %zu | "
        "%zu for full repaints (%.1f times more), %zu for the changed cells alone | "
        "10 times fewer than full repaints |\n",
        kResidentialKeys.size(), analysis.changedScreens, analysis.sent, analysis.fullRepaints,
        static_cast<double>(analysis.fullRepaints) / static_cast<double>(analysis.sent),
        analysis.changedCells);
    std::printf(
        "| bytes per second of clock updates | %.0f | %zu for a full repaint each second "
        "(%.1f times more), %.0f for the changed cells alone | 10 times fewer |\n",
        clockBytesPerSecond, plainRepaintBytes,
        static_cast<double>(plainRepaintBytes) / clockBytesPerSecond, clockFloorPerSecond);
    std::printf(
        "| bytes for a full 80 x 25 repaint of the opening prompt | %zu by the display "
        "after a resize | %zu sent the plain way | |\n",
        repaintBytes, plainRepaintBytes);
    std::printf(
        "| key to screen, median of %d keys on a number screen | %.2f ms | | "
        "under 2 ms |\n",
        kLatencySamples, latencyMs);
    std::printf("| resident memory, zemcalc after an analysis | %.1f MB | | under 8 MB |\n",
                static_cast<double>(calcKilobytes) / 1024.0);
    std::printf("| resident memory, zemmenu at start-up | %.1f MB | | under 8 MB |\n",
                static_cast<double>(menuKilobytes) / 1024.0);
    std::printf("| start-up to the first banner frame, zemcalc | %.0f ms | | |\n", startupMs);
    std::printf("| start-up to the terminal taken, zemmenu | %.0f ms%s | | |\n", menuStartupMs,
                menuUp ? "" : " (did not start)");
    return 0;
}
