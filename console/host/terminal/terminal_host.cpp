// The terminal host: taking the terminal over, the terminal thread that owns curses (keys, the
// timer tick, drawing, signals), and giving the terminal back on every way out.
#include "console/host/terminal/terminal_host.h"

#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "console/host/file_device.h"
#include "console/host/terminal/curses_display.h"
#include "console/host/terminal/curses_wide.h"
#include "console/host/terminal/key_decoder.h"
#include "console/host/terminal/picture_view.h"
#include "console/host/terminal/signals.h"
#include "console/host/terminal/system_clock.h"
#include "console/host/terminal/terminal_handover.h"
#include "console/host/terminal/terminal_type.h"
#include "console/host/terminal/tick_schedule.h"
#include "console/host/terminal/tone_speaker.h"
#include "console/host/terminal/wake_pipe.h"
#include "console/host/terminal/window_size.h"

namespace zem::host {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kEscapeDelayMs = 25;  // how long a lone Esc waits for the rest of a sequence
// After the program's first change, drawing waits at most this long so a whole screen goes out
// at once; it draws sooner when the program goes back to waiting for a key.
constexpr auto kDrawCoalescing = std::chrono::milliseconds(4);
constexpr int kSignalStatusBase = 128;  // a program ended by signal n ends with 128 + n
// How long a terminal asked to grow to 80 x 25 gets before the enlarge notice shows instead.
constexpr auto kGrowthWait = std::chrono::milliseconds(500);
constexpr auto kTickPeriod =
    std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(1.0 / 18.2));

[[noreturn]] void failWithoutTerminal(const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, why.c_str());
    std::exit(1);
}

// The box and block characters need UTF-8. A user without a locale setting gets the plain
// UTF-8 character set rather than question marks. Returns whether the user's own locale was
// UTF-8 already.
bool setUtf8Locale() {
    std::setlocale(LC_ALL, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) return true;
    std::setlocale(LC_CTYPE, "C.UTF-8");
    return false;
}

// Appends a terminfo string without its padding marks ("$<5>"), which only curses interprets.
void appendWithoutPadding(std::string& out, const char* capability) {
    for (const char* p = capability; *p != '\0'; ++p) {
        if (p[0] == '$' && p[1] == '<') {
            const char* end = std::strchr(p, '>');
            if (end != nullptr) {
                p = end;
                continue;
            }
        }
        out.push_back(*p);
    }
}

// What a crash handler writes to give the screen back: leave the alternate screen, show the
// cursor, plain colours, keypad back to normal.
std::string crashResetSequence() {
    std::string out;
    for (const char* name : {"rmcup", "cnorm", "sgr0", "rmkx"}) {
        const char* value = tigetstr(name);
        // tigetstr answers (char*)-1 for a name that is no string capability.
        if (value != nullptr && value != reinterpret_cast<char*>(-1)) {  // NOLINT
            appendWithoutPadding(out, value);
        }
    }
    return out;
}

// The window's size as the terminal driver knows it; nothing when it does not.
std::optional<WindowSize> windowSize() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        return WindowSize{size.ws_row, size.ws_col};
    }
    return std::nullopt;
}

std::pair<int, int> terminalSize() {
    const auto size = windowSize();
    if (size) return {size->rows, size->cols};
    return {LINES, COLS};
}

void writeToTerminal(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const auto written = write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        done += static_cast<std::size_t>(written);
    }
}

timespec toTimespec(SteadyClock::duration d) {
    if (d < SteadyClock::duration::zero()) d = SteadyClock::duration::zero();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(d);
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(d - seconds);
    return {static_cast<time_t>(seconds.count()), static_cast<long>(nanoseconds.count())};
}

}  // namespace

struct TerminalHost::Impl {
    TextScreen screen;
    Keyboard keyboard;
    ToneSpeaker speaker{ToneSpeaker::findConsole()};
    SystemClock clock;
    Ticker ticker;
    FileDevice files;

    WakePipe wake;
    CursesDisplay display;
    SCREEN* curses = nullptr;
    // The terminal as the shell had it before the first of the programs took it over, and any
    // window-size request to undo when the last one ends.
    TerminalHandover shell;
    std::string crashReset;  // what a crash handler writes to give the screen back
    ScreenChanges changes;   // the terminal thread's copy of the screen
    PictureSupport pictureSupport;
    std::unique_ptr<PictureView> picture;  // the graphics screen, over the text screen
    std::thread thread;
    std::atomic<bool> stopping{false};
    // While the terminal has been asked to grow: when the enlarge notice is due (terminal thread).
    std::optional<SteadyClock::time_point> noticeDue;

