// A self-pipe that wakes the terminal thread's poll(): the program posts "draw" or "stop", a
// signal handler posts its signal number. Posting never blocks and is async-signal-safe.
#pragma once

#include <cstdint>
#include <vector>

namespace zem::host {

// Messages other than signal numbers (which are all below 64).
inline constexpr std::uint8_t kWakeDraw = 100;
inline constexpr std::uint8_t kWakeStop = 101;
// The program has gone back to waiting for a key: its burst of writes is over, draw at once.
inline constexpr std::uint8_t kWakeDrawNow = 102;

class WakePipe {
public:
    WakePipe();  // throws std::system_error when no pipe can be made
    ~WakePipe();
    WakePipe(const WakePipe&) = delete;
    WakePipe& operator=(const WakePipe&) = delete;

    // The end that poll() watches.
    [[nodiscard]] int readFd() const { return readFd_; }
    // The end that signal handlers write to.
    [[nodiscard]] int writeFd() const { return writeFd_; }

    // Posts one message; a full pipe drops it (the thread is awake with work queued anyway).
    void post(std::uint8_t message) const;
    // Every message waiting, in order.
    [[nodiscard]] std::vector<std::uint8_t> drain() const;

private:
    int readFd_ = -1;
    int writeFd_ = -1;
};

}  // namespace zem::host
