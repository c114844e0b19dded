// A program running in a pseudo-terminal, its output fed to a terminal emulator (libvterm):
// a test types keys as a terminal sends them and reads the emulated screen, its colours and
// cursor, resizes the window, sends signals and collects the exit status.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/host/screen_place.h"

struct VTerm;
struct VTermScreen;

namespace zem::e2e {

using namespace std::chrono_literals;

struct SessionOptions {
    std::string program;
    std::vector<std::string> arguments;
    int rows = 25;
    int cols = 80;
    std::string workingDirectory = ".";
    std::string term = "xterm-256color";
    // Behave like a terminal window that carries out the xterm window-size request.
    bool honourWindowSizeRequests = false;
};

// One cell of the emulated screen. Colours are PC colour numbers (0-15), or -1 for the
// terminal's default colour or a colour that is no PC colour.
struct ScreenCell {
    std::string text;  // UTF-8
    int foreground = -1;
    int background = -1;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
};

struct CursorView {
    int row = 1;  // 1-based
    int col = 1;
    bool visible = true;
};

// How the program ended: its exit status, or the signal that killed it.
struct ProgramExit {
    bool exited = false;
    int status = 0;
    int signal = 0;
    double cpuSeconds = 0;  // user and system time of the whole run
};

class PtySession {
public:
    explicit PtySession(const SessionOptions& options);
    ~PtySession();  // kills the program if it still runs
    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    // Bytes as the terminal sends them for keys: "\x1bOP" is F1, "\r" is Enter.
    void send(std::string_view bytes) const;
    // Keys in key notation ("N{Enter}", "{F10}Y") as the terminal sends them: type() in one
    // write, as fast typing or a paste arrives; typeKeyByKey() one key at a time with a moment
    // for the program after each, as a user types.
    void type(std::string_view keys) const;
    void typeKeyByKey(std::string_view keys);
    // Feeds what the program writes to the emulator for about this long.
    void pump(std::chrono::milliseconds duration);
    // Pumps until the condition holds; false after the time-out.
    bool waitUntil(const std::function<bool()>& condition,
                   std::chrono::milliseconds timeout = 5000ms);
    bool waitForText(std::string_view utf8, std::chrono::milliseconds timeout = 5000ms);

    // The emulated screen, 1-based rows and columns.
    [[nodiscard]] std::string rowText(int row) const;
    // Rows first..last (inclusive), one string each.
    [[nodiscard]] std::vector<std::string> rowTexts(int first, int last) const;
    // The text of `length` cells from (row, col), and of a place.
    [[nodiscard]] std::string text(int row, int col, int length) const;
    [[nodiscard]] std::string at(host::ScreenPlace place) const {
        return text(place.row, place.col, place.length);
    }
    [[nodiscard]] std::string screenText() const;  // every row, for failure messages
    [[nodiscard]] ScreenCell cell(int row, int col) const;
    [[nodiscard]] CursorView cursor() const;
    [[nodiscard]] bool alternateScreen() const { return alternateScreen_; }

    // Changes the window size; the program gets SIGWINCH.
    void resize(int rows, int cols);
    void sendSignal(int signalNumber) const;
    // Waits for the program to end and reads the rest of its output.
    std::optional<ProgramExit> waitForExit(std::chrono::milliseconds timeout = 5000ms);
    // The terminal's modes now (after the program ended: what it left behind).
    [[nodiscard]] termios terminalModes() const;

    [[nodiscard]] std::size_t bytesReceived() const { return bytesReceived_; }
    // Every byte the program has written so far, as it came.
    [[nodiscard]] const std::string& output() const { return output_; }
    [[nodiscard]] int rows() const { return rows_; }
    [[nodiscard]] int cols() const { return cols_; }
    void resetByteCount() { bytesReceived_ = 0; }
    // Processor time the running program has used so far, all threads.
    [[nodiscard]] double cpuSeconds() const;

private:
    friend struct EmulatorCallbacks;

    pid_t pid_ = -1;
    int master_ = -1;
    int slave_ = -1;  // kept open so the modes can be read after the program ends
    int rows_;
    int cols_;
    VTerm* vterm_ = nullptr;
    VTermScreen* screen_ = nullptr;
    bool alternateScreen_ = false;
    bool cursorVisible_ = true;
    std::size_t bytesReceived_ = 0;
    std::string output_;
    bool honourWindowSizeRequests_ = false;
    std::optional<std::pair<int, int>> requestedSize_;  // rows, columns; carried out after parsing
    std::optional<ProgramExit> exit_;
};

}  // namespace zem::e2e
