// Ending a program from anywhere inside it: the program's run function catches ProgramEnded and
// returns its status, so that the terminal is given back on the way out. ProgramEnded is not a
// std::exception, so that no error handler mistakes it for an error.
#pragma once

#include <string>
#include <utility>

namespace zem::console {

class ProgramEnded {
public:
    explicit ProgramEnded(int status, std::string report = {})
        : status_(status), report_(std::move(report)) {}
    [[nodiscard]] int status() const { return status_; }
    // What to tell the user on the plain terminal after the screen is given back (may be empty).
    [[nodiscard]] const std::string& report() const { return report_; }

private:
    int status_;
    std::string report_;
};

// How a program run ended: its exit status and what to tell the user afterwards.
struct ProgramOutcome {
    int status = 0;
    std::string report;
};

[[noreturn]] inline void endProgram(int status, std::string report = {}) {
    throw ProgramEnded(status, std::move(report));
}

}  // namespace zem::console
