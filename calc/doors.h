// The door screens: how many outside doors the building has, and the one door type with the
// heating and cooling factors it sets.
#pragma once

#include <string>
#include <string_view>

#include "calc/door_table.h"
#include "console/screen_flow.h"

namespace zem::calc {

// Help topics of the door screens.
inline constexpr std::string_view kDoorCountHelpTopic = "doors1A";
inline constexpr std::string_view kDoorTypeHelpTopic = "doors2b";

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
