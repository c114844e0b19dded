// The session in force, one at a time, as the program's runs and the tests nest them.
#include "console/session.h"

#include <stdexcept>

namespace zem::console {
namespace {
Session* sessionInForce = nullptr;
}

Session::Session() : previous_(sessionInForce) {
    sessionInForce = this;
}

Session::~Session() {
    sessionInForce = previous_;
}

Session& session() {
    if (sessionInForce == nullptr) throw std::logic_error("no session in force");
    return *sessionInForce;
}

}  // namespace zem::console
