// The door count screen and the door type menu.
#include "calc/doors.h"

#include "console/entry_patterns.h"

namespace zem::calc {
namespace {

// The lead ends in two blanks, so the description stands apart from the arrow on row 21.
constexpr std::string_view kDoorTypeLead = " Current door type of -->  ";
constexpr int kDoorTypeRow = 21;

}  // namespace

// For type A this gives " Current door type of -->  Solid wood, no storm.".
std::string doorTypeLine(std::string_view doorText) {
    return std::string(kDoorTypeLead) + std::string(doorText);
}

console::Flow enterDoorCount(float& doorCount) {
    const console::NumberScreen screen{.screenName = "doornum",
                                       .valueRow = 12,
                                       .valueColumn = 18,
                                       .textBefore = " Currently there are [",
                                       .textAfter = "] doors entered. ",
                                       .echoColumn = 39,
                                       .helpTopic = kDoorCountHelpTopic,
                                       .rule = console::NumberRule::kNotNegative};
    // The kNotNegative rule refuses a negative count; zero is let through.
    return console::enterNumber(screen, doorCount);
}

console::Flow chooseDoorType(std::string& doorType, std::string& doorText, float& doorHeatFactor,
                             float& doorCoolFactor) {
    // An empty type means none chosen yet: row A fills all four fields, so even Enter or Esc on a
    // first visit leaves usable factors.
    if (doorType.empty()) {
        doorType = std::string(1, kDefaultDoorType.key);
        doorText = kDefaultDoorType.text;
        doorHeatFactor = kDefaultDoorType.heatFactor;
        doorCoolFactor = kDefaultDoorType.coolFactor;
    } else if (const DoorTypeRow* row = findDoorType(doorType)) {
        doorText = row->text;
    }
    const std::string line = doorTypeLine(doorText);
    const console::ChoiceScreen screen{.screenName = "doortype",
                                       .currentLine = line,
                                       .currentRow = kDoorTypeRow,
                                       .helpTopic = kDoorTypeHelpTopic,
                                       .blankHelpLegendOnF1 = true,
                                       .capsLockOffAfterChoice = false,
                                       .capsLockOffAfterEsc = false};
    // Enter and Esc leave the fields as the screen opened on them.
    const auto choice = console::chooseByLetter(screen, kDoorTypeTable);
    // A null row means Enter or Esc was pressed, so the four fields keep what the screen opened
    // on.
    if (const DoorTypeRow* chosen = choice.row) {
        doorType = std::string(1, chosen->key);
        doorText = chosen->text;
        doorHeatFactor = chosen->heatFactor;
        doorCoolFactor = chosen->coolFactor;
    }
    // The flow goes back to the caller, which decides where the screens go next.
    return choice.flow;
}

}  // namespace zem::calc
