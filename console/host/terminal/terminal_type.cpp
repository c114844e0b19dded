// The terminal type check, through the terminal description database.
#include "console/host/terminal/terminal_type.h"

#include <unistd.h>

#include <cstdlib>

#include "console/host/terminal/curses_wide.h"
// After curses: the terminal description calls (setupterm, del_curterm).
#include <term.h>

namespace zem::host {
namespace {

constexpr const char* kWhatToSet = "set TERM to your terminal's type";

bool isString(const char* capability) {
    // tigetstr answers (char*)-1 for a name that is no string capability.
    return capability != nullptr && capability != reinterpret_cast<char*>(-1);  // NOLINT
}

}  // namespace

std::optional<std::string> terminalTypeProblem() {
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') {
        return "TERM is not set; set it to your terminal's type, e.g. xterm-256color";
    }
    const std::string named = std::string("TERM=") + term;

    int status = 0;
    if (setupterm(term, STDOUT_FILENO, &status) != OK) {
        if (status == -1) {
            return "no terminal descriptions found for " + named +
                   "; install the Debian package ncurses-base";
        }
        return "unknown terminal type " + named + "; " + kWhatToSet +
               ", or install the Debian package ncurses-term for more types";
    }
    const bool placesCursor = isString(tigetstr("cup"));
    del_curterm(cur_term);
    if (!placesCursor) return named + " cannot place the cursor; " + kWhatToSet;
    return std::nullopt;
}

}  // namespace zem::host
