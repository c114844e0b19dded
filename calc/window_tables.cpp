// Looking up glazing types by their letter.
#include "calc/window_tables.h"

#include <string>

namespace zem::calc {

const WindowTypeRow* findWindowType(std::string_view key) {
    if (key.size() != 1) return nullptr;
    for (const WindowTypeRow& row : kWindowTypeTable) {
        if (row.key == key.front()) return &row;
    }
    return nullptr;
}

std::string_view windowTypeKeys() {
    static const std::string keys = [] {
        std::string letters;
        for (const WindowTypeRow& row : kWindowTypeTable) letters += row.key;
        return letters;
    }();
    return keys;
}

}  // namespace zem::calc
