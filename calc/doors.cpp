// The door count screen and the door type menu.
#include "calc/doors.h"

#include <optional>

#include "console/entry_patterns.h"

namespace zem::calc {
namespace {

constexpr std::string_view kDoorTypeLead = " Current door type of -->  ";
constexpr int kDoorTypeRow = 21;

std::string keysOfDoorTable() {
    std::string keys;
    for (const DoorTypeRow& row : kDoorTypeTable) keys += row.key;
    return keys;
}

}  // namespace

const DoorTypeRow* findDoorType(std::string_view key) {
    if (key.size() != 1) return nullptr;
    for (const DoorTypeRow& row : kDoorTypeTable) {
        if (row.key == key.front()) return &row;
    }
    return nullptr;
}

std::string doorTypeLine(std::string_view doorText) {
    return std::string(kDoorTypeLead) + std::string(doorText);
}

void enterDoorCount(float& doorCount, bool& goBack) {
    const console::NumberScreen screen{.screenName = "doornum",
                                       .valueRow = 12,
                                       .valueColumn = 18,
                                       .textBefore = " Currently there are [",
                                       .textAfter = "] doors entered. ",
                                       .echoColumn = 39,
                                       .helpTopic = kDoorCountHelpTopic,
                                       .rule = console::NumberRule::kNotNegative};
    console::enterNumber(screen, doorCount, goBack);
}

void chooseDoorType(std::string& doorType, std::string& doorText, float& doorHeatFactor,
                    float& doorCoolFactor, bool& goBack) {
    if (doorType.empty()) {
        doorType = std::string(1, kDefaultDoorType.key);
        doorText = kDefaultDoorType.text;
        doorHeatFactor = kDefaultDoorType.heatFactor;
        doorCoolFactor = kDefaultDoorType.coolFactor;
    } else if (const DoorTypeRow* row = findDoorType(doorType)) {
        doorText = row->text;
    }
    const std::string line = doorTypeLine(doorText);
    const std::string keys = keysOfDoorTable();
    const console::ChoiceScreen screen{.screenName = "doortype",
                                       .currentLine = line,
                                       .currentRow = kDoorTypeRow,
                                       .keys = keys,
                                       .helpTopic = kDoorTypeHelpTopic,
                                       .blankHelpLegendOnF1 = true,
                                       .capsLockOffAfterChoice = false,
                                       .capsLockOffAfterEsc = false};
    // Enter and Esc leave the fields as the screen opened on them.
    const std::optional<char> key = console::chooseByLetter(screen, goBack);
    if (!key) return;
    const DoorTypeRow& chosen = *findDoorType(std::string_view(&*key, 1));
    doorType = std::string(1, chosen.key);
    doorText = chosen.text;
    doorHeatFactor = chosen.heatFactor;
    doorCoolFactor = chosen.coolFactor;
}

}  // namespace zem::calc
