// The internal load screens of a commercial building: occupants, units of office equipment and
// units of lighting. Each count must be above zero and need not be whole.
#pragma once

#include <string_view>

#include "console/screen_flow.h"

namespace zem::calc {

// Help topics of the internal load screens.
inline constexpr std::string_view kPersonHelpTopic = "peopleapp1A";
inline constexpr std::string_view kEquipmentHelpTopic = "equiphlp";
inline constexpr std::string_view kLightHelpTopic = "liteshlp";

// Number screens: Enter keeps the count shown; a typed count replaces it. A count of 0 or less
// (text that does not start with a number reads as 0) is refused with a warning and the count
// the screen opened with comes back. Esc goes back and keeps the count.
console::Flow enterPersonCount(float& personCount);
console::Flow enterEquipmentCount(float& equipmentCount);
console::Flow enterLightCount(float& lightCount);

}  // namespace zem::calc