    // What the program thread waits for.
    std::mutex waitMutex;
    std::condition_variable waitChanged;
    std::uint64_t tickCount = 0;
    std::uint64_t keyCount = 0;
    bool threadEnded = false;

    std::mutex restoreMutex;
    bool restored = false;

    void takeOver();
    void askToGrow();
    void startThread();
    void run();
    void handleWake(std::optional<SteadyClock::time_point>& drawDue);
    void tick();
    void flush();
    void readKeys();
    void resized();
    void suspend();
    void showNoticeIfStillSmall();
    [[noreturn]] void endBySignal(int signalNumber);
    void stopThread();
    void lendToShell();
    void handOver();
    void takeBackAfterHandover();
    void giveBackLocked();
    void exitOnEndingSignalPosted();
    void noteThreadEnded();
};

void TerminalHost::Impl::takeOver() {
    if (const auto problem = terminalTypeProblem()) failWithoutTerminal(*problem);
    pictureSupport = pictureSupportFor(setUtf8Locale(), std::getenv("TERM"));
    picture = std::make_unique<PictureView>(pictureSupport.glyphs);
    // A program started in the place of the other takes over what the first one found.
    if (auto handedOver = takeHandoverFromEnvironment()) {
        shell = *handedOver;
    } else {
        tcgetattr(STDIN_FILENO, &shell.shellModes);
    }
    askToGrow();
    // Before curses starts, so that curses leaves these signals to us.
    routeSignals(wake.writeFd());
    curses = newterm(nullptr, stdout, stdin);
    if (curses == nullptr) {
        releaseSignals();
        const char* term = std::getenv("TERM");
        failWithoutTerminal(std::string("cannot drive the terminal type TERM=\"") +
                            (term != nullptr ? term : "") + "\"");
    }
    set_escdelay(kEscapeDelayMs);
    cbreak();  // Ctrl+C still interrupts
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    scrollok(stdscr, FALSE);
    idlok(stdscr, FALSE);
    meta(stdscr, TRUE);
    display.start();
    crashReset = crashResetSequence();
    armCrashRestore(shell.shellModes, crashReset);

    const auto [rows, cols] = terminalSize();
    display.resize(rows, cols);
    screen.setChangeListener([this] { wake.post(kWakeDraw); });
    screen.markAllDirty();
    startThread();
}

// A window too small for the screen is asked to grow before curses starts; the enlarge notice
// waits a moment for the answer. The size it had is asked back for when the last program ends.
void TerminalHost::Impl::askToGrow() {
    const auto now = windowSize();
    if (!now) return;
    const auto wanted = enlargementFor(*now);
    if (!wanted) return;
    // After a hand-over the window keeps the size it had before the first request.
    const WindowSize original = shell.sizeRequest ? shell.sizeRequest->original : *now;
    shell.sizeRequest = SizeRequest{original, *wanted};
    writeToTerminal(windowSizeRequest(*wanted));
    display.holdNotice(true);
    noticeDue = SteadyClock::now() + kGrowthWait;
}

void TerminalHost::Impl::startThread() {
    try {
        thread = std::thread([this] { run(); });
    } catch (const std::exception& error) {
        const std::lock_guard lock(restoreMutex);
        giveBackLocked();
        failWithoutTerminal(std::string("cannot start the terminal thread: ") + error.what());
    }
}

void TerminalHost::Impl::run() {
    TickSchedule schedule(SteadyClock::now());
    std::optional<SteadyClock::time_point> drawDue;
    while (!stopping) {
        const auto now = SteadyClock::now();
        if (now >= schedule.next()) {
            tick();
            drawDue.reset();
            schedule.advance(SteadyClock::now());
            continue;
        }
        if (drawDue && now >= *drawDue) {
            flush();
            drawDue.reset();
        }
        if (noticeDue && now >= *noticeDue) showNoticeIfStillSmall();
        auto deadline = schedule.next();
        if (drawDue && *drawDue < deadline) deadline = *drawDue;
        if (noticeDue && *noticeDue < deadline) deadline = *noticeDue;
        const timespec timeout = toTimespec(deadline - now);
        std::array<pollfd, 2> fds = {{{STDIN_FILENO, POLLIN, 0}, {wake.readFd(), POLLIN, 0}}};
        if (ppoll(fds.data(), fds.size(), &timeout, nullptr) <= 0) continue;
        if ((fds[1].revents & POLLIN) != 0) handleWake(drawDue);
        if ((fds[0].revents & POLLIN) != 0) readKeys();
        // The terminal has gone away: end as a hang-up would.
        if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) endBySignal(SIGHUP);
    }
    // What the program wrote last reaches the terminal before it is given back or handed over.
    flush();
    noteThreadEnded();
}

