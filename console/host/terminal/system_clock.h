// The time of day and the date from the system clock, in local time.
#pragma once

#include "console/host/host.h"

namespace zem::host {

class SystemClock : public Clock {
public:
    [[nodiscard]] double secondsSinceMidnight() const override;
    [[nodiscard]] CalendarDate today() const override;
};

}  // namespace zem::host
