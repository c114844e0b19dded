// The displays that run from the timer tick beside the program (the status-line clock and the
// star field), as the program's session records them: each running display is owned by its tick
// callback, so it goes away with the host's ticker, and the session keeps a weak hold on it.
#pragma once

#include <memory>

#include "console/host/host.h"
#include "console/status_clock.h"
#include "console/twinkle.h"

namespace zem::console {

// A display running from the timer tick, and where its callback is registered.
template <typename Display>
struct Running {
    std::weak_ptr<Display> display;
    host::Ticker* ticker = nullptr;
    int callbackId = 0;

    // The display if it still runs (its ticker still holds it).
    std::shared_ptr<Display> get() const { return display.lock(); }

    void start(host::Ticker& on, const std::shared_ptr<Display>& started) {
        ticker = &on;
        callbackId = on.add([started] { started->tick(); });
        display = started;
    }

    // Releases the tick; when this returns the display's tick is not running and never runs
    // again. Returns the display so that the caller can finish with it.
    std::shared_ptr<Display> stop() {
        auto stopped = display.lock();
        if (stopped) ticker->remove(callbackId);
        display.reset();
        ticker = nullptr;
        return stopped;
    }
};

// What runs from the timer tick. Used from the program thread only.
struct TickDisplays {
    Running<StatusClock> clock;
    Running<Twinkle> twinkle;
};

}  // namespace zem::console
