// The door types an analysis can choose from, with the heating and cooling factors each sets.
#pragma once

#include <array>
#include <string_view>

namespace zem::calc {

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

}  // namespace zem::calc
