// The speaker: tones wait in a queue and sound one after the other, each for its number of
// timer ticks, while the program carries on. Audible only on a Linux virtual console.
#pragma once

#include <deque>
#include <mutex>

#include "console/host/host.h"

namespace zem::host {

class ToneSpeaker : public Speaker {
public:
    // consoleFd: a Linux virtual console that takes the tone ioctl, or -1 for a silent speaker
    // (tones still take their time in the queue).
    explicit ToneSpeaker(int consoleFd);
    void tone(int frequencyHz, int ticks) override;

    // Timer side: counts the sounding tone down and starts the next one.
    void onTick();
    // Stops the sound and forgets the queue.
    void silence();

    // A file descriptor of the virtual console the program runs on, or -1 elsewhere.
    [[nodiscard]] static int findConsole();

private:
    struct Tone {
        int frequencyHz;
        int ticks;
    };
    void startNextLocked();
    void soundLocked(int frequencyHz) const;

    std::mutex mutex_;
    int consoleFd_;
    std::deque<Tone> queue_;
    int ticksLeft_ = 0;  // of the sounding tone; 0 when quiet
};

}  // namespace zem::host
