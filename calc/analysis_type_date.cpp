// The residential-or-commercial menu and the date screen with its typed date.
#include "calc/analysis_type_date.h"

#include <cstdio>

#include "console/entry_patterns.h"
#include "console/host/host.h"
#include "console/keyboard_ops.h"
#include "console/line_editor.h"
#include "console/shared_ops.h"
#include "console/text_output.h"

namespace zem::calc {
namespace {

constexpr int kTodayRow = 11;
constexpr int kTodayColumn = 34;
constexpr int kDateRow = 13;
constexpr int kDateColumn = 24;
constexpr int kTypedDateRow = 21;
constexpr int kTypedDateColumn = 36;
constexpr int kHelpLegendRow = 23;
constexpr int kHelpLegendColumn = 32;
constexpr std::size_t kHelpLegendWidth = 15;

// Every key that can start a typed date: all printable characters. "U" among them takes
// today's date instead.
std::string_view dateScreenKeys() {
    static const std::string keys = [] {
        std::string printable;
        for (int code = ' '; code <= 0xFF; ++code) printable += static_cast<char>(code);
        return printable;
    }();
    return keys;
}

// The rest of a date after its first key, typed after the key on row 21.
std::string readTypedDate(char firstKey) {
    const std::string first(1, firstKey);
    console::setNormalColours();
    console::printAt(kTypedDateRow, kTypedDateColumn, first, true);
    console::printAt(kHelpLegendRow, kHelpLegendColumn, std::string(kHelpLegendWidth, ' '));
    console::printAt(kTypedDateRow, kTypedDateColumn, first);
    return first + console::readInputLine();
}

}  // namespace

console::Flow chooseAnalysisType(std::string& analysisType) {
    const console::ChoiceScreen screen{.screenName = "resorcomm",
                                       .currentLine = {},
                                       .legend = nullptr,
                                       .helpTopic = kAnalysisTypeHelpTopic,
                                       .enterKeeps = false};
    const console::KeyChoice choice = console::chooseByLetter(screen, "RC");
    if (choice.key) analysisType = std::string(1, *choice.key);
    return choice.flow;
}

std::string todaysDate() {
    const host::CalendarDate today = host::current().clock().today();
    char text[40];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", today.month, today.day, today.year);
    return text;
}

console::Flow enterAnalysisDate(std::string& analysisDate) {
    // Redrawn after help and a declined exit: today's date is taken again each time.
    std::string today;
    const console::ChoiceScreen screen{
        .screenName = "dateinput",
        .currentLine = {},
        .legend =
            [&analysisDate, &today] {
                today = todaysDate();
                if (analysisDate.empty()) analysisDate = today;
                console::setColours(console::kYellow, console::kBlue);
                console::printAt(kTodayRow, kTodayColumn, " " + today + " ", true);
                console::printAt(kDateRow, kDateColumn, " Analysis date: [ " + analysisDate + " ] ",
                                 true);
            },
        .helpTopic = kAnalysisDateHelpTopic,
        .capsLockOffAfterChoice = false,
        .capsLockOffAfterEsc = false};
    const console::KeyChoice choice = console::chooseByLetter(screen, dateScreenKeys());
    // Esc leaves the date and Caps Lock as they are.
    if (choice.flow == console::Flow::kBack) return choice.flow;
    // Caps Lock stays on until the whole line is in: keys arrive with the state they find, so a
    // date typed key by key and one arriving in a single burst come out the same.
    if (choice.key) analysisDate = *choice.key == 'U' ? today : readTypedDate(*choice.key);
    console::capsLockOff();
    return choice.flow;
}

}  // namespace zem::calc
