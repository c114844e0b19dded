// Keyboard and time operations of the console: waiting for a key, the timed pause, Caps Lock
// and the type-ahead buffer.
#pragma once

#include "console/host/keys.h"

namespace zem::console {

// Hides the cursor and sleeps until a key arrives; returns it.
[[nodiscard]] host::Key waitKey();

// Waits the given number of seconds by the time of day, across midnight too. Keys typed
// meanwhile stay in the buffer. Zero, negative and non-finite lengths do not wait; a pause is
// at most one day.
void pauseSeconds(double seconds);

// While Caps Lock is on, letters typed without Shift arrive as capitals.
void capsLockOn();
void capsLockOff();

// Discards every key waiting in the buffer.
void flushTypeAhead();

}  // namespace zem::console
