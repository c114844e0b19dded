// The deadlines of the 18.2 Hz timer tick on the steady clock. Each deadline is counted from
// the start, so rounding never adds up to drift.
#pragma once

#include <chrono>
#include <cstdint>

namespace zem::host {

class TickSchedule {
public:
    using Clock = std::chrono::steady_clock;
    // Falling further behind than this (the process was stopped or starved) starts the count
    // again instead of running a burst of ticks to catch up.
    static constexpr std::chrono::seconds kMaxLag{1};

    explicit TickSchedule(Clock::time_point start) : start_(start) {}

    // When the next tick is due.
    [[nodiscard]] Clock::time_point next() const {
        return start_ +
               std::chrono::nanoseconds(count_ * kNanosecondsPerTenSeconds / kTicksPerTenSeconds);
    }

    // The tick that was due has run at time now; moves on to the following one.
    void advance(Clock::time_point now) {
        if (++count_ == kTicksPerTenSeconds) {  // exactly ten seconds on: move the origin
            start_ += std::chrono::seconds(10);
            count_ = 0;
        }
        if (now - next() > kMaxLag) {
            start_ = now;
            count_ = 1;
        }
    }

private:
    // 18.2 ticks a second is exactly 182 ticks in ten seconds.
    static constexpr std::int64_t kTicksPerTenSeconds = 182;
    static constexpr std::int64_t kNanosecondsPerTenSeconds = 10'000'000'000;

    Clock::time_point start_;
    std::int64_t count_ = 1;
};

}  // namespace zem::host
