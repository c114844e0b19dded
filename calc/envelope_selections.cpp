// The envelope selection screens: each shows its library screen with the current choice and
// maps the letter pressed to the factors and texts of the envelope tables.
#include "calc/envelope_selections.h"

#include <optional>
#include <string>

#include "calc/envelope_tables.h"
#include "console/entry_patterns.h"
#include "console/keyboard_ops.h"
#include "console/shared_ops.h"
#include "console/text_output.h"

namespace zem::calc {
namespace {

using console::ChoiceScreen;

constexpr std::string_view kHelpLegend = "  F1 for HELP  ";
constexpr int kHelpLegendRow = 23;
constexpr int kHelpLegendColumn = 32;
constexpr int kWallListHelpLegendRow = 20;

constexpr std::string_view kCeilingTypeLead = " Ceiling type -->  ";
constexpr std::string_view kFloorTypeLead = " Floor type -->  ";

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
    console::setColours(console::kGreen + console::kBlinking, console::kBlack);
    console::printAt(row, column, kHelpLegend);
}

void showHelpLegend() {
    showHelpLegendAt(kHelpLegendRow, kHelpLegendColumn);
}

// The letters of a table, in its order.
template <typename Table>
std::string keysOf(const Table& table) {
    std::string keys;
    for (const auto& row : table) keys += row.key;
    return keys;
}

template <typename Row>
const Row& rowForKey(std::span<const Row> table, char key) {
    return *findByKey<Row>(table, std::string_view(&key, 1));
}

// --- walls ---------------------------------------------------------------------------------

enum class WallStep { kQuestion, kUninsulated, kInsulated, kFinished, kLeft };

WallStep askWallQuestion(std::string_view wallText, int textColumn, bool& goBack) {
    const ChoiceScreen question{.screenName = "wallinsulatedyesorno",
                                .currentLine = wallText,
                                .currentRow = kWallQuestionRow,
                                .currentColumn = textColumn,
                                .keys = "YN",
                                .helpTopic = kWallHelpTopic,
                                .capsLockOffAfterChoice = false};
    const std::optional<char> answer = console::chooseByLetter(question, goBack);
    if (!answer) return goBack ? WallStep::kLeft : WallStep::kFinished;
    return *answer == 'Y' ? WallStep::kInsulated : WallStep::kUninsulated;
}

// One wall list: a letter sets the factor and finishes, Enter finishes, Esc goes back to the
// question.
WallStep chooseWall(std::span<const WallRow> table, bool insulated, std::string_view wallText,
                    int textColumn, float& wallFactor, bool& goBack) {
    const std::string keys = keysOf(table);
    ChoiceScreen list{.screenName = insulated ? "wallwithins" : "wallwithnoins",
                      .currentLine = wallText,
                      .currentRow = insulated ? kInsulatedWallRow : kUninsulatedWallRow,
                      .currentColumn = textColumn,
                      .keys = keys,
                      .helpTopic = kWallHelpTopic,
                      .capsLockOffAfterChoice = false,
                      .capsLockOffAfterEsc = false};
    if (insulated) {
        list.legend = [] { showHelpLegendAt(kWallListHelpLegendRow, kHelpLegendColumn); };
    } else {
        list.legend = [] {
            console::setColours(console::kYellow, console::kRed);
            console::printAt(kUninsulatedPatchRow, kUninsulatedPatchColumn, " ");
            showHelpLegendAt(kWallListHelpLegendRow, kHelpLegendColumn);
        };
    }
    const std::optional<char> key = console::chooseByLetter(list, goBack);
    if (key) {
        wallFactor = rowForKey(table, *key).factor;
        return WallStep::kFinished;
    }
    return goBack ? WallStep::kQuestion : WallStep::kFinished;
}

}  // namespace

void wallConstructionScreen(float& wallFactor, std::string& wallText, bool& goBack) {
    if (wallText.empty()) {
        wallFactor = kDefaultWall.factor;
        wallText = kDefaultWall.currentPhrasing;
    } else if (const auto phrasing = wallCurrentPhrasing(wallFactor)) {
        wallText = *phrasing;
    }
    const int textColumn = console::centredColumn(wallText);

    WallStep step = WallStep::kQuestion;
    while (step != WallStep::kFinished && step != WallStep::kLeft) {
        switch (step) {
            case WallStep::kQuestion:
                step = askWallQuestion(wallText, textColumn, goBack);
                break;
            case WallStep::kUninsulated:
                step = chooseWall(kUninsulatedWallTable, false, wallText, textColumn, wallFactor,
                                  goBack);
                break;
            case WallStep::kInsulated:
                step =
                    chooseWall(kInsulatedWallTable, true, wallText, textColumn, wallFactor, goBack);
                break;
            default:
                break;
        }
    }
    // Esc on the question has already set the normal colours and switched Caps Lock off.
    if (step == WallStep::kLeft) return;

    if (const auto phrasing = wallStoredPhrasing(wallFactor)) wallText = *phrasing;
    goBack = false;
    console::setNormalColours();
    console::capsLockOff();
}

// --- floors --------------------------------------------------------------------------------

