// The building envelope choices as data: wall constructions, floor types and constructions,
// ceiling types and insulations, each key with its heat-transfer factors and descriptions.
// Factors are in Btu per hour per square foot per degree Fahrenheit, as 32-bit numbers.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace zem::calc {

// A floor construction: its key and factors.
struct FactorRow {
    char key;
    float heatFactor;
    float coolFactor;
};

// A ceiling insulation: its key, factors and the text kept in the record.
struct InsulationRow {
    char key;
    float heatFactor;
    float coolFactor;
    std::string_view text;
};

// A wall construction. The current-value phrasing is shown when the wall screens open; the
// stored phrasing is written when they are finished with a choice or Enter.
struct WallRow {
    char key;
    float factor;
    std::string_view currentPhrasing;
    std::string_view storedPhrasing;
};

// --- ceilings ------------------------------------------------------------------------------

inline constexpr std::array<InsulationRow, 10> kVentedCeilingTable{{
    {'A', 0.599F, 0.437F, "No insulation. "},
    {'B', 0.12F, 0.112F, "R-7. "},
    {'C', 0.088F, 0.083F, "R-11. "},
    {'D', 0.053F, 0.053F, "R-19. "},
    {'E', 0.048F, 0.048F, "R-22. "},
    {'F', 0.038F, 0.038F, "R-26. "},
    {'G', 0.033F, 0.033F, "R-30. "},
    {'H', 0.026F, 0.026F, "R-38. "},
    {'I', 0.023F, 0.023F, "R-44. "},
    {'J', 0.017F, 0.017F, "R-57. "},
}};

inline constexpr std::array<InsulationRow, 12> kRafterCeilingTable{{
    {'A', 0.315F, 0.294F, "1 1/5 in. wood decking, no insul. "},
    {'B', 0.144F, 0.14F, "1 1/5 in. wood decking, R-4. "},
    {'C', 0.122F, 0.119F, "1 1/5 in. wood decking, R-5. "},
    {'D', 0.109F, 0.106F, "1 1/5 in. wood decking, R-6. "},
    {'E', 0.089F, 0.088F, "1 1/5 in. wood decking, R-8. "},
    {'F', 0.217F, 0.207F, "2 in. shredded wood planks. "},
    {'G', 0.159F, 0.154F, "3 in. shredded wood planks. "},
    {'H', 0.175F, 0.169F, "1 1/5 in. fiber board insulation. "},
    {'I', 0.14F, 0.135F, "2 in. fiber board insulation. "},
    {'J', 0.099F, 0.097F, "3 in. fiber board insulation. "},
    {'K', 0.06F, 0.06F, "1 1/5 in. wood decking, R-13. "},
    {'L', 0.041F, 0.041F, "1 1/5 in. wood decking, R-19. "},
}};

inline constexpr std::array<InsulationRow, 6> kCombinedCeilingTable{{
    {'A', 0.308F, 0.287F, "No insulation. "},
    {'B', 0.072F, 0.072F, "R-11, (3 in. ). "},
    {'C', 0.049F, 0.049F, "R-19, (6 in. ). "},
    {'D', 0.045F, 0.045F, "R-22, 2 in. x 8 in. rafters, (7 in. ). "},
    {'E', 0.04F, 0.04F, "R-26, 2 in. x 8 in. rafters, (8 in. ). "},
    {'F', 0.035F, 0.035F, "R-30, 2 in. x 10 in. rafters, (9 in. ). "},
}};

// A ceiling under a conditioned space neither gains nor loses heat: it has no insulation screen.
inline constexpr InsulationRow kConditionedSpaceCeiling{'A', 0, 0, "No heat gain/loss. "};

// A kind of ceiling: its descriptions on the type screen and on its insulation screen, and the
// insulation screen with its choices (none for a ceiling under a conditioned space).
struct CeilingTypeRow {
    char key;
    std::string_view typeScreenText;
    std::string_view insulationScreenText;
    std::string_view insulationScreen;
    std::span<const InsulationRow> insulations;
};

inline constexpr std::array<CeilingTypeRow, 4> kCeilingTypeTable{{
    {'A', "Ceiling under a conditioned space. ", " Ceiling under/cond. space. ", "", {}},
    {'B', "Ceiling under a vent. attic/unconditioned room. ",
     " Ceiling under/vent. attic/uncond. room. ", "ceilvent", kVentedCeilingTable},
    {'C', "Roof on exposed beams or rafters. ", " Roof on exposed beams or rafters. ", "ceilraft",
     kRafterCeilingTable},
    {'D', "Roof/ceiling combination, no attic space. ",
     " Roof/ceiling combination, no attic space. ", "ceilcombin", kCombinedCeilingTable},
}};

