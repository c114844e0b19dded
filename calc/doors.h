// The door screens: how many outside doors the building has, and the one door type with the
// heating and cooling factors it sets.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "console/screen_flow.h"

namespace zem::calc {

// Help topics of the door screens.
inline constexpr std::string_view kDoorCountHelpTopic = "doors1A";
inline constexpr std::string_view kDoorTypeHelpTopic = "doors2b";

// One door type; factors in Btu per hour per square foot per degree Fahrenheit.
struct DoorTypeRow {
    char key;
    std::string_view text;
    float heatFactor;
    float coolFactor;
};

inline constexpr std::array<DoorTypeRow, 8> kDoorTypeTable{{
    {'A', "Solid wood, no storm.", 0.713F, 0.46F},
    {'B', "Solid wood, w/storm.", 0.499F, 0.309F},
    {'C', "Metal, fiber core, no storm.", 0.843F, 0.509F},
    {'D', "Metal, fiber core, w/storm.", 0.557F, 0.367F},
    {'E', "Metal, urethane core, no storm.", 0.443F, 0.19F},
    {'F', "Metal, urethane core, w/storm.", 0.35F, 0.16F},
    {'G', "Metal, polystyrene core, no storm.", 0.723F, 0.47F},
    {'H', "Metal, polystyrene core, w/storm.", 0.509F, 0.317F},
}};

// What the door type screen opens on when no type has been chosen: solid wood, no storm.
inline constexpr const DoorTypeRow& kDefaultDoorType = kDoorTypeTable[0];

// The row of a one-letter key; nothing for any other text.
[[nodiscard]] const DoorTypeRow* findDoorType(std::string_view key);

// The line naming the current door type on the door type screen.
[[nodiscard]] std::string doorTypeLine(std::string_view doorText);

// The number of outside doors. Enter keeps the count; a negative count is refused with a
// warning and the count the screen opened with comes back. Esc goes back and keeps the count.
console::Flow enterDoorCount(float& doorCount);

// The door type menu. Opens on the type chosen before (solid wood, no storm, when there is
// none) with its description; a letter A-H sets the type, its description and its factors.
// Enter and Esc keep the type it opened on. Caps Lock stays on when the screen finishes. A type
// that is not in the table (from a damaged file) keeps its description and factors until a
// letter is chosen.
console::Flow chooseDoorType(std::string& doorType, std::string& doorText, float& doorHeatFactor,
                             float& doorCoolFactor);

}  // namespace zem::calc
