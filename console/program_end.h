// Ending a program from anywhere inside it: the program's run function catches ProgramEnded and
// returns its status, so that the terminal is given back on the way out.
#pragma once

#include <stdexcept>

namespace zem::console {

class ProgramEnded : public std::exception {
public:
    explicit ProgramEnded(int status) : status_(status) {}
    [[nodiscard]] int status() const { return status_; }
    [[nodiscard]] const char* what() const noexcept override { return "program ended"; }

private:
    int status_;
};

[[noreturn]] inline void endProgram(int status) { throw ProgramEnded(status); }

}  // namespace zem::console
