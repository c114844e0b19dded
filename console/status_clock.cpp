// The status-line clock: its time arithmetic, its text and its tick.
#include "console/status_clock.h"

namespace zem::console {

// Carries like an odometer: each field moves on only when the one below it wraps, so 10:59:59
// gives 11:00:00 and 10:58:59 gives 10:59:00.
host::TimeOfDay nextSecond(host::TimeOfDay time) {
    if (++time.seconds < 60) return time;
    time.seconds = 0;
    if (++time.minutes < 60) return time;
    time.minutes = 0;
    if (++time.hours < 24) return time;
    time.hours = 0;
    return time;
}

// twoDigits keeps only the last two decimal digits, so every field is exactly two characters. For
// example, 13:05:09 gives hour12 1 and "01:05:09 pm", and 00:30:00 gives "12:30:00 am".
std::string clockText(host::TimeOfDay time) {
    const auto twoDigits = [](int value) {
        return std::string{static_cast<char>('0' + value / 10 % 10),
                           static_cast<char>('0' + value % 10)};
    };
    const int hour12 = time.hours % 12 == 0 ? 12 : time.hours % 12;
    return twoDigits(hour12) + ':' + twoDigits(time.minutes) + ':' + twoDigits(time.seconds) +
           (time.hours < 12 ? " am" : " pm");
}

// The clock first advances a full 18 ticks after placing, so it shows the next second straight
// away. Resetting ticksLeft_ here stops a count left over from an earlier place from advancing it
// early.
void StatusClock::place(int row, int col, std::uint8_t attribute, host::TimeOfDay now) {
    std::lock_guard lock(mutex_);
    row_ = row;
    col_ = col;
    attribute_ = attribute;
    time_ = nextSecond(now);
    ticksLeft_ = kClockTicksPerAdvance;
    drawLocked();
}

void StatusClock::tick() {
    std::lock_guard lock(mutex_);
    // With 18 per advance, seventeen ticks return here and the eighteenth advances and redraws.
    if (--ticksLeft_ > 0) return;
    ticksLeft_ = kClockTicksPerAdvance;
    time_ = nextSecond(time_);
    drawLocked();
}

// The caller holds mutex_. clockText always gives exactly kClockWidth (11) characters, so text[i]
// stays in range.
void StatusClock::drawLocked() {
    const std::string text = clockText(time_);
    // One group, so that the display never shows a time half redrawn.
    screen_.locked([&](host::TextScreen& screen) {
        for (int i = 0; i < kClockWidth; ++i) {
            screen.write(row_, col_ + i,
                         host::Cell{static_cast<std::uint8_t>(text[i]), attribute_});
        }
    });
}

}  // namespace zem::console
