// Looking up glazing types by their letter.
#include "calc/window_tables.h"

namespace zem::calc {

const WindowTypeRow* findWindowType(std::string_view key) {
    if (key.size() != 1) return nullptr;
    for (const WindowTypeRow& row : kWindowTypeTable) {
        if (row.key == key.front()) return &row;
    }
    return nullptr;
}

}  // namespace zem::calc
