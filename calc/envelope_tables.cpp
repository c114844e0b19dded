// Look-ups in the envelope tables: a type's row by its key, the insulation screen a ceiling type
// shows, and the two phrasings of a wall factor.
#include "calc/envelope_tables.h"

namespace zem::calc {
namespace {

const WallRow* findWall(float wallFactor) {
    for (const std::span<const WallRow> table : {std::span<const WallRow>(kUninsulatedWallTable),
                                                 std::span<const WallRow>(kInsulatedWallTable)}) {
        for (const WallRow& row : table) {
            if (row.factor == wallFactor) return &row;
        }
    }
    return nullptr;
}

}  // namespace

const CeilingTypeRow* findCeilingType(std::string_view ceilingType) {
    return findByKey<CeilingTypeRow>(kCeilingTypeTable, ceilingType);
}

const FloorTypeRow* findFloorType(std::string_view floorType) {
    return findByKey<FloorTypeRow>(kFloorTypeTable, floorType);
}

const CeilingTypeRow& insulationChoicesFor(std::string_view ceilingType) {
    const CeilingTypeRow* row = findCeilingType(ceilingType);
    if (row == nullptr || row->insulations.empty()) return kCeilingTypeTable[1];
    return *row;
}

std::optional<std::string_view> wallCurrentPhrasing(float wallFactor) {
    const WallRow* row = findWall(wallFactor);
    if (row == nullptr) return std::nullopt;
    return row->currentPhrasing;
}

std::optional<std::string_view> wallStoredPhrasing(float wallFactor) {
    if (wallFactor == 0) return kNoWallSelected;
    const WallRow* row = findWall(wallFactor);
    if (row == nullptr) return std::nullopt;
    return row->storedPhrasing;
}

}  // namespace zem::calc
