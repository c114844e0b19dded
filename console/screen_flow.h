// Where the program goes after a screen: every input screen, the View/Edit menu and the help
// pages say it by returning a Flow, and the caller switches on it.
#pragma once

namespace zem::console {

// A Flow that is dropped is an Esc that goes nowhere, so the compiler warns about it. (The
// formatter would glue the brace to the name after the attribute.)
// clang-format off
enum class [[nodiscard]] Flow {
    // clang-format on
    kForward,       // the user answered (a value, a choice, or Enter keeping what was shown)
    kBack,          // the user left with Esc: the screen before this one
    kNothingAsked,  // the screen had nothing to ask: go on the way the flow was already going
};

}  // namespace zem::console
