// The heating and cooling loads split into the parts a user reads them in (walls, windows,
// doors, floor, ceiling, people and so on), each with its share of its load and a whole number
// that adds up with the others to the total the results screen shows. Pure: no screen, no host.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "calc/analysis_record.h"
#include "calc/calcs.h"

namespace zem::calc {

enum class LoadPartId {
    kWalls,
    kWindows,  // heating: all windows together
    kWindowsNorth,
    kWindowsNorthEW,  // north-east and north-west
    kWindowsEW,       // east and west
    kWindowsSouthEW,  // south-east and south-west
    kWindowsSouth,
    kDoors,
    kFloor,
    kCeiling,
    kOccupants,           // homes: 300 Btu/h each
    kOccupantAllowance,   // homes: 920 Btu/h each
    kHouseholdAllowance,  // homes: a fixed 1,600 Btu/h
    kPeople,              // commercial buildings
    kLights,
    kEquipment,
};

// One part of a load, in Btu per hour.
struct LoadPart {
    LoadPartId id = LoadPartId::kWalls;
    std::string_view key;   // a fixed identifier for files: "walls", "windowsNorth", ...
    std::string_view name;  // for people: "Walls", "Windows north", ...
    // The calculation's term with the allowance factor applied, and for cooling the summer
    // multiplier too. Negative for what reduces the load (people, lights and equipment of a
    // commercial building against its heating load).
    double btuPerHour = 0;
    // Of the total, in per cent; none unless the total is a finite number above zero.
    std::optional<double> sharePercent;
    // The part as a whole number, so that the whole numbers of all parts add up exactly to
    // wholeTotal; none where wholeTotal is none.
    std::optional<std::int64_t> wholeBtuPerHour;
};

struct LoadParts {
    float total = 0;  // the load as the calculation stored it
    // The total as the results screen shows it (rounded half away from zero); none for a load
    // that is not finite or too large for whole numbers to be exact (2^53 Btu/h and more).
    std::optional<std::int64_t> wholeTotal;
    std::vector<LoadPart> parts;  // in reading order
};

// Both loads by parts, and how the calculation's two factors are spread over them: every part
// of both loads carries the allowance factor, every cooling part also the multiplier of the
// summer outside design temperature.
struct ComponentLoads {
    LoadParts heating;
    LoadParts cooling;
    float allowanceFactor = kAllowanceFactor;
    float summerMultiplier = 1;
    float summerOutsideTempF = 0;
};

// The parts of the loads of a record whose loads were worked out with the given breakdown.
// Heating: walls, windows, doors, floor, ceiling, and for a commercial building people, lights
// and equipment (negative). Cooling: walls, windows by orientation (north, north-east/west,
// east/west, south-east/west, south), doors, floor, ceiling, then for a home occupants, the
// occupant allowance and the household allowance, for a commercial building people, lights and
// equipment. Every part is listed, zero or not.
[[nodiscard]] ComponentLoads loadParts(const AnalysisRecord& record,
                                       const LoadBreakdown& breakdown);

// A load as the results screen shows it, as a whole number: rounded half away from zero; none
// for a value that is not finite or of 2^53 or more in size.
[[nodiscard]] std::optional<std::int64_t> wholeLoad(double btuPerHour);

}  // namespace zem::calc
