// The two ways an input screen takes its answer: a typed number (enterNumber) and a letter
// chosen from a menu (chooseByLetter). A screen only fills in its parameters. Help (F1) and the
// exit routine (F10) belong to the analysis program, which installs them as hooks.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "console/shared_ops.h"

namespace zem::console {

struct EntryHooks {
    // Shows a help topic (a screen name of the help library); may set goBack.
    std::function<void(std::string_view topic, bool& goBack)> showHelpTopic;
    // Asks whether to leave the program; returns only when the user stays.
    std::function<void()> exitProgram;
};

// Installs the hooks for F1 and F10 on every entry screen; empty hooks do nothing.
void setEntryHooks(EntryHooks hooks);

enum class NumberRule {
    kAny,              // every value is taken
    kNotNegative,      // below 0 shows the "lesszero" warning
    kGreaterThanZero,  // 0 or below shows the "nonzero" warning
};

struct NumberScreen {
    std::string_view screenName;  // library screen drawn under the entry
    int valueRow = 12;            // the current-value line: its place and the texts around it
    int valueColumn = 1;
    std::string_view textBefore;
    std::string_view textAfter;
    int echoColumn = 39;  // where the typed number starts, on row 17
    std::string_view helpTopic;
    NumberRule rule = NumberRule::kAny;
    bool absoluteValue = false;  // a typed value loses its sign
};

// The number screen. Each drawing clears goBack and shows the value in the current-value line.
// Enter puts back the value the screen opened with, any printable key starts a typed number
// (other keys are ignored); either way the rule is then applied: a value that breaks it shows
// the rule's warning, brings the opening value back and draws the screen again. Esc sets goBack
// and leaves the value alone; F1 and F10 run their hooks and draw the screen again.
void enterNumber(const NumberScreen& screen, float& value, bool& goBack);
// The same with the value Enter and a broken rule return to given by the caller (a sequence of
// screens that remembers its values once, at its start).
void enterNumber(const NumberScreen& screen, float& value, float savedValue, bool& goBack);

// The texts are views: what they show must outlive the call.
struct ChoiceScreen {
    std::string_view screenName;
    // The line naming the current choice, yellow on blue and line ended; none when empty.
    std::string_view currentLine;
    int currentRow = 0;
    int currentColumn = 0;  // 0: centred on the row
    // Drawn after the current line: showChoiceLegend unless the screen has its own; nothing
    // when empty.
    std::function<void()> legend = showChoiceLegend;
    std::string_view keys;  // the accepted keys, capital letters (or digits)
    std::string_view helpTopic;
    bool enterKeeps = true;              // false: Enter is ignored like any other key
    bool blankHelpLegendOnF1 = false;    // blanks (23, 32) before showing help
    bool capsLockWhileWaiting = true;    // false: Caps Lock is left as it is
    bool capsLockOffAfterChoice = true;  // after a key of the list or Enter
    bool capsLockOffAfterEsc = true;
};

// The letter screen. Returns the chosen key; nothing when the user kept the current choice
// with Enter or left with Esc (goBack tells which). Other keys, lower-case letters included,
// are ignored.
[[nodiscard]] std::optional<char> chooseByLetter(const ChoiceScreen& screen, bool& goBack);

// The centring column of a line: the integer part of (80 - length) / 2.
[[nodiscard]] int centredColumn(std::string_view line);

}  // namespace zem::console