// What a ceiling-type screen opens on when no type has been chosen.
inline constexpr std::string_view kDefaultCeilingType = "B";
// What a ceiling-insulation screen opens on when the heat factor is 0: R-11 under a vented attic.
inline constexpr const InsulationRow& kDefaultCeilingInsulation = kVentedCeilingTable[2];

// --- floors --------------------------------------------------------------------------------

// Floors over unconditioned space ("hardwood" screen): B closed below, C open below.
inline constexpr std::array<FactorRow, 10> kFloorTableB{{
    {'A', 0.312F, 0},
    {'B', 0.08F, 0},
    {'C', 0.076F, 0},
    {'D', 0.052F, 0},
    {'E', 0.037F, 0},
    {'F', 0.218F, 0},
    {'G', 0.071F, 0},
    {'H', 0.068F, 0},
    {'I', 0.048F, 0},
    {'J', 0.035F, 0},
}};

inline constexpr std::array<FactorRow, 10> kFloorTableC{{
    {'A', 0.312F, 0.386F},
    {'B', 0.08F, 0.084F},
    {'C', 0.076F, 0.076F},
    {'D', 0.052F, 0.054F},
    {'E', 0.037F, 0.037F},
    {'F', 0.218F, 0.253F},
    {'G', 0.071F, 0.075F},
    {'H', 0.068F, 0.068F},
    {'I', 0.048F, 0.05F},
    {'J', 0.035F, 0.035F},
}};

// Concrete slabs on grade ("concrete" screen): D plain, E with a perimeter warm air duct.
inline constexpr std::array<FactorRow, 4> kFloorTableD{{
    {'A', 0.81F, 0},
    {'B', 0.41F, 0},
    {'C', 0.27F, 0},
    {'D', 0.21F, 0},
}};

inline constexpr std::array<FactorRow, 4> kFloorTableE{{
    {'A', 1.9F, 0},
    {'B', 1.14F, 0},
    {'C', 1.0F, 0},
    {'D', 0.93F, 0},
}};

// A kind of floor: its descriptions on the type screen and on its construction screen, and the
// construction screen with its choices. Floors without a construction screen have fixed factors.
struct FloorTypeRow {
    char key;
    std::string_view typeScreenText;
    std::string_view constructionScreenText;
    std::string_view constructionScreen;  // empty: fixed factors, no screen
    std::span<const FactorRow> constructions;
    float fixedHeatFactor;
    float fixedCoolFactor;
};

inline constexpr std::array<FloorTypeRow, 6> kFloorTypeTable{{
    {'A', "Over conditioned area. ", "", "", {}, 0, 0},
    {'B', "Over unconditioned basement/enclosed crawl. ",
     "Over unconditioned basement/enclosed crawl. ", "hardwood", kFloorTableB, 0, 0},
    {'C', "Over unconditioned garag/open crawl. ", "Over unconditioned garage/open crawl. ",
     "hardwood", kFloorTableC, 0, 0},
    {'D', "Concrete slab on grade. ", "Concrete slab on grade. ", "concrete", kFloorTableD, 0, 0},
    {'E', "Concrete slab on grade w/perimeter warm air duct. ",
     "Concrete slab on grade w/perimeter warm air duct. ", "concrete", kFloorTableE, 0, 0},
    {'F', "Basement. ", "Basement floor. ", "", {}, 0.028F, 0},
}};

// What a floor-type screen opens on when no type has been chosen.
inline constexpr std::string_view kDefaultFloorType = "B";
// What a floor-construction screen opens on when the heat factor is 0.
inline constexpr const FactorRow& kDefaultFloorConstruction = kFloorTableB[0];

// --- walls ---------------------------------------------------------------------------------

