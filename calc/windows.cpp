// The window count sequence and the glazing menu, with the glazing descriptions of the review
// pages.
#include "calc/windows.h"

#include <array>
#include <cstddef>

#include "calc/window_tables.h"
#include "console/entry_patterns.h"
#include "console/shared_ops.h"
#include "console/text_output.h"

namespace zem::calc {
namespace {

// The count screens in the order they are asked.
struct CountScreen {
    // Name of the library screen that enterNumber draws under this count's entry line.
    std::string_view screenName;
    // A pointer to a member of AnalysisRecord, so that one loop can save, edit and restore each
    // count through record.*count without naming the five fields separately.
    float AnalysisRecord::*count;
};

// The array order is the order the screens are asked in. Index 0 is the screen whose Esc leaves
// the whole sequence.
constexpr std::array<CountScreen, 5> kCountScreens{{
    {"winnumnorth", &AnalysisRecord::windowCountNorth},
    {"winnumnorthWE", &AnalysisRecord::windowCountNorthEW},
    {"winnumwe", &AnalysisRecord::windowCountEW},
    {"winnumsouthwe", &AnalysisRecord::windowCountSouthEW},
    {"winnumsouth", &AnalysisRecord::windowCountSouth},
}};

constexpr int kCountRow = 12;
constexpr int kCountColumn = 16;
constexpr int kCountEchoColumn = 39;

constexpr std::string_view kWindowTypeLead = " Window type -->  ";
constexpr int kWindowTypeRow = 20;
constexpr std::size_t kWindowTypeRowBlanks = 72;  // cleared from column 1 before the line
constexpr std::string_view kHelpLegend = "  F1 for HELP  ";
constexpr int kHelpLegendRow = 3;
constexpr int kHelpLegendColumn = 33;

// Copies every value from one table row: the letter as a one-character string, the stored text,
// the heat factor and the five cool factors. This keeps windowType, windowText and the factors
// from ever mixing rows.
void setWindowType(AnalysisRecord& record, const WindowTypeRow& row) {
    record.windowType = std::string(1, row.key);
    record.windowText = row.storedText;
    record.windowHeatFactor = row.heatFactor;
    record.windowCoolFactorNorth = row.coolNorth;
    record.windowCoolFactorNorthEW = row.coolNorthEW;
    record.windowCoolFactorEW = row.coolEW;
    record.windowCoolFactorSouthEW = row.coolSouthEW;
    record.windowCoolFactorSouth = row.coolSouth;
}

// The glazing menu draws its own legend on row 3 and blanks row 20 before the current type, so
// the whole lower part is drawn here rather than as the pattern's current line.
void drawWindowTypeLines(std::string_view currentLine) {
    // The legend is drawn in blinking green on black, then the normal colours are set again before
    // the blank row is written.
    console::setColours(console::kGreen + console::kBlinking, console::kBlack);
    console::printAt(kHelpLegendRow, kHelpLegendColumn, kHelpLegend);
    console::setNormalColours();
    // Writes 72 spaces from column 1, so a shorter current line leaves no characters of an
    // earlier, longer one on row 20.
    console::printAt(kWindowTypeRow, 1, std::string(kWindowTypeRowBlanks, ' '));
    console::setColours(console::kYellow, console::kBlue);
    // Centred with centredColumn. For example, a 30-character line starts at (80 - 30) / 2 = 25.
    // The yellow on blue colours stay set for the prompt that follows.
    console::printAt(kWindowTypeRow, console::centredColumn(currentLine), currentLine, true);
    console::promptSelection();  // in yellow on blue, like the line above it
}

}  // namespace

console::Flow enterWindowCounts(AnalysisRecord& record) {
    // The counts as they stood when the sequence began. On every screen, Enter and a refused
    // negative fall back to this one value, even when that screen is revisited after an edit.
    std::array<float, kCountScreens.size()> saved{};
    for (std::size_t i = 0; i < kCountScreens.size(); ++i) {
        saved[i] = record.*kCountScreens[i].count;
    }

    std::size_t current = 0;
    while (current < kCountScreens.size()) {
        const console::NumberScreen screen{.screenName = kCountScreens[current].screenName,
                                           .valueRow = kCountRow,
                                           .valueColumn = kCountColumn,
                                           .textBefore = " Currently there are [",
                                           .textAfter = "] windows entered. ",
                                           .echoColumn = kCountEchoColumn,
                                           .helpTopic = kWindowCountHelpTopic,
                                           .rule = console::NumberRule::kNotNegative};
        // The saved value is passed on its own, so enterNumber does not take the count's current
        // value as its fallback.
        const console::Flow flow =
            console::enterNumber(screen, record.*kCountScreens[current].count, saved[current]);
        // Any flow other than kBack moves on to the next screen.
        if (flow != console::Flow::kBack) {
            ++current;
        } else if (current == 0) {
            // Leaving the sequence: the counts go back with the total, which still matches them.
            for (std::size_t i = 0; i < kCountScreens.size(); ++i) {
                record.*kCountScreens[i].count = saved[i];
            }
            return console::Flow::kBack;
        } else {
            // Esc on a later screen steps back one screen and keeps the count already entered on
            // the screen it leaves.
            --current;
        }
    }
    // The total is written only after all five screens have passed. Leaving by Esc from the first
    // screen keeps the old total along with the restored counts.
    record.windowCountTotal = record.windowCountNorth + record.windowCountNorthEW +
                              record.windowCountEW + record.windowCountSouthEW +
                              record.windowCountSouth;
    return console::Flow::kForward;
}

console::Flow chooseWindowType(AnalysisRecord& record) {
    // The record is reset to the default row before drawing, so Enter, which keeps the current
    // choice, and Esc both leave type A in the record.
    setWindowType(record, kDefaultWindowType);
    // Built after the reset, so the line always shows the default type's text. The lambda below
    // captures it by reference, and it lives until chooseByLetter returns.
    const std::string currentLine = std::string(kWindowTypeLead) + record.windowText;
    // currentLine stays empty, so drawChoiceScreen prints nothing for it. The legend callback
    // draws the current line on row 20 instead, on each redraw.
    const console::ChoiceScreen screen{
        .screenName = "windowtype3",
        .currentLine = {},
        .legend = [&currentLine] { drawWindowTypeLines(currentLine); },
        .helpTopic = kWindowTypeHelpTopic,
        .blankHelpLegendOnF1 = true};
    const auto choice = console::chooseByLetter(screen, kWindowTypeTable);
    // row is null after Enter or Esc, and then the default set above stands.
    if (choice.row) setWindowType(record, *choice.row);
    return choice.flow;
}

void describeWindowType(std::string_view windowType, std::string& text) {
    // When the lookup finds no row, text is left untouched.
    if (const WindowTypeRow* row = findWindowType(windowType)) text = describedText(*row);
}

}  // namespace zem::calc
