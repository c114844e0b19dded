// Environment variables for tests.
#include "tests/support/environment_variable.h"

#include <stdlib.h>

#include <cstdlib>
#include <utility>

namespace zem::test {

EnvironmentVariable::EnvironmentVariable(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name)) {
    // A null from getenv means the variable was absent, so previous_ stays empty and the
    // destructor unsets it instead of restoring an empty value.
    if (const char* old = std::getenv(name_.c_str())) previous_ = old;
    put(name_, value);
}

EnvironmentVariable::~EnvironmentVariable() {
    put(name_, previous_);
}

void EnvironmentVariable::put(const std::string& name, const std::optional<std::string>& value) {
    // The overwrite flag of 1 replaces any value already set.
    if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
    } else {
        ::unsetenv(name.c_str());
    }
}

}  // namespace zem::test