void TerminalHost::Impl::handleWake(std::optional<SteadyClock::time_point>& drawDue) {
    for (const std::uint8_t message : wake.drain()) {
        if (message == kWakeDraw) {
            if (!drawDue) drawDue = SteadyClock::now() + kDrawCoalescing;
        } else if (message == kWakeDrawNow) {
            drawDue = SteadyClock::now();
        } else if (message == kWakeStop) {
            stopping = true;
        } else if (isEndingSignal(message)) {
            endBySignal(message);
        } else if (message == SIGWINCH) {
            resized();
        } else if (message == SIGTSTP) {
            suspend();
        }
    }
}

void TerminalHost::Impl::tick() {
    ticker.runCallbacks();
    speaker.onTick();
    {
        const std::lock_guard lock(waitMutex);
        ++tickCount;
    }
    waitChanged.notify_all();
    flush();
}

void TerminalHost::Impl::flush() {
    switch (picture->draw(LINES, COLS, display.colourMode())) {
        case PictureView::Frame::kPicture:
            return;
        case PictureView::Frame::kPictureEnded:
            if (display.resize(LINES, COLS)) screen.markAllDirty();
            break;
        case PictureView::Frame::kText:
            break;
    }
    if (screen.takeChanges(changes)) display.draw(changes);
}

void TerminalHost::Impl::readKeys() {
    wint_t value = 0;
    for (int result = wget_wch(stdscr, &value); result != ERR; result = wget_wch(stdscr, &value)) {
        const bool isKeyCode = result == KEY_CODE_YES;
        // Size changes arrive as SIGWINCH on the wake pipe; curses' own notice is not needed.
        if (isKeyCode && value == KEY_RESIZE) continue;
        const auto key = decodeKey({isKeyCode, static_cast<std::uint32_t>(value)});
        if (!key) continue;
        keyboard.push(*key);
        {
            const std::lock_guard lock(waitMutex);
            ++keyCount;
        }
        waitChanged.notify_all();
    }
}

void TerminalHost::Impl::resized() {
    const auto [rows, cols] = terminalSize();
    picture->invalidate();
    if (display.resize(rows, cols)) {
        screen.markAllDirty();
        // Grown as asked, or by hand: a later shrink shows the notice at once.
        noticeDue.reset();
        display.holdNotice(false);
    }
    flush();
}

void TerminalHost::Impl::showNoticeIfStillSmall() {
    noticeDue.reset();
    display.holdNotice(false);
    if (!display.fits()) resized();
}

// Ctrl+Z: the shell gets the terminal back whole before the process stops, and the program
// takes it again, everything drawn anew, only once it is continued.
void TerminalHost::Impl::suspend() {
    lendToShell();
    stopForJobControl();
    doupdate();  // back to the program's modes and screen
    resized();
}

// Draws what is pending, silences the speaker, leaves curses and puts the shell's modes back,
// keeping curses ready to resume. Runs on the thread that owns curses.
void TerminalHost::Impl::lendToShell() {
    flush();
    speaker.silence();
    endwin();
    std::fflush(stdout);
    tcsetattr(STDIN_FILENO, TCSADRAIN, &shell.shellModes);
}

void TerminalHost::Impl::endBySignal(int signalNumber) {
    {
        const std::lock_guard lock(restoreMutex);
        giveBackLocked();
    }
    std::_Exit(kSignalStatusBase + signalNumber);
}

// Before this process is replaced by the other program: the terminal goes back to the shell's
// modes, and the hand-over tells the next program what they are and what size to ask back for.
void TerminalHost::Impl::handOver() {
    stopThread();
    {
        const std::lock_guard lock(restoreMutex);
        if (restored) return;
        lendToShell();
        releaseSignals();
    }
    // An ending signal that came in meanwhile ends the program here, its terminal given back.
    exitOnEndingSignalPosted();
    putHandoverInEnvironment(shell);
}

// The other program could not be started: this one carries on, with the terminal as before.
void TerminalHost::Impl::takeBackAfterHandover() {
    clearHandoverFromEnvironment();
    {
        const std::lock_guard lock(restoreMutex);
        if (restored) return;
        routeSignals(wake.writeFd());
        armCrashRestore(shell.shellModes, crashReset);
        doupdate();
        const auto [rows, cols] = terminalSize();
        picture->invalidate();
        display.resize(rows, cols);
        screen.markAllDirty();
    }
    stopping = false;
    {
        const std::lock_guard lock(waitMutex);
        threadEnded = false;
    }
    startThread();
}

void TerminalHost::Impl::stopThread() {
    if (!thread.joinable()) return;
    stopping = true;
    // Called from a tick callback: the loop ends once the callback returns.
    if (std::this_thread::get_id() == thread.get_id()) return;
    wake.post(kWakeStop);
    thread.join();
}