void floorTypeScreen(std::string& floorType, bool& goBack) {
    if (floorType.empty()) floorType = kDefaultFloorType;
    const std::string remembered = floorType;

    const FloorTypeRow* current = findFloorType(floorType);
    const std::string line =
        std::string(kFloorTypeLead) +
        std::string(current != nullptr ? current->typeScreenText : std::string_view());
    const std::string keys = keysOf(kFloorTypeTable);
    const ChoiceScreen screen{.screenName = "floortype",
                              .currentLine = line,
                              .currentRow = kFloorTypeRow,
                              .keys = keys,
                              .helpTopic = kFloorHelpTopic};
    const std::optional<char> key = console::chooseByLetter(screen, goBack);
    floorType = key ? std::string(1, *key) : remembered;
}

void floorConstructionScreen(const std::string& floorType, float& floorHeatFactor,
                             float& floorCoolFactor, bool& goBack) {
    if (floorHeatFactor == 0) {
        floorHeatFactor = kDefaultFloorConstruction.heatFactor;
        floorCoolFactor = kDefaultFloorConstruction.coolFactor;
    }
    const float rememberedHeat = floorHeatFactor;
    const float rememberedCool = floorCoolFactor;

    const FloorTypeRow* type = findFloorType(floorType);
    if (type == nullptr || type->constructions.empty()) {
        floorHeatFactor = type != nullptr ? type->fixedHeatFactor : 0;
        floorCoolFactor = type != nullptr ? type->fixedCoolFactor : 0;
        return;
    }

    const std::string line =
        std::string(kFloorTypeLead) + std::string(type->constructionScreenText);
    const std::string keys = keysOf(type->constructions);
    const bool onHardwoodScreen = type->constructionScreen == "hardwood";
    const ChoiceScreen screen{.screenName = type->constructionScreen,
                              .currentLine = line,
                              .currentRow = onHardwoodScreen ? kHardwoodRow : kConcreteRow,
                              .legend = showHelpLegend,
                              .keys = keys,
                              .helpTopic = kFloorHelpTopic};
    const std::optional<char> key = console::chooseByLetter(screen, goBack);
    if (key) {
        const FactorRow& chosen = rowForKey(type->constructions, *key);
        floorHeatFactor = chosen.heatFactor;
        floorCoolFactor = chosen.coolFactor;
    } else {
        floorHeatFactor = rememberedHeat;
        floorCoolFactor = rememberedCool;
    }
}

// --- ceilings ------------------------------------------------------------------------------

void ceilingTypeScreen(std::string& ceilingType, bool& goBack) {
    if (ceilingType.empty()) ceilingType = kDefaultCeilingType;
    const std::string remembered = ceilingType;

    const CeilingTypeRow* current = findCeilingType(ceilingType);
    const std::string line =
        std::string(kCeilingTypeLead) +
        std::string(current != nullptr ? current->typeScreenText : std::string_view());
    const std::string keys = keysOf(kCeilingTypeTable);
    const ChoiceScreen screen{.screenName = "ceiltype",
                              .currentLine = line,
                              .currentRow = kCeilingTypeRow,
                              .legend = showHelpLegend,
                              .keys = keys,
                              .helpTopic = kCeilingHelpTopic,
                              .capsLockOffAfterChoice = false};
    const std::optional<char> key = console::chooseByLetter(screen, goBack);
    ceilingType = key ? std::string(1, *key) : remembered;
}

void ceilingInsulationScreen(const std::string& ceilingType, float& ceilingHeatFactor,
                             float& ceilingCoolFactor, std::string& ceilingInsulationText,
                             bool& goBack) {
    if (ceilingHeatFactor == 0) {
        ceilingHeatFactor = kDefaultCeilingInsulation.heatFactor;
        ceilingCoolFactor = kDefaultCeilingInsulation.coolFactor;
        ceilingInsulationText = kDefaultCeilingInsulation.text;
    }
    // Without a ceiling type there is nothing to insulate: back to the type.
    if (ceilingType.empty()) {
        goBack = true;
        return;
    }
    goBack = false;
    const float rememberedHeat = ceilingHeatFactor;
    const float rememberedCool = ceilingCoolFactor;
    const std::string rememberedText = ceilingInsulationText;

    // A ceiling under a conditioned space has no insulation list.
    if (const CeilingTypeRow* type = findCeilingType(ceilingType);
        type != nullptr && type->insulations.empty()) {
        ceilingHeatFactor = kConditionedSpaceCeiling.heatFactor;
        ceilingCoolFactor = kConditionedSpaceCeiling.coolFactor;
        ceilingInsulationText = kConditionedSpaceCeiling.text;
        return;
    }

    const CeilingTypeRow& choices = insulationChoicesFor(ceilingType);
    const std::string keys = keysOf(choices.insulations);
    const ChoiceScreen screen{.screenName = choices.insulationScreen,
                              .currentLine = choices.insulationScreenText,
                              .currentRow = kCeilingInsulationRow,
                              .legend = showHelpLegend,
                              .keys = keys,
                              .helpTopic = kCeilingHelpTopic,
                              .capsLockOffAfterEsc = false};
    const std::optional<char> key = console::chooseByLetter(screen, goBack);
    if (key) {
        const InsulationRow& chosen = rowForKey(choices.insulations, *key);
        ceilingHeatFactor = chosen.heatFactor;
        ceilingCoolFactor = chosen.coolFactor;
        ceilingInsulationText = chosen.text;
    } else {
        ceilingHeatFactor = rememberedHeat;
        ceilingCoolFactor = rememberedCool;
        ceilingInsulationText = rememberedText;
    }
}

}  // namespace zem::calc
