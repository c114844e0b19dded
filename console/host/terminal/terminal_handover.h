// What one program hands the next when it starts it in its place: the modes the terminal had
// before the first program took it, and any window-size request still to be undone. It travels
// in an environment variable that only the same process (exec keeps the process id) on the same
// terminal accepts, so a stale or foreign value is ignored.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <optional>
#include <string>
#include <string_view>

#include "console/host/terminal/window_size.h"

namespace zem::host {

inline constexpr const char* kHandoverVariable = "ZEM_TERMINAL_HANDOVER";

struct TerminalHandover {
    termios shellModes{};
    std::optional<SizeRequest> sizeRequest;
};

// The text of the variable for this process on this terminal device.
[[nodiscard]] std::string encodeHandover(const TerminalHandover& handover, pid_t process,
                                         dev_t terminal);
// The hand-over in the text, when it is well formed and made for this process and terminal.
[[nodiscard]] std::optional<TerminalHandover> decodeHandover(std::string_view text, pid_t process,
                                                             dev_t terminal);

// Takes the hand-over for this process and standard input's terminal out of the environment.
[[nodiscard]] std::optional<TerminalHandover> takeHandoverFromEnvironment();
// Puts it in the environment for the program about to be started.
void putHandoverInEnvironment(const TerminalHandover& handover);
void clearHandoverFromEnvironment();

}  // namespace zem::host
