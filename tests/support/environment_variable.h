// An environment variable set, or unset, for the lifetime of a test's object; what was there
// before comes back afterwards, so that a drive mapping or a PATH never leaks into another test.
#pragma once

#include <optional>
#include <string>

namespace zem::test {

class EnvironmentVariable {
public:
    // No value: the variable is unset.
    EnvironmentVariable(std::string name, const std::optional<std::string>& value);
    ~EnvironmentVariable();
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    static void put(const std::string& name, const std::optional<std::string>& value);

    std::string name_;
    std::optional<std::string> previous_;
};

}  // namespace zem::test
