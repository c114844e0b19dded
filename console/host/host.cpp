// Device pieces shared by the real and the test host: the key buffer, the tick callbacks, the
// time of day, and the current-host accessor.
#include "console/host/host.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace zem::host {

std::optional<Key> Keyboard::poll() {
    std::lock_guard lock(mutex_);
    if (queue_.empty()) return std::nullopt;
    const Key key = queue_.front();
    queue_.pop_front();
    // Caps lock is applied when a key is taken, not when it is pushed, so changing it also affects
    // keys already queued.
    return applyCapsLock(key, capsLock_);
}

void Keyboard::flush() {
    std::lock_guard lock(mutex_);
    queue_.clear();
}

void Keyboard::setCapsLock(bool on) {
    std::lock_guard lock(mutex_);
    capsLock_ = on;
}

bool Keyboard::capsLock() const {
    std::lock_guard lock(mutex_);
    return capsLock_;
}

// All Keyboard members take the same mutex, so keys may be pushed from another thread while the
// main one polls.
void Keyboard::push(Key key) {
    std::lock_guard lock(mutex_);
    queue_.push_back(key);
}

bool Keyboard::empty() const {
    std::lock_guard lock(mutex_);
    return queue_.empty();
}

TimeOfDay Clock::timeOfDay() const {
    // floor drops the fraction, e.g. 3725.9 seconds gives 3725, which is 1:02:05.
    const auto whole = static_cast<long>(std::floor(secondsSinceMidnight()));
    return TimeOfDay{static_cast<int>(whole / 3600), static_cast<int>((whole / 60) % 60),
                     static_cast<int>(whole % 60)};
}

int Ticker::add(Callback callback) {
    std::lock_guard lock(mutex_);
    const int id = nextId_++;
    callbacks_.emplace(id, std::move(callback));
    return id;
}

void Ticker::remove(int id) {
    std::lock_guard lock(mutex_);
    callbacks_.erase(id);
}

void Ticker::runCallbacks() {
    std::lock_guard lock(mutex_);
    for (auto& [id, callback] : callbacks_) callback();
}

Key Host::waitForKey() {
    // Between polls it waits one tick, so a pushed key is seen at the latest after the next tick.
    for (;;) {
        if (auto key = keyboard().poll()) return *key;
        waitForTick();
    }
}

namespace {
Host* currentHost = nullptr;
}

Host& current() {
    // Throws unless a HostScope is alive.
    if (currentHost == nullptr) throw std::logic_error("no host installed");
    return *currentHost;
}

// Saves the host it replaces and restores it on destruction, so scopes nest and an inner one hands
// the outer host back.
HostScope::HostScope(Host& host) : previous_(currentHost) {
    currentHost = &host;
}
HostScope::~HostScope() {
    currentHost = previous_;
}

}  // namespace zem::host
