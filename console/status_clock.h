// The live clock of the status line: eleven cells "hh:mm:ss am" written straight into the screen
// and advanced by the timer tick once every 18 ticks, about once a second.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "console/host/host.h"

namespace zem::console {

inline constexpr int kClockTicksPerAdvance = 18;  // timer ticks per second shown
inline constexpr int kClockWidth = 11;            // cells

// The time one second later; 23:59:59 wraps to 00:00:00.
[[nodiscard]] host::TimeOfDay nextSecond(host::TimeOfDay time);
// "hh:mm:ss am": the hour modulo 12 with 0 shown as 12, a for hours 0-11 and p for 12-23.
[[nodiscard]] std::string clockText(host::TimeOfDay time);

// A running clock. The program thread places it; the timer tick advances it. Both go through
// the one lock, so a tick never sees a half-moved clock.
class StatusClock {
public:
    explicit StatusClock(host::TextScreen& screen) : screen_(screen) {}

    // Shows the second after `now` at (row, col) at once and starts counting 18 ticks afresh.
    void place(int row, int col, std::uint8_t attribute, host::TimeOfDay now);
    // One timer tick.
    void tick();

private:
    void drawLocked();

    std::mutex mutex_;
    host::TextScreen& screen_;
    host::TimeOfDay time_;
    int row_ = 0;
    int col_ = 0;
    std::uint8_t attribute_ = 0;
    int ticksLeft_ = kClockTicksPerAdvance;
};

}  // namespace zem::console
