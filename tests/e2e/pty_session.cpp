// The pseudo-terminal session: forkpty-style start, libvterm on the output, and the readings
// the tests make of the emulated screen.
#include "tests/e2e/pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>
#include <vterm.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "console/host/cp437.h"
#include "console/host/key_notation.h"
#include "console/host/terminal/palette.h"
#include "tests/e2e/terminal_keys.h"

namespace zem::e2e {

// Fills PtySession's private state from libvterm's C callbacks. The user pointer is always the
// session that registered them.
struct EmulatorCallbacks {
    static int setTermProp(VTermProp prop, VTermValue* value, void* user) {
        auto* session = static_cast<PtySession*>(user);
        // Returning 1 tells libvterm the property was handled.
        if (prop == VTERM_PROP_ALTSCREEN) session->alternateScreen_ = value->boolean != 0;
        if (prop == VTERM_PROP_CURSORVISIBLE) session->cursorVisible_ = value->boolean != 0;
        return 1;
    }
    // Control sequences the emulator does not know. The xterm window-size request is "CSI 8 ;
    // rows ; columns t".
    static int unrecognisedCsi(const char* leader, const long args[], int argCount,
                               const char* /*intermediates*/, char command, void* user) {
        auto* session = static_cast<PtySession*>(user);
        // CSI_ARG strips libvterm's sub-parameter flag. A size request is honoured only when the
        // session was asked to.
        if (leader == nullptr && command == 't' && argCount == 3 && CSI_ARG(args[0]) == 8 &&
            session->honourWindowSizeRequests_) {
            const long rows = CSI_ARG(args[1]);
            const long cols = CSI_ARG(args[2]);
            // A size outside 1 to 999 is consumed but ignored. The resize is only recorded here
            // and is applied in pump after the input write, not while the emulator is still
            // parsing.
            if (rows > 0 && cols > 0 && rows < 1000 && cols < 1000) {
                session->requestedSize_ = {static_cast<int>(rows), static_cast<int>(cols)};
            }
            return 1;
        }
        // 0 leaves the sequence unhandled.
        return 0;
    }
    // Answers the emulator gives to the program's queries go back to the program.
    static void output(const char* bytes, std::size_t length, void* user) {
        const auto* session = static_cast<const PtySession*>(user);
        // Replies go through the same master descriptor that carries typed keys.
        session->send(std::string_view(bytes, length));
    }
};

namespace {

// Positional initialisers in libvterm's field order: the fourth slot is settermprop here and the
// CSI handler in the parser fallbacks.
const VTermScreenCallbacks kScreenCallbacks = {
    nullptr, nullptr, nullptr, &EmulatorCallbacks::setTermProp, nullptr, nullptr, nullptr, nullptr};
const VTermParserCallbacks kFallbacks = {
    nullptr, nullptr, nullptr, &EmulatorCallbacks::unrecognisedCsi, nullptr, nullptr, nullptr};

// The PC colour a terminal colour stands for, as the terminal host asks for them.
int pcColourOf(const VTermColor& colour) {
    // Default colours give -1. An indexed colour below 16 is matched through the ANSI mapping, and
    // a higher index through the xterm 256-colour mapping. For example, an index whose
    // ansiColourOf match is PC colour 4 returns 4. RGB colours must equal a VGA palette entry
    // exactly, and anything unmatched gives -1.
    if (VTERM_COLOR_IS_DEFAULT_FG(&colour) || VTERM_COLOR_IS_DEFAULT_BG(&colour)) return -1;
    for (int pc = 0; pc < 16; ++pc) {
        if (VTERM_COLOR_IS_INDEXED(&colour)) {
            const int index = colour.indexed.idx;
            if (index < 16 ? host::ansiColourOf(pc) == index : host::xtermIndexOf(pc) == index) {
                return pc;
            }
        } else {
            const host::Rgb rgb = host::kVgaPalette[pc];
            if (rgb.red == colour.rgb.red && rgb.green == colour.rgb.green &&
                rgb.blue == colour.rgb.blue) {
                return pc;
            }
        }
    }
    return -1;
}

// For example, 2 s and 500000 µs give 2.5.
double secondsOf(const timeval& t) {
    return t.tv_sec + t.tv_usec / 1e6;
}

}  // namespace

PtySession::PtySession(const SessionOptions& options)
    : rows_(options.rows),
      cols_(options.cols),
      honourWindowSizeRequests_(options.honourWindowSizeRequests) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows_);
    size.ws_col = static_cast<unsigned short>(cols_);
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
        throw std::runtime_error("openpty failed");
    }
    // Non-blocking so that pump's reads never stall. Close-on-exec keeps both ends out of the
    // child's program.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    fcntl(slave_, F_SETFD, FD_CLOEXEC);

    // Everything the child needs is built before fork: after it only exec-safe calls are made.
    std::vector<std::string> argvStrings{options.program};
    argvStrings.insert(argvStrings.end(), options.arguments.begin(), options.arguments.end());
    std::vector<char*> argv;
    argv.reserve(argvStrings.size() + 1);
    for (auto& a : argvStrings) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The child gets only this environment, with HOME set to the working directory and PATH only
    // if the test itself has one.
    std::vector<std::string> envStrings{"TERM=" + options.term, "LC_ALL=C.UTF-8",
                                        "HOME=" + options.workingDirectory};
    if (const char* path = std::getenv("PATH")) envStrings.push_back(std::string("PATH=") + path);
    std::vector<char*> envp;
    envp.reserve(envStrings.size() + 1);
    for (auto& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        // The duplicate has no close-on-exec flag. login_tty makes it the controlling terminal and
        // standard streams 0 to 2, while the originals close at exec.
        const int slave = dup(slave_);  // login_tty closes what it is given
        if (login_tty(slave) != 0) _exit(126);
        if (chdir(options.workingDirectory.c_str()) != 0) _exit(126);
        // The signal mask survives exec, so it is cleared. Otherwise signals the test blocks would
        // stay blocked in the program.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }

    // Only the parent builds the emulator. Enabling the alternate screen is what makes libvterm
    // report VTERM_PROP_ALTSCREEN.
    vterm_ = vterm_new(rows_, cols_);
    vterm_set_utf8(vterm_, 1);
    vterm_output_set_callback(vterm_, &EmulatorCallbacks::output, this);
    screen_ = vterm_obtain_screen(vterm_);
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_set_callbacks(screen_, &kScreenCallbacks, this);
    vterm_screen_set_unrecognised_fallbacks(screen_, &kFallbacks, this);
    vterm_screen_reset(screen_, 1);
}

