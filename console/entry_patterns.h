// The two ways an input screen takes its answer: a typed number (enterNumber) and a letter
// chosen from a menu (chooseByLetter). A screen only fills in its parameters. Help (F1) and the
// exit routine (F10) belong to the analysis program, which installs them as hooks in its session.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>

#include "console/entry_hooks.h"
#include "console/screen_flow.h"
#include "console/shared_ops.h"

namespace zem::console {

// Installs the hooks for F1 and F10 on every entry screen for the session; empty hooks (as a
// session starts) do nothing.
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

// The number screen. Each drawing shows the value in the current-value line. Enter puts back the
// value the screen opened with, any printable key starts a typed number (other keys are
// ignored); either way the rule is then applied: a value that breaks it shows the rule's
// warning, brings the opening value back and draws the screen again; a value that passes returns
// kForward. Esc returns kBack and leaves the value alone; F1 and F10 run their hooks and draw the
// screen again.
Flow enterNumber(const NumberScreen& screen, float& value);
// The same with the value Enter and a broken rule return to given by the caller (a sequence of
// screens that remembers its values once, at its start).
Flow enterNumber(const NumberScreen& screen, float& value, float savedValue);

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
    std::string_view helpTopic;
    bool enterKeeps = true;              // false: Enter is ignored like any other key
    bool blankHelpLegendOnF1 = false;    // blanks (23, 32) before showing help
    bool capsLockWhileWaiting = true;    // false: Caps Lock is left as it is
    bool capsLockOffAfterChoice = true;  // after a key of the list or Enter
    bool capsLockOffAfterEsc = true;
};

// How a letter screen over a list of keys was left: kForward with the key pressed, or with none
// when Enter kept the current choice; kBack after Esc.
struct KeyChoice {
    Flow flow = Flow::kForward;
    std::optional<char> key;
};

// How a letter screen over a table was left: kForward with the row of the key pressed, or with
// none when Enter kept the current choice; kBack after Esc.
template <typename Row>
struct RowChoice {
    Flow flow = Flow::kForward;
    const Row* row = nullptr;
};

namespace detail {
struct ChoicePosition {
    Flow flow = Flow::kForward;
    std::optional<std::size_t> position;  // of the key pressed in the list of keys
};
[[nodiscard]] ChoicePosition chooseKeyAt(const ChoiceScreen& screen, std::string_view keys);
}  // namespace detail

// The letter screen. The accepted keys are capital letters (or digits); every other key,
// lower-case letters included, is ignored.
[[nodiscard]] KeyChoice chooseByLetter(const ChoiceScreen& screen, std::string_view keys);

// A table of choices: rows that carry their letter as `key`.
template <typename Table>
concept KeyedTable = std::ranges::random_access_range<const Table> &&
    requires(std::ranges::range_reference_t<const Table> row) {
    { row.key } -> std::convertible_to<char>;
};

// The letter screen over a table: the keys are the rows' letters in table order, and the answer
// is the row itself, which points into the table (a table that outlives the answer).
template <KeyedTable Table>
[[nodiscard]] RowChoice<std::ranges::range_value_t<Table>> chooseByLetter(
    const ChoiceScreen& screen, const Table& table) {
    std::string keys;
    for (const auto& row : table) keys += row.key;
    const detail::ChoicePosition chosen = detail::chooseKeyAt(screen, keys);
    if (!chosen.position) return {chosen.flow, nullptr};
    const auto offset = static_cast<std::ranges::range_difference_t<const Table>>(*chosen.position);
    return {chosen.flow, &*(std::ranges::begin(table) + offset)};
}

// The centring column of a line: the integer part of (80 - length) / 2.
[[nodiscard]] int centredColumn(std::string_view line);

}  // namespace zem::console
