// Looking up a door type by its letter.
#include "calc/door_table.h"

namespace zem::calc {

const DoorTypeRow* findDoorType(std::string_view key) {
    if (key.size() != 1) return nullptr;
    for (const DoorTypeRow& row : kDoorTypeTable) {
        if (row.key == key.front()) return &row;
    }
    return nullptr;
}

}  // namespace zem::calc
