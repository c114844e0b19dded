// Local time of day (with the fraction of the second) and today's date.
#include "console/host/terminal/system_clock.h"

#include <chrono>
#include <ctime>

namespace zem::host {
namespace {

struct LocalNow {
    std::tm fields{};
    double fraction = 0;  // of the current second
};

LocalNow localNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto whole = floor<seconds>(now);
    LocalNow out;
    const std::time_t t = system_clock::to_time_t(whole);
    localtime_r(&t, &out.fields);
    out.fraction = duration<double>(now - whole).count();
    return out;
}

}  // namespace

double SystemClock::secondsSinceMidnight() const {
    const LocalNow now = localNow();
    // A leap second (tm_sec 60) is held at the last second of the day.
    const double seconds =
        now.fields.tm_hour * 3600.0 + now.fields.tm_min * 60.0 + now.fields.tm_sec + now.fraction;
    return seconds < kSecondsPerDay ? seconds : kSecondsPerDay - 1e-6;
}

CalendarDate SystemClock::today() const {
    const LocalNow now = localNow();
    return {now.fields.tm_year + 1900, now.fields.tm_mon + 1, now.fields.tm_mday};
}

}  // namespace zem::host
