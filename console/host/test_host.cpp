// The test host: virtual time that passes only while the program waits, and a scripted user.
#include "console/host/test_host.h"

#include <chrono>
#include <cmath>

#include "console/host/key_notation.h"

namespace zem::host {

void VirtualClock::set(CalendarDate date, double secondsSinceMidnight) {
    date_ = date;
    seconds_ = secondsSinceMidnight;
}

// elapsed_ never wraps; seconds_ wraps at midnight, and each wrap moves the date one day through
// the chrono calendar, so 86399.5 plus 1 second on 31 December gives 0.5 seconds on 1 January of
// the next year.
void VirtualClock::advance(double seconds) {
    elapsed_ += seconds;
    seconds_ += seconds;
    while (seconds_ >= kSecondsPerDay) {
        seconds_ -= kSecondsPerDay;
        using namespace std::chrono;
        const year_month_day ymd{
            sys_days{year{date_.year} / month{unsigned(date_.month)} / day{unsigned(date_.day)}} +
            days{1}};
        date_ = {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
    }
}

std::optional<Key> ScriptedKeyboard::poll() {
    // Keys already in the buffer, such as typed-ahead ones, come before any scripted key.
    if (auto key = Keyboard::poll()) return key;
    if (script_.empty()) return std::nullopt;
    // A negative headSince_ means no poll has seen the head yet; its delay is counted from the
    // first poll that sees it, not from when it was scripted.
    if (headSince_ < 0) headSince_ = clock_.elapsed();
    // With delay 0.5 first seen at elapsed 2.0, the key is returned by the first poll at 2.5 or
    // later.
    if (clock_.elapsed() < nextDue()) return std::nullopt;
    const Key key = script_.front().key;
    script_.pop_front();
    // Reset so that the next key's delay starts at the poll that first sees it.
    headSince_ = -1;
    return key;
}

void ScriptedKeyboard::script(Key key, double delaySeconds) {
    script_.push_back({key, delaySeconds});
}

// Before the head has been seen, it is due its delay after now; with an empty script, due now.
double ScriptedKeyboard::nextDue() const {
    return script_.empty() || headSince_ < 0
               ? clock_.elapsed() + (script_.empty() ? 0 : script_.front().delaySeconds)
               : headSince_ + script_.front().delaySeconds;
}

TestHost::TestHost() = default;

void TestHost::waitForTick() {
    // Each wait moves virtual time on by exactly one tick before the tick callbacks run.
    clock_.advance(1.0 / kTicksPerSecond);
    ++ticks_;
    ticker_.runCallbacks();
}

void TestHost::showPicture(const MonoPicture& picture) {
    picturesShown.push_back({picture, clock_.elapsed(), -1});
}

void TestHost::endPicture() {
    if (!picturesShown.empty() && picturesShown.back().endedAtSeconds < 0) {
        picturesShown.back().endedAtSeconds = clock_.elapsed();
    }
}

Key TestHost::waitForKey() {
    // The hook runs before the snapshot, so whatever it changes on the screen shows in the
    // recorded key wait.
    if (onKeyWait) onKeyWait();
    keyWaits.push_back(snapshot());
    for (;;) {
        if (auto key = keyboard_.poll()) return *key;
        // When nothing is buffered and the script is used up, the test ends here by exception
        // instead of waiting for ever.
        if (keyboard_.scriptEmpty()) throw ScriptEnded();
        waitForTick();
    }
}

// Recorded even when the start fails; a programFile error is returned as the result, and success
// throws ProgramStarted so the test sees the start without any exec.
int TestHost::startProgram(const std::string& fileName) {
    programsStarted.push_back(fileName);
    std::string path;
    if (const int error = files_.programFile(fileName, path)) return error;
    throw ProgramStarted{fileName};
}

TestHost& TestHost::press(Key key, double afterSeconds) {
    keyboard_.script(key, afterSeconds);
    return *this;
}

TestHost& TestHost::type(std::string_view keys) {
    // Scripted with press's default delay, whereas typeAhead pushes straight into the buffer, so
    // those keys come before any scripted one.
    for (const Key key : keysFromNotation(keys)) press(key);
    return *this;
}

TestHost& TestHost::typeAhead(std::string_view keys) {
    for (const Key key : keysFromNotation(keys)) keyboard_.push(key);
    return *this;
}

std::string TestHost::text(int row, int col, int length) const {
    return screen_.text(row, col, length);
}

std::vector<std::string> TestHost::rows(int first, int last) const {
    std::vector<std::string> out;
    // Both first and last are included.
    for (int r = first; r <= last; ++r) out.push_back(screen_.rowText(r));
    return out;
}

std::string TestHost::dump() const {
    std::string out;
    // Rows are numbered from 1, each ending in a newline.
    for (int r = 1; r <= kScreenRows; ++r) {
        out += screen_.rowText(r);
        out += '\n';
    }
    return out;
}

}  // namespace zem::host

namespace zem::host {

std::string ScreenSnapshot::text(int row, int col, int length) const {
    std::string out;
    // Stops at the last column, so col 78 with length 5 on an 80-column screen gives 3 characters;
    // only each cell's character is taken, narrowed to char.
    for (int c = col; c < col + length && c <= kScreenCols; ++c) {
        out.push_back(static_cast<char>(cell(row, c).character));
    }
    return out;
}

std::vector<std::string> ScreenSnapshot::rows(int first, int last) const {
    std::vector<std::string> out;
    for (int r = first; r <= last; ++r) out.push_back(row(r));
    return out;
}

// Taken at every key wait: the cells are copied once, straight into the snapshot.
ScreenSnapshot TestHost::snapshot() const {
    return ScreenSnapshot{.cells = screen_.cells(),
                          .cursor = screen_.cursor(),
                          .capsLock = keyboard_.capsLock(),
                          .elapsedSeconds = clock_.elapsed()};
}

}  // namespace zem::host
