// The error trap of both programs: errors raised anywhere carry a number; an operation run in
// the trap shows a file or disk error's message or a printer error's notice and runs again, and
// any other error ends the program with the program-error notice. Each program gives its own
// style: where the message stands, whether it warbles, its key prompt and its notice.
#pragma once

#include <functional>
#include <stdexcept>

#include "console/error_numbers.h"
#include "console/program_end.h"

namespace zem::console {

// A numbered error of the file and device layer (or any other numbered failure).
class ZemError : public std::runtime_error {
public:
    explicit ZemError(int number);
    [[nodiscard]] int number() const { return number_; }

private:
    int number_;
};

// Throws ZemError with the number.
[[noreturn]] void raiseError(int number);

// How a program shows what its trap catches.
struct ErrorTrapStyle {
    int messageRow = 0;                          // the row of a file or disk error's message
    int (*messageColumn)(int number) = nullptr;  // its column
    bool warbleAfterMessage = false;
    // The key prompt after the message, in light cyan on black.
    void (*pressKey)() = nullptr;
    // Paints the program-error notice, waits for its key and stops the status clock; the trap
    // then ends the program.
    void (*showProgramError)() = nullptr;
};

// Puts the handler in force for the session; it stays armed until an error ends the program.
// A session starts with it withdrawn: errors then end the program at once, without the
// program-error notice.
void armErrorHandler();
[[nodiscard]] bool errorHandlerArmed();
// The number of the last error the handler saw; 0 before the first.
[[nodiscard]] int lastErrorNumber();

// Runs the operation until it gets through. While the handler is armed, a file or disk error
// shows its message (yellow on black, at the style's place) and waits at the style's key
// prompt, a printer error its notice at the cursor; then the operation runs again from its
// beginning, as often as it fails. Any other ZemError or std::exception shows the style's
// program-error notice and ends the program through endProgram with kUnhandledErrorStatus and
// errorReport. While it is not armed, every error ends the program that way at once. Anything
// that is not a std::exception (the program ending, another program starting) passes through
// untouched.
void runTrapped(const ErrorTrapStyle& style, const std::function<void()>& operation);

// The outcome of a run that an error escaped from outside the trap (during start-up, say): the
// handler withdrawn, the star field and the clock stopped, kUnhandledErrorStatus and the report
// naming the error.
[[nodiscard]] ProgramOutcome unhandledOutcome(const std::exception& error);

}  // namespace zem::console
