// The envelope selection screens: each shows its library screen with the current choice and
// maps the letter pressed to the factors and texts of the envelope tables.
#include "calc/envelope_selections.h"

#include <string>

#include "calc/envelope_tables.h"
#include "console/entry_patterns.h"
#include "console/keyboard_ops.h"
#include "console/shared_ops.h"
#include "console/text_output.h"

namespace zem::calc {
namespace {

using console::ChoiceScreen;
using console::Flow;

// The F1 legend text; its blanks on both sides are printed too, so the blinking band is wider than
// the words.
constexpr std::string_view kHelpLegend = "  F1 for HELP  ";
constexpr int kHelpLegendRow = 23;
constexpr int kHelpLegendColumn = 32;
// The wall lists print the F1 legend three rows higher than the other screens, in the same column.
constexpr int kWallListHelpLegendRow = 20;

// Leads put before the current type's description on the current-choice line of the floor and
// ceiling screens.
constexpr std::string_view kCeilingTypeLead = " Ceiling type -->  ";
constexpr std::string_view kFloorTypeLead = " Floor type -->  ";

// Rows where each screen prints its current-choice line; the floor construction screens differ,
// row 15 on the hardwood screen and row 9 on the concrete one.
constexpr int kCeilingTypeRow = 9;
constexpr int kCeilingInsulationRow = 15;
constexpr int kFloorTypeRow = 21;
constexpr int kHardwoodRow = 15;
constexpr int kConcreteRow = 9;
constexpr int kWallQuestionRow = 10;
constexpr int kUninsulatedWallRow = 18;
constexpr int kInsulatedWallRow = 19;

// The blank in yellow on red that the uninsulated-wall list puts over its picture at (6, 73).
constexpr int kUninsulatedPatchRow = 6;
constexpr int kUninsulatedPatchColumn = 73;

// The F1 legend alone, blinking green on black.
void showHelpLegendAt(int row, int column) {
    // The blinking attribute is added to the green foreground, so the legend blinks while the rest
    // of the text keeps its colours.
    console::setColours(console::kGreen + console::kBlinking, console::kBlack);
    console::printAt(row, column, kHelpLegend);
}

void showHelpLegend() {
    showHelpLegendAt(kHelpLegendRow, kHelpLegendColumn);
}

// --- walls ---------------------------------------------------------------------------------

enum class WallStep { kQuestion, kUninsulated, kInsulated, kFinished, kLeft };

// Maps the question's result to the next step: Esc leaves the wall screens, Enter with no letter
// finishes with the factor unchanged, Y opens the insulated list and the other letter the
// uninsulated one.
WallStep askWallQuestion(std::string_view wallText, int textColumn) {
    const ChoiceScreen question{.screenName = "wallinsulatedyesorno",
                                .currentLine = wallText,
                                .currentRow = kWallQuestionRow,
                                .currentColumn = textColumn,
                                .helpTopic = kWallHelpTopic,
                                .capsLockOffAfterChoice = false};
    // Caps Lock stays on after the answer because a list with letter choices follows.
    const console::KeyChoice answer = console::chooseByLetter(question, "YN");
    if (answer.flow == Flow::kBack) return WallStep::kLeft;
    if (!answer.key) return WallStep::kFinished;
    return *answer.key == 'Y' ? WallStep::kInsulated : WallStep::kUninsulated;
}

// One wall list: a letter sets the factor and finishes, Enter finishes, Esc goes back to the
// question.
WallStep chooseWall(std::span<const WallRow> table, bool insulated, std::string_view wallText,
                    int textColumn, float& wallFactor) {
    // The insulated flag picks both the library screen and the row of the current wall text (19 or
    // 18).
    ChoiceScreen list{.screenName = insulated ? "wallwithins" : "wallwithnoins",
                      .currentLine = wallText,
                      .currentRow = insulated ? kInsulatedWallRow : kUninsulatedWallRow,
                      .currentColumn = textColumn,
                      .helpTopic = kWallHelpTopic,
                      .capsLockOffAfterChoice = false,
                      .capsLockOffAfterEsc = false};
    if (insulated) {
        list.legend = [] { showHelpLegendAt(kWallListHelpLegendRow, kHelpLegendColumn); };
    } else {
        // The uninsulated list also puts its yellow-on-red blank over the picture before the F1
        // legend.
        list.legend = [] {
            console::setColours(console::kYellow, console::kRed);
            console::printAt(kUninsulatedPatchRow, kUninsulatedPatchColumn, " ");
            showHelpLegendAt(kWallListHelpLegendRow, kHelpLegendColumn);
        };
    }
    const auto choice = console::chooseByLetter(list, table);
    // Esc on a list returns to the question rather than leaving, so the user can switch between
    // the two lists.
    if (choice.flow == Flow::kBack) return WallStep::kQuestion;
    // Enter gives no row, so the factor the screens opened on stays.
    if (choice.row) wallFactor = choice.row->factor;
    return WallStep::kFinished;
}

}  // namespace

Flow wallConstructionScreen(float& wallFactor, std::string& wallText) {
    // Empty text means nothing was chosen yet: the frame wall with R-11 (factor 0.07) is taken.
    // Otherwise a factor found in either table is rephrased for display; an unmatched factor keeps
    // its text as it is.
    if (wallText.empty()) {
        wallFactor = kDefaultWall.factor;
        wallText = kDefaultWall.currentPhrasing;
    } else if (const auto phrasing = wallCurrentPhrasing(wallFactor)) {
        wallText = *phrasing;
    }
    // Worked out once, since wallText does not change inside the loop; every screen prints it at
    // the same column.
    const int textColumn = console::centredColumn(wallText);

    WallStep step = WallStep::kQuestion;
    // Example: Y gives the insulated list, Esc there gives the question again, N gives the
    // uninsulated list, and C sets the factor to 0.102 and finishes.
    while (step != WallStep::kFinished && step != WallStep::kLeft) {
        switch (step) {
            case WallStep::kQuestion:
                step = askWallQuestion(wallText, textColumn);
                break;
            case WallStep::kUninsulated:
                step = chooseWall(kUninsulatedWallTable, false, wallText, textColumn, wallFactor);
                break;
            case WallStep::kInsulated:
                step = chooseWall(kInsulatedWallTable, true, wallText, textColumn, wallFactor);
                break;
            default:
                break;
        }
    }
    // Esc on the question has already set the normal colours and switched Caps Lock off.
    if (step == WallStep::kLeft) return Flow::kBack;

    // Example: factor 0.07 becomes " Frame wall w/R-11. ", factor 0 becomes " None selected. ",
    // and an unmatched factor keeps its text.
    if (const auto phrasing = wallStoredPhrasing(wallFactor)) wallText = *phrasing;
    console::setNormalColours();
    console::capsLockOff();
    return Flow::kForward;
}

// --- floors --------------------------------------------------------------------------------

Flow floorTypeScreen(std::string& floorType) {
    if (floorType.empty()) floorType = kDefaultFloorType;

    const FloorTypeRow* current = findFloorType(floorType);
    // An unknown non-empty type shows the lead alone.
    const std::string line =
        std::string(kFloorTypeLead) +
        std::string(current != nullptr ? current->typeScreenText : std::string_view());
    const ChoiceScreen screen{.screenName = "floortype",
                              .currentLine = line,
                              .currentRow = kFloorTypeRow,
                              .helpTopic = kFloorHelpTopic};
    // Enter and Esc keep the type the screen opened on.
    const auto choice = console::chooseByLetter(screen, kFloorTypeTable);
    // The chosen row's key is stored as a one-letter string, the form findFloorType expects.
    if (choice.row) floorType = std::string(1, choice.row->key);
    return choice.flow;
}

Flow floorConstructionScreen(const std::string& floorType, float& floorHeatFactor,
                             float& floorCoolFactor) {
    // A heat factor of 0 is taken as never set, and the first construction of the closed-below
    // table (0.312, 0) is used.
    if (floorHeatFactor == 0) {
        floorHeatFactor = kDefaultFloorConstruction.heatFactor;
        floorCoolFactor = kDefaultFloorConstruction.coolFactor;
    }

    const FloorTypeRow* type = findFloorType(floorType);
    // Type A gets 0 and 0, type F gets 0.028 and 0, an unknown type gets 0 and 0, and no screen is
    // shown; this also overrides any default just set.
    if (type == nullptr || type->constructions.empty()) {
        floorHeatFactor = type != nullptr ? type->fixedHeatFactor : 0;
        floorCoolFactor = type != nullptr ? type->fixedCoolFactor : 0;
        return Flow::kNothingAsked;
    }

    const std::string line =
        std::string(kFloorTypeLead) + std::string(type->constructionScreenText);
    // Types B and C share the hardwood screen, D and E the concrete one.
    const bool onHardwoodScreen = type->constructionScreen == "hardwood";
    const ChoiceScreen screen{.screenName = type->constructionScreen,
                              .currentLine = line,
                              .currentRow = onHardwoodScreen ? kHardwoodRow : kConcreteRow,
                              .legend = showHelpLegend,
                              .helpTopic = kFloorHelpTopic};
    // Enter and Esc keep the factors the screen opened on.
    const auto choice = console::chooseByLetter(screen, type->constructions);
    // Enter and Esc give no row, so the factors stay.
    if (const FactorRow* chosen = choice.row) {
        floorHeatFactor = chosen->heatFactor;
        floorCoolFactor = chosen->coolFactor;
    }
    return choice.flow;
}

// --- ceilings ------------------------------------------------------------------------------

Flow ceilingTypeScreen(std::string& ceilingType) {
    if (ceilingType.empty()) ceilingType = kDefaultCeilingType;

    const CeilingTypeRow* current = findCeilingType(ceilingType);
    const std::string line =
        std::string(kCeilingTypeLead) +
        std::string(current != nullptr ? current->typeScreenText : std::string_view());
    // Caps Lock stays on after a choice or Enter, since the insulation screen follows with letter
    // choices.
    const ChoiceScreen screen{.screenName = "ceiltype",
                              .currentLine = line,
                              .currentRow = kCeilingTypeRow,
                              .legend = showHelpLegend,
                              .helpTopic = kCeilingHelpTopic,
                              .capsLockOffAfterChoice = false};
    // Enter and Esc keep the type the screen opened on.
    const auto choice = console::chooseByLetter(screen, kCeilingTypeTable);
    if (choice.row) ceilingType = std::string(1, choice.row->key);
    return choice.flow;
}

Flow ceilingInsulationScreen(const std::string& ceilingType, float& ceilingHeatFactor,
                             float& ceilingCoolFactor, std::string& ceilingInsulationText) {
    // A heat factor of 0 gives R-11 under a vented attic (0.088, 0.083). A conditioned-space
    // ceiling is stored with 0, so it passes through here on each visit and is set back to 0
    // below.
    if (ceilingHeatFactor == 0) {
        ceilingHeatFactor = kDefaultCeilingInsulation.heatFactor;
        ceilingCoolFactor = kDefaultCeilingInsulation.coolFactor;
        ceilingInsulationText = kDefaultCeilingInsulation.text;
    }
    // Without a ceiling type there is nothing to insulate: back to the type.
    if (ceilingType.empty()) return Flow::kBack;

    // A ceiling under a conditioned space has no insulation list; the flow goes on past it, so
    // that Esc in the View/Edit menu leads through this step straight back to the menu.
    if (const CeilingTypeRow* type = findCeilingType(ceilingType);
        type != nullptr && type->insulations.empty()) {
        // Both factors 0 and the text " No heat gain/loss. ", whatever the record held before.
        ceilingHeatFactor = kConditionedSpaceCeiling.heatFactor;
        ceilingCoolFactor = kConditionedSpaceCeiling.coolFactor;
        ceilingInsulationText = kConditionedSpaceCeiling.text;
        return Flow::kForward;
    }

    // Any type not in the table, such as "Z", is shown the vented-attic list.
    const CeilingTypeRow& choices = insulationChoicesFor(ceilingType);
    // The type's own insulation screen and text; Caps Lock stays on after Esc because the flow
    // goes back to the type screen, which takes letters.
    const ChoiceScreen screen{.screenName = choices.insulationScreen,
                              .currentLine = choices.insulationScreenText,
                              .currentRow = kCeilingInsulationRow,
                              .legend = showHelpLegend,
                              .helpTopic = kCeilingHelpTopic,
                              .capsLockOffAfterEsc = false};
    // Enter and Esc keep the insulation the screen opened on.
    const auto choice = console::chooseByLetter(screen, choices.insulations);
    if (const InsulationRow* chosen = choice.row) {
        ceilingHeatFactor = chosen->heatFactor;
        ceilingCoolFactor = chosen->coolFactor;
        ceilingInsulationText = chosen->text;
    }
    // The flow of the list itself: forward on a choice or Enter, back on Esc.
    return choice.flow;
}

}  // namespace zem::calc
