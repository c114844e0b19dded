// The PC the programs were written for, as one object of small devices: text screen, keyboard,
// speaker, timer tick, clock and disk drives. A program reaches its host through current(); tests
// install a test host with HostScope.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "console/host/keys.h"
#include "console/host/text_screen.h"

namespace zem::host {

class FileDevice;

// The PC timer: 18.2 ticks a second.
inline constexpr double kTicksPerSecond = 18.2;
inline constexpr double kSecondsPerDay = 86400.0;

// The keyboard buffer. The device side pushes keys as they are typed; the program polls. Caps
// Lock applies when the program takes a key, not when it was typed: a terminal sends a line
// typed ahead or pasted in one burst, and what the program stores must not depend on how fast
// the keys came.
class Keyboard {
public:
    virtual ~Keyboard() = default;
    // The next waiting key (a capital while Caps Lock is set), or nothing when the buffer is
    // empty. Never waits.
    [[nodiscard]] virtual std::optional<Key> poll();
    // Discards every waiting key.
    virtual void flush();
    virtual void setCapsLock(bool on);
    [[nodiscard]] virtual bool capsLock() const;

    // Device side: a key typed by the user.
    void push(Key key);
    [[nodiscard]] bool empty() const;

private:
    mutable std::mutex mutex_;
    std::deque<Key> queue_;
    bool capsLock_ = false;
};

// The PC speaker: tones are queued and played without holding up the program.
class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void tone(int frequencyHz, int ticks) = 0;
};

struct TimeOfDay {
    int hours = 0;  // 0-23
    int minutes = 0;
    int seconds = 0;
};

struct CalendarDate {
    int year = 1980;
    int month = 1;  // 1-12
    int day = 1;    // 1-31
};

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since midnight, 0 <= s < 86400, with the fraction.
    [[nodiscard]] virtual double secondsSinceMidnight() const = 0;
    [[nodiscard]] virtual CalendarDate today() const = 0;
    [[nodiscard]] TimeOfDay timeOfDay() const;
};

// Short callbacks run on every timer tick, beside the program. A callback runs on the tick's own
// thread in the real host; it must be quick and must not add or remove callbacks.
class Ticker {
public:
    using Callback = std::function<void()>;
    virtual ~Ticker() = default;
    // Returns an id for remove().
    int add(Callback callback);
    // After remove() returns, the callback is not running and never runs again.
    void remove(int id);
    // Tick side: runs every callback once.
    void runCallbacks();

private:
    std::mutex mutex_;
    std::map<int, Callback> callbacks_;
    int nextId_ = 1;
};

// What a survey of the display adapters finds, as the PC's probes would answer it. The default
// is a plain monochrome adapter, on which no title picture can be shown.
struct AdapterReport {
    // Bits 4-5 of the equipment byte: the initial display (3 = 80 x 25 monochrome).
    int equipmentDisplay = 3;
    // Active display code of the read-display-combination call; -1 when the call is missing.
    int displayCombination = -1;
    // The EGA-class BIOS information call, when such a BIOS answers it.
    bool egaBios = false;
    bool egaMonochrome = false;
    int egaMemoryCode = 0;   // memory in 64 KB steps, less one
    int egaRowsLessOne = 0;  // text rows less one
    // Memory tests (write 55AAh, read it back) at B000:0FA0 and B800:0FA0.
    bool monoMemory = true;
    bool colourMemory = false;
    // Bit 7 of the monochrome status port changes (a retrace that a Hercules card shows), and
    // the memory test at B000:7FFE then succeeds (after enabling its graphics page if need be).
    bool herculesRetrace = false;
    bool herculesMemory = false;
    // What the video BIOS reports as the current mode and number of columns.
    int videoMode = 7;
    int columns = 80;
};

// A graphics screen of one bit per pixel: a set bit shows white, a clear bit black.
struct MonoPicture {
    int width = 0;   // pixels
    int height = 0;  // pixel rows
    // width / 8 bytes for each pixel row, top row first, the leftmost pixel in the high bit.
    std::vector<std::uint8_t> bits;

    [[nodiscard]] int bytesPerRow() const { return width / 8; }
    [[nodiscard]] bool pixel(int x, int y) const {
        const std::size_t index =
            static_cast<std::size_t>(y) * static_cast<std::size_t>(bytesPerRow()) +
            static_cast<std::size_t>(x / 8);
        return (bits[index] & (0x80 >> (x % 8))) != 0;
    }
    bool operator==(const MonoPicture&) const = default;
};

// Console state of the running program (current colours and the scrolling region), kept here
// because it belongs to the one console the program drives.
struct ConsoleState {
    std::uint8_t attribute = 0x07;  // current colour pair as an attribute byte
    int viewTop = 1;                // rows that clearing and scrolling affect
    int viewBottom = kScreenRows;
};

class Host {
public:
    virtual ~Host() = default;
    virtual TextScreen& screen() = 0;
    virtual Keyboard& keyboard() = 0;
    virtual Speaker& speaker() = 0;
    virtual Clock& clock() = 0;
    virtual Ticker& ticker() = 0;
    // Sleeps until the next timer tick or until a key arrives, whichever is first.
    virtual void waitForTick() = 0;
    // Sleeps until a key is waiting and returns it.
    virtual Key waitForKey();

    // The disk drives.
    virtual FileDevice& files() = 0;
    // Starts the program with the given bare file name from the current directory in place of
    // this one. Returns only on failure, with the error number (kErrorFileNotFound when there is
    // no such file, kErrorPermissionDenied when it may not be run).
    virtual int startProgram(const std::string& fileName) = 0;

    // The display adapters: what a survey finds, and the graphics screen. showPicture puts the
    // screen in a graphics mode showing the picture until endPicture() brings the text screen
    // back. A host without pictures does nothing.
    [[nodiscard]] virtual AdapterReport displayAdapters() const { return {}; }
    virtual void showPicture(const MonoPicture& /*picture*/) {}
    virtual void endPicture() {}

    ConsoleState console;
};

// The host of the running program.
Host& current();

// Installs a host as current() for the scope's lifetime (restoring the previous one after).
class HostScope {
public:
    explicit HostScope(Host& host);
    ~HostScope();
    HostScope(const HostScope&) = delete;
    HostScope& operator=(const HostScope&) = delete;

private:
    Host* previous_;
};

}  // namespace zem::host