inline constexpr std::array<WallRow, 5> kUninsulatedWallTable{{
    {'A', 0.51F, " Non-ins. 8 - 12 inch block. ", " Non-ins. 8 - 12 in. block. "},
    {'B', 0.147F, " Non-ins. 8 - 12 in. block  2 - 5 ft. below grade. ",
     " Non-ins. 8 - 12 in. block, 2 - 5 ft. below grade. "},
    {'C', 0.102F, " Non-ins.8 - 12 in. block  5 - 8 ft. below grade. ",
     " Non-ins. 8 - 12 in. block, 5 - 8 ft. below grade. "},
    {'D', 0.4F, " Non-ins. 4 in. brick + 8 in. block.  ", " Non-ins. 4 in. brick + 8 in. block. "},
    {'E', 0.271F, " Non-ins. frame. ", " Non-ins. frame. "},
}};

inline constexpr std::array<WallRow, 14> kInsulatedWallTable{{
    {'A', 0.144F, " 8 - 12 in. block w/R-5. ", " 8 - 12 in. block w/R-5. "},
    {'B', 0.077F, " 8 -12 in. block w/R-11. ", " 8 - 12 in. block, w/R-11. "},
    {'C', 0.048F, " 8 -12 in. block w/R-19. ", " 8 - 12 in. block, w/R-19. "},
    {'D', 0.087F, " 8 - 12 in. block 2 - 5 ft. below grade w/R-5. ",
     " 8 - 12 in. block, 2 - 5 ft. below grade w/R-5. "},
    {'E', 0.06F, " 8 - 12 in. block 2 - 5 ft. below grade w/R-11. ",
     " 8 - 12 in. block, 2 - 5 ft. below grade w/R-11. "},
    {'F', 0.04F, " 8 - 12 in. block 2 - 5 ft. below grade w/R-19. ",
     " 8 - 12 in. block, 2 - 5 ft. below grade w/R-19. "},
    {'G', 0.069F, " 8 -12 in. block  5 - 8 ft. below grade w/R-5. ",
     " 8 - 12 in. block, 5 - 8 ft. below grade w/R-5. "},
    {'H', 0.051F, " 8 - 12 in. block 5 - 8 ft. below grade w/R-11. ",
     " 8 - 12 in. block, 5 - 8 ft. below grade w/R-11. "},
    {'I', 0.036F, " 8 - 12 in. block  5 - 8 ft. below grade w/R-19. ",
     " 8 - 12 in. block, 5 - 8 ft. below grade w/R-19. "},
    {'J', 0.133F, " 4 in. brick + 8 in. block w/R-5. ", " 4 in. brick + 8 in. block, w/R-5. "},
    {'K', 0.074F, " 4 in. brick + 8 in. block w/R-11. ", " 4 in. brick + 8 in. block w/R-11. "},
    {'L', 0.047F, " 4 in. brick + 8 in. block w/R-19. ", " 4 in. brick + 8 in. block w/R-19. "},
    {'M', 0.07F, " Frame w/R-11. ", " Frame wall w/R-11. "},
    {'N', 0.055F, " Frame w/R-19. ", " Frame wall w/R-19. "},
}};

// A wall factor of 0 means no construction was chosen.
inline constexpr std::string_view kNoWallSelected = " None selected. ";
// What the wall screens open on when the record has no wall text: a frame wall with R-11.
inline constexpr const WallRow& kDefaultWall = kInsulatedWallTable[12];

// --- look-ups ------------------------------------------------------------------------------

// The row whose key is the one-letter text `key`; nothing for any other text.
template <typename Row>
[[nodiscard]] constexpr const Row* findByKey(std::span<const Row> table, std::string_view key) {
    if (key.size() != 1) return nullptr;
    for (const Row& row : table) {
        if (row.key == key[0]) return &row;
    }
    return nullptr;
}

[[nodiscard]] const CeilingTypeRow* findCeilingType(std::string_view ceilingType);
[[nodiscard]] const FloorTypeRow* findFloorType(std::string_view floorType);

// The ceiling type whose insulation screen a ceiling type shows: its own for the kinds that have
// one, the vented-attic screen for any other value. (A ceiling under a conditioned space shows
// no insulation screen at all; its caller deals with it first.)
[[nodiscard]] const CeilingTypeRow& insulationChoicesFor(std::string_view ceilingType);

// The phrasings of a wall factor, matched by exact equality; nothing when no row has it. The
// stored phrasing of 0 is " None selected. "; 0 has no current-value phrasing.
[[nodiscard]] std::optional<std::string_view> wallCurrentPhrasing(float wallFactor);
[[nodiscard]] std::optional<std::string_view> wallStoredPhrasing(float wallFactor);

}  // namespace zem::calc