// A child not yet reaped is killed and reaped, so no process outlives the test.
PtySession::~PtySession() {
    if (!exit_ && pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (vterm_ != nullptr) vterm_free(vterm_);
    close(master_);
    close(slave_);
}

// EINTR and EAGAIN retry at once. Any other write error drops the rest of the bytes without
// notice.
void PtySession::send(std::string_view bytes) const {
    while (!bytes.empty()) {
        const auto written = write(master_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// All the keys go out in one write, unlike typeKeyByKey.
void PtySession::type(std::string_view keys) const {
    send(terminalBytes(keys));
}

// Each key is followed by 40 ms of reading output, so the program sees and answers it before the
// next key.
void PtySession::typeKeyByKey(std::string_view keys) {
    for (const host::Key key : host::keysFromNotation(keys)) {
        send(terminalBytes(key));
        pump(40ms);
    }
}

// Reads until the deadline and feeds each chunk to the emulator and to output_. It returns early
// when poll times out or fails, or when a read returns nothing or an error, as happens once the
// child has gone.
void PtySession::pump(std::chrono::milliseconds duration) {
    const auto deadline = std::chrono::steady_clock::now() + duration;
    std::array<char, 4096> buffer{};
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd fd{master_, POLLIN, 0};
        if (poll(&fd, 1, static_cast<int>(std::max<long>(left.count(), 0))) <= 0) return;
        const auto got = read(master_, buffer.data(), buffer.size());
        if (got <= 0) return;
        bytesReceived_ += static_cast<std::size_t>(got);
        output_.append(buffer.data(), static_cast<std::size_t>(got));
        vterm_input_write(vterm_, buffer.data(), static_cast<std::size_t>(got));
        // The deferred size request is applied after the chunk that carried it has been parsed.
        if (requestedSize_) {
            const auto [rows, cols] = *requestedSize_;
            requestedSize_.reset();
            resize(rows, cols);
        }
        // Past the deadline, poll is called with 0, so data already waiting is drained and the
        // loop ends only when nothing is ready.
        if (left.count() <= 0) continue;  // keep reading what is already there
    }
}

// The condition is tested before any reading, so a condition already true costs nothing. Each
// round reads for up to 10 ms.
bool PtySession::waitUntil(const std::function<bool()>& condition,
                           std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        pump(10ms);
    }
}

bool PtySession::waitForText(std::string_view utf8, std::chrono::milliseconds timeout) {
    // screenText ends each row with a newline, so text split across rows is found only if the
    // newline is part of the search.
    return waitUntil([&] { return screenText().find(utf8) != std::string::npos; }, timeout);
}

// Rows and columns are 1-based, and each cell adds at least one character, a space when empty.
std::string PtySession::rowText(int row) const {
    std::string out;
    for (int col = 1; col <= cols_; ++col) out += cell(row, col).text;
    return out;
}

std::vector<std::string> PtySession::rowTexts(int first, int last) const {
    std::vector<std::string> out;
    for (int row = first; row <= last; ++row) out.push_back(rowText(row));
    return out;
}

std::string PtySession::text(int row, int col, int length) const {
    std::string out;
    for (int c = col; c < col + length; ++c) out += cell(row, c).text;
    return out;
}

std::string PtySession::screenText() const {
    std::string out;
    for (int row = 1; row <= rows_; ++row) out += rowText(row) + "\n";
    return out;
}

ScreenCell PtySession::cell(int row, int col) const {
    VTermScreenCell raw{};
    // libvterm positions are 0-based.
    vterm_screen_get_cell(screen_, VTermPos{row - 1, col - 1}, &raw);
    ScreenCell out;
    if (raw.chars[0] == 0) {
        out.text = " ";
    } else {
        // Combining characters are appended to the base character, up to libvterm's per-cell
        // limit.
        for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && raw.chars[i] != 0; ++i) {
            host::appendUtf8(out.text, raw.chars[i]);
        }
    }
    out.foreground = pcColourOf(raw.fg);
    out.background = pcColourOf(raw.bg);
    out.bold = raw.attrs.bold != 0;
    out.blink = raw.attrs.blink != 0;
    out.reverse = raw.attrs.reverse != 0;
    return out;
}

CursorView PtySession::cursor() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &pos);
    // The cursor is reported 1-based, like cell.
    return {pos.row + 1, pos.col + 1, cursorVisible_};
}

