// Help (F1) and the exit routine (F10) of the entry screens: the running program provides them,
// and its session keeps them for the screens to call.
#pragma once

#include <functional>
#include <string_view>

namespace zem::console {

struct EntryHooks {
    // Shows a help topic (a screen name of the help library); the screen is drawn again after it
    // however the help page was left.
    std::function<void(std::string_view topic)> showHelpTopic;
    // Asks whether to leave the program; returns only when the user stays.
    std::function<void()> exitProgram;
};

}  // namespace zem::console
