// The number screen and the letter screen: draw, wait for a key, act on it, and draw again after
// help, a declined exit or a refused value.
#include "console/entry_patterns.h"

#include <algorithm>

#include <cmath>
#include <string>
#include <utility>

#include "console/host/host.h"
#include "console/keyboard_ops.h"
#include "console/line_editor.h"
#include "console/number_text.h"
#include "console/screen_library.h"
#include "console/session.h"
#include "console/text_output.h"

namespace zem::console {
namespace {

// The row where a typed number is echoed and read. Its column comes from each screen's echoColumn.
constexpr int kEchoRow = 17;
// The 15-column area at row 23, column 32, cleared when typing starts and, where a screen asks for
// it, before help.
constexpr int kHelpLegendRow = 23;
constexpr int kHelpLegendColumn = 32;
constexpr std::size_t kHelpLegendWidth = 15;
// Codes below 32 are control characters and never start a number or choose a letter.
constexpr std::uint8_t kFirstPrintable = 32;

void runHelpHook(std::string_view topic) {
    // Hooks are empty until setEntryHooks is called. Then F1 does nothing, and the caller still
    // redraws its screen.
    const EntryHooks& hooks = session().entryHooks;
    if (hooks.showHelpTopic) hooks.showHelpTopic(topic);
}

void runExitHook() {
    const EntryHooks& hooks = session().entryHooks;
    if (hooks.exitProgram) hooks.exitProgram();
}

void blankHelpLegend() {
    printAt(kHelpLegendRow, kHelpLegendColumn, std::string(kHelpLegendWidth, ' '));
}

void drawNumberScreen(const NumberScreen& screen, float value) {
    setNormalColours();
    openScreen();
    showScreen(screen.screenName);
    setColours(kYellow, kBlue);
    // The current value is shown between textBefore and textAfter in yellow on blue, with the line
    // ended. For example, 3 windows gives " Currently there are [" + formatNumber(3) + "] windows
    // entered. ".
    printAt(screen.valueRow, screen.valueColumn,
            std::string(screen.textBefore) + formatNumber(value) + std::string(screen.textAfter),
            true);
    showNumberLegend();
}

// The number typed after its first key, which is echoed in front of the line editor's input.
float readTypedNumber(const NumberScreen& screen, char firstKey) {
    const std::string first(1, firstKey);
    // The key is echoed, the legend is blanked, and the key is echoed again, so that the echo on
    // row 17 is the last thing written before readInputItem reads the rest.
    printAt(kEchoRow, screen.echoColumn, first);
    blankHelpLegend();
    printAt(kEchoRow, screen.echoColumn, first);
    // The first key is joined to the rest of the input before parsing. For example, '1' followed
    // by "2.5" parses "12.5".
    const float typed = readLeadingNumber(first + readInputItem());
    // With absoluteValue set, a typed -3 becomes 3 before the rule is checked, so kNotNegative
    // never refuses it. A value restored with Enter is not changed.
    return screen.absoluteValue ? std::fabs(typed) : typed;
}

// True when the value is taken; otherwise the rule's warning has been shown and acknowledged.
bool passesRule(NumberRule rule, float value) {
    // A passing value returns true with no warning. A refused one shows the warning, waits for any
    // key and returns false.
    switch (rule) {
        case NumberRule::kAny:
            return true;
        case NumberRule::kNotNegative:
            if (value >= 0) return true;
            warnNotNegative();
            break;
        case NumberRule::kGreaterThanZero:
            if (value > 0) return true;
            warnNotZero();
            break;
    }
    pressAnyKey();
    return false;
}

bool isPrintable(host::Key key) {
    // Extended keys, such as function and arrow keys, are excluded whatever their code.
    return !key.isExtended() && key.code >= kFirstPrintable;
}

void drawChoiceScreen(const ChoiceScreen& screen) {
    setNormalColours();
    openScreen();
    showScreen(screen.screenName);
    if (!screen.currentLine.empty()) {
        setColours(kYellow, kBlue);
        const int column =
            screen.currentColumn > 0 ? screen.currentColumn : centredColumn(screen.currentLine);
        printAt(screen.currentRow, column, screen.currentLine, true);
    }
    if (screen.legend) screen.legend();
    // Caps Lock is turned on again on every redraw, because help or the exit routine may have
    // turned it off.
    if (screen.capsLockWhileWaiting) capsLockOn();
}

void finishChoice(const ChoiceScreen& screen, bool turnCapsLockOff) {
    setNormalColours();
    // Caps Lock is switched off only when this screen turned it on and the caller asked for it.
    if (screen.capsLockWhileWaiting && turnCapsLockOff) capsLockOff();
}

}  // namespace

void setEntryHooks(EntryHooks hooks) {
    session().entryHooks = std::move(hooks);
}

int centredColumn(std::string_view line) {
    const int length = static_cast<int>(line.size());
    // A line of 79 characters would centre at column 0: never left of column 1.
    return std::max(1, (host::kScreenCols - std::min(length, host::kScreenCols)) / 2);
}

Flow enterNumber(const NumberScreen& screen, float& value) {
    // The opening value serves as its own fallback for Enter and for a refused value.
    return enterNumber(screen, value, value);
}

Flow enterNumber(const NumberScreen& screen, float& value, float savedValue) {
    for (;;) {
        drawNumberScreen(screen, value);
        host::Key key;
        // Keys outside this set are ignored without redrawing the screen.
        do {
            key = waitKey();
        } while (key != host::keys::kF1 && key != host::keys::kF10 && key != host::keys::kEscape &&
                 key != host::keys::kEnter && !isPrintable(key));

        if (key == host::keys::kF1) {
            runHelpHook(screen.helpTopic);
            continue;
        }
        if (key == host::keys::kF10) {
            runExitHook();
            continue;
        }
        if (key == host::keys::kEscape) return Flow::kBack;
        // Enter restores savedValue, and that value still goes through the rule below.
        value = key == host::keys::kEnter ? savedValue
                                          : readTypedNumber(screen, static_cast<char>(key.code));
        if (passesRule(screen.rule, value)) return Flow::kForward;
        // The refused value is replaced before the loop redraws, so the screen shows the fallback
        // and not the refused value.
        value = savedValue;
    }
}

KeyChoice chooseByLetter(const ChoiceScreen& screen, std::string_view keys) {
    const detail::ChoicePosition chosen = detail::chooseKeyAt(screen, keys);
    if (!chosen.position) return {chosen.flow, std::nullopt};
    // The position indexes keys, so it maps back to the letter that was pressed.
    return {chosen.flow, keys[*chosen.position]};
}

namespace detail {

ChoicePosition chooseKeyAt(const ChoiceScreen& screen, std::string_view keys) {
    for (;;) {
        drawChoiceScreen(screen);
        // The inner loop runs until F1 or F10 sets redraw. Then the outer loop draws the whole
        // screen again over what help or the exit routine left.
        for (bool redraw = false; !redraw;) {
            const host::Key key = waitKey();
            if (key == host::keys::kF1) {
                if (screen.blankHelpLegendOnF1) blankHelpLegend();
                runHelpHook(screen.helpTopic);
                redraw = true;
            } else if (key == host::keys::kF10) {
                runExitHook();
                redraw = true;
            } else if (key == host::keys::kEscape) {
                finishChoice(screen, screen.capsLockOffAfterEsc);
                return {Flow::kBack, std::nullopt};
            } else if (key == host::keys::kEnter && screen.enterKeeps) {
                finishChoice(screen, screen.capsLockOffAfterChoice);
                return {Flow::kForward, std::nullopt};
            } else if (const std::size_t position = keys.find(static_cast<char>(key.code));
                       isPrintable(key) && position != std::string_view::npos) {
                finishChoice(screen, screen.capsLockOffAfterChoice);
                return {Flow::kForward, position};
            }
        }
    }
}

}  // namespace detail

}  // namespace zem::console