// rows_ and cols_ change too, so rowText and screenText read the new shape. Setting the size on
// the master makes the kernel send SIGWINCH to the program.
void PtySession::resize(int rows, int cols) {
    rows_ = rows;
    cols_ = cols;
    vterm_set_size(vterm_, rows, cols);
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(cols);
    ioctl(master_, TIOCSWINSZ, &size);  // the terminal driver sends SIGWINCH
}

void PtySession::sendSignal(int signalNumber) const {
    kill(pid_, signalNumber);
}

// The first result is kept, so later calls and the destructor never wait for or kill the process
// again.
std::optional<ProgramExit> PtySession::waitForExit(std::chrono::milliseconds timeout) {
    if (exit_) return exit_;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        int status = 0;
        rusage usage{};
        if (wait4(pid_, &status, WNOHANG, &usage) == pid_) {
            // After the child is reaped, 50 ms more of reading collects its last output, such as
            // the restoring sequences, before the screen is checked.
            pump(50ms);
            ProgramExit ended;
            ended.exited = WIFEXITED(status);
            // status is 0 unless the child exited, and signal is 0 unless a signal ended it.
            ended.status = ended.exited ? WEXITSTATUS(status) : 0;
            ended.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
            ended.cpuSeconds = secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
            exit_ = ended;
            return exit_;
        }
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        pump(10ms);
    }
}

termios PtySession::terminalModes() const {
    termios modes{};
    tcgetattr(slave_, &modes);
    return modes;
}

double PtySession::cpuSeconds() const {
    // /proc/<pid>/stat: fields 14 and 15 are user and system time in clock ticks.
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The name in parentheses may itself contain spaces or ')', so the last ')' is used. Skipping
    // ") " starts the stream at field 3.
    const auto afterName = line.rfind(')');
    if (afterName == std::string::npos) return 0;
    std::istringstream fields(line.substr(afterName + 2));
    std::string field;
    long ticks = 0;
    // Counting from field 3, fields 14 and 15 are summed. For example, 250 ticks at 100 ticks per
    // second give 2.5 s. An unreadable file gives an empty line, no ')', and 0.
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i >= 14) ticks += std::stol(field);
    }
    return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace zem::e2e
