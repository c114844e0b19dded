// Tones on the console speaker through the kernel's tone ioctl; silent on other terminals
// (a burst of terminal bells is no substitute for a tone).
#include "console/host/terminal/tone_speaker.h"

#include <sys/ioctl.h>
#include <unistd.h>

#ifdef __linux__
#include <linux/kd.h>
#endif

namespace zem::host {
namespace {
constexpr long kTimerInputHz = 1193180;  // the PC timer chip's input clock
constexpr int kLowestAudibleHz = 37;
}  // namespace

ToneSpeaker::ToneSpeaker(int consoleFd) : consoleFd_(consoleFd) {}

int ToneSpeaker::findConsole() {
#ifdef __linux__
    int mode = 0;
    if (ioctl(STDOUT_FILENO, KDGETMODE, &mode) == 0) return STDOUT_FILENO;
#endif
    return -1;
}

void ToneSpeaker::tone(int frequencyHz, int ticks) {
    if (ticks <= 0) return;
    std::lock_guard lock(mutex_);
    queue_.push_back({frequencyHz, ticks});
    if (ticksLeft_ == 0) startNextLocked();
}

void ToneSpeaker::onTick() {
    std::lock_guard lock(mutex_);
    if (ticksLeft_ == 0) return;
    if (--ticksLeft_ == 0) startNextLocked();
}

void ToneSpeaker::silence() {
    std::lock_guard lock(mutex_);
    queue_.clear();
    ticksLeft_ = 0;
    soundLocked(0);
}

void ToneSpeaker::startNextLocked() {
    if (queue_.empty()) {
        soundLocked(0);
        return;
    }
    const Tone next = queue_.front();
    queue_.pop_front();
    ticksLeft_ = next.ticks;
    soundLocked(next.frequencyHz);
}

void ToneSpeaker::soundLocked(int frequencyHz) const {
    if (consoleFd_ < 0) return;
#ifdef __linux__
    const long divisor = frequencyHz >= kLowestAudibleHz ? kTimerInputHz / frequencyHz : 0;
    ioctl(consoleFd_, KIOCSOUND, divisor);
#else
    (void)frequencyHz;
#endif
}

}  // namespace zem::host
