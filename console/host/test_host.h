// The host that tests run programs against: a scripted user at the keyboard, a virtual clock
// whose time passes only when the program waits, and a speaker that records its tones.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/host/host.h"
#include "console/host/screen_place.h"
#include "console/host/test_file_device.h"

namespace zem::host {

// Thrown when the program waits for a key and the script has none left: ends a scripted run.
// Not a std::exception, so that no handler inside the program can swallow it.
class ScriptEnded {};

// Thrown when the program starts another program in its place: ends a scripted run.
struct ProgramStarted {
    std::string fileName;
};

// A clock that stands still until advanced. Starts at 2026-12-12 10:00:00.
class VirtualClock : public Clock {
public:
    [[nodiscard]] double secondsSinceMidnight() const override { return seconds_; }
    [[nodiscard]] CalendarDate today() const override { return date_; }
    void set(CalendarDate date, double secondsSinceMidnight);
    void advance(double seconds);
    // Virtual seconds since the clock was created, counting across days.
    [[nodiscard]] double elapsed() const { return elapsed_; }

private:
    CalendarDate date_{2026, 12, 12};
    double seconds_ = 10 * 3600.0;
    double elapsed_ = 0;
};

struct Tone {
    int frequencyHz = 0;
    int ticks = 0;
    bool operator==(const Tone&) const = default;
};

class RecordingSpeaker : public Speaker {
public:
    void tone(int frequencyHz, int ticks) override { tones.push_back({frequencyHz, ticks}); }
    std::vector<Tone> tones;
};

// The scripted user types each key when the program looks for one (after an optional delay),
// so a flush of the type-ahead buffer never loses a scripted key. typeAhead() puts keys in the
// buffer at once, as keys typed before the program asks.
class ScriptedKeyboard : public Keyboard {
public:
    explicit ScriptedKeyboard(const VirtualClock& clock) : clock_(clock) {}
    [[nodiscard]] std::optional<Key> poll() override;
    void script(Key key, double delaySeconds);
    [[nodiscard]] bool scriptEmpty() const { return script_.empty(); }
    // Virtual time at which the next scripted key is typed (its delay counts from the moment the
    // program first looks for it).
    [[nodiscard]] double nextDue() const;

private:
    struct Scripted {
        Key key;
        double delaySeconds;
    };
    const VirtualClock& clock_;
    std::deque<Scripted> script_;
    double headSince_ = -1;  // when the program first looked for the head key; -1: not yet
};

// A picture the program showed, with the virtual times at which it came and went.
struct PictureShown {
    MonoPicture picture;
    double shownAtSeconds = 0;
    double endedAtSeconds = -1;  // -1 while it is still showing
};

// The screen as it stood when the program began to wait for a key.
struct ScreenSnapshot {
    std::array<Cell, kScreenCells> cells{};
    CursorState cursor;
    bool capsLock = false;
    double elapsedSeconds = 0;  // virtual time since the test began

    [[nodiscard]] Cell cell(int row, int col) const {
        return cells[(row - 1) * kScreenCols + col - 1];
    }
    [[nodiscard]] std::string text(int row, int col, int length) const;
    [[nodiscard]] std::string at(ScreenPlace place) const {
        return text(place.row, place.col, place.length);
    }
    [[nodiscard]] std::string row(int r) const { return text(r, 1, kScreenCols); }
    // Rows first..last (inclusive), one string each.
    [[nodiscard]] std::vector<std::string> rows(int first, int last) const;
};

class TestHost : public Host {
public:
    TestHost();
    TextScreen& screen() override { return screen_; }
    Keyboard& keyboard() override { return keyboard_; }
    Speaker& speaker() override { return speaker_; }
    Clock& clock() override { return clock_; }
    Ticker& ticker() override { return ticker_; }
    // Advances virtual time by one tick and runs the tick callbacks.
    void waitForTick() override;
    Key waitForKey() override;
    // The test file device (see TestFileDevice): the process's current directory unless told
    // otherwise, faults as the test injects them.
    TestFileDevice& files() override { return files_; }
    // Records the request and ends the run with ProgramStarted when the file device finds the
    // program; otherwise returns the device's error number.
    int startProgram(const std::string& fileName) override;
    std::vector<std::string> programsStarted;

    // The display adapters the survey finds (a test sets them), and the pictures shown.
    [[nodiscard]] AdapterReport displayAdapters() const override { return adapters; }
    void showPicture(const MonoPicture& picture) override;
    void endPicture() override;
    AdapterReport adapters;
    std::vector<PictureShown> picturesShown;

    // The scripted user. type() and typeAhead() take keys in key notation (key_notation.h):
    // "N{Enter}" is N then Enter, "{F10}Y" is F10 then Y.
    TestHost& press(Key key, double afterSeconds = 0);
    TestHost& type(std::string_view keys);
    TestHost& typeAhead(std::string_view keys);

    VirtualClock& virtualClock() { return clock_; }
    RecordingSpeaker& recordingSpeaker() { return speaker_; }
    [[nodiscard]] long ticks() const { return ticks_; }

    // Reading the screen: code page 437 text and cells.
    [[nodiscard]] std::string text(int row, int col, int length) const;
    [[nodiscard]] std::string at(ScreenPlace place) const {
        return text(place.row, place.col, place.length);
    }
    [[nodiscard]] std::string row(int row) const { return screen_.rowText(row); }
    // Rows first..last (inclusive), one string each.
    [[nodiscard]] std::vector<std::string> rows(int first, int last) const;
    [[nodiscard]] Cell cell(int row, int col) const { return screen_.read(row, col); }
    // The whole screen as 25 lines of text, for failure messages.
    [[nodiscard]] std::string dump() const;
    [[nodiscard]] ScreenSnapshot snapshot() const;

    // One snapshot for every time the program waited for a key, in order.
    std::vector<ScreenSnapshot> keyWaits;
    // Called each time the program begins to wait for a key, before its snapshot is taken: lets
    // a test look at the program's state between keys. Empty by default.
    std::function<void()> onKeyWait;

private:
    TextScreen screen_;
    VirtualClock clock_;
    ScriptedKeyboard keyboard_{clock_};
    RecordingSpeaker speaker_;
    Ticker ticker_;
    TestFileDevice files_;
    long ticks_ = 0;
};

}  // namespace zem::host