// Runs on the thread that owns curses: the terminal thread, or the program thread once the
// terminal thread has ended.
void TerminalHost::Impl::giveBackLocked() {
    if (restored) return;
    restored = true;
    screen.setChangeListener({});
    speaker.silence();
    if (curses != nullptr) {
        endwin();
        delscreen(curses);
        curses = nullptr;
    }
    std::fflush(stdout);
    tcsetattr(STDIN_FILENO, TCSADRAIN, &shell.shellModes);
    if (const auto now = windowSize();
        shell.sizeRequest && now && shouldAskBack(*shell.sizeRequest, *now)) {
        writeToTerminal(windowSizeRequest(shell.sizeRequest->original));
    }
    releaseSignals();
    noteThreadEnded();
}

void TerminalHost::Impl::exitOnEndingSignalPosted() {
    for (const std::uint8_t message : wake.drain()) {
        if (isEndingSignal(message)) std::_Exit(kSignalStatusBase + message);
    }
}

void TerminalHost::Impl::noteThreadEnded() {
    {
        const std::lock_guard lock(waitMutex);
        threadEnded = true;
    }
    waitChanged.notify_all();
}

TerminalHost::TerminalHost() {
    if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
        failWithoutTerminal("this program needs a terminal: standard input and output must be one");
    }
    try {
        impl_ = std::make_unique<Impl>();
    } catch (const std::exception& error) {
        failWithoutTerminal(std::string("cannot set up the terminal: ") + error.what());
    }
    impl_->takeOver();
}

TerminalHost::~TerminalHost() {
    restoreTerminal();
}

TextScreen& TerminalHost::screen() {
    return impl_->screen;
}
Keyboard& TerminalHost::keyboard() {
    return impl_->keyboard;
}
Speaker& TerminalHost::speaker() {
    return impl_->speaker;
}
Clock& TerminalHost::clock() {
    return impl_->clock;
}
Ticker& TerminalHost::ticker() {
    return impl_->ticker;
}

void TerminalHost::waitForTick() {
    std::unique_lock lock(impl_->waitMutex);
    if (impl_->threadEnded) {
        // The terminal is given back and its timer has stopped: time still passes.
        lock.unlock();
        std::this_thread::sleep_for(kTickPeriod);
        return;
    }
    const std::uint64_t ticks = impl_->tickCount;
    const std::uint64_t keys = impl_->keyCount;
    impl_->waitChanged.wait(lock, [&] {
        return impl_->tickCount != ticks || impl_->keyCount != keys || impl_->threadEnded;
    });
}

Key TerminalHost::waitForKey() {
    // Whatever the program drew before asking for a key is complete: show it without waiting
    // out the gathering delay, so that an echoed key appears at once.
    if (impl_->keyboard.empty()) impl_->wake.post(kWakeDrawNow);
    for (;;) {
        std::uint64_t keysSeen = 0;
        bool ended = false;
        {
            const std::lock_guard lock(impl_->waitMutex);
            keysSeen = impl_->keyCount;
            ended = impl_->threadEnded;
        }
        if (auto key = impl_->keyboard.poll()) return *key;
        if (ended) {
            std::this_thread::sleep_for(kTickPeriod);
            continue;
        }
        std::unique_lock lock(impl_->waitMutex);
        impl_->waitChanged.wait(lock,
                                [&] { return impl_->keyCount != keysSeen || impl_->threadEnded; });
    }
}

AdapterReport TerminalHost::displayAdapters() const {
    return adapterReportFor(impl_->pictureSupport);
}

void TerminalHost::showPicture(const MonoPicture& picture) {
    impl_->picture->show(picture);
    impl_->wake.post(kWakeDraw);
}

void TerminalHost::endPicture() {
    impl_->picture->end();
    impl_->wake.post(kWakeDraw);
}

void TerminalHost::restoreTerminal() {
    impl_->stopThread();
    {
        const std::lock_guard lock(impl_->restoreMutex);
        impl_->giveBackLocked();
    }
    // An ending signal that came in while the terminal thread was stopping still ends the
    // program, now that the terminal is back.
    if (!impl_->thread.joinable() || impl_->thread.get_id() != std::this_thread::get_id()) {
        impl_->exitOnEndingSignalPosted();
    }
}

FileDevice& TerminalHost::files() {
    return impl_->files;
}

int TerminalHost::startProgram(const std::string& fileName) {
    std::string path;
    if (const int error = impl_->files.programFile(fileName, path)) return error;
    impl_->handOver();
    const int error = impl_->files.startProgram(path, fileName);
    impl_->takeBackAfterHandover();
    return error;
}

}  // namespace zem::host
