// The waits sleep on the host: for a key, or tick by tick while watching the time of day.
#include "console/keyboard_ops.h"

#include <algorithm>
#include <cmath>

#include "console/host/host.h"
#include "console/text_output.h"

namespace zem::console {
namespace {
double timeOfDaySeconds() {
    return host::current().clock().secondsSinceMidnight();
}
}  // namespace

host::Key waitKey() {
    showCursor(false);
    return host::current().waitForKey();
}

// The time of day is watched tick by tick and the time that passed between two readings is
// added up, taking a reading that went backwards as midnight passing. So a pause that ends just
// after midnight, or that ends at midnight exactly, ends on time instead of a day later.
void pauseSeconds(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return;
    auto& pc = host::current();
    seconds = std::min(seconds, host::kSecondsPerDay);
    double passed = 0;
    double previous = timeOfDaySeconds();
    while (passed < seconds) {
        pc.waitForTick();
        const double now = timeOfDaySeconds();
        passed += now >= previous ? now - previous : now + host::kSecondsPerDay - previous;
        previous = now;
    }
}

void capsLockOn() {
    host::current().keyboard().setCapsLock(true);
}
void capsLockOff() {
    host::current().keyboard().setCapsLock(false);
}
void flushTypeAhead() {
    host::current().keyboard().flush();
}

}  // namespace zem::console
