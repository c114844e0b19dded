// The loads by parts: each term of the calculation with the allowance factor (and for cooling
// the summer multiplier) applied, its share of the load, and whole numbers that keep the sum.
#include "calc/load_parts.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zem::calc {
namespace {

// Whole numbers are exact in a double up to 2^53; beyond that a sum of whole parts could not be
// told from its neighbours.
constexpr double kLargestWholeBtuH = 9007199254740992.0;  // 2^53

struct PartLabel {
    LoadPartId id;
    std::string_view key;
    std::string_view name;
};

constexpr PartLabel kWalls{LoadPartId::kWalls, "walls", "Walls"};
constexpr PartLabel kDoors{LoadPartId::kDoors, "doors", "Doors"};
constexpr PartLabel kFloor{LoadPartId::kFloor, "floor", "Floor"};
constexpr PartLabel kCeiling{LoadPartId::kCeiling, "ceiling", "Ceiling"};
constexpr PartLabel kPeople{LoadPartId::kPeople, "people", "People"};
constexpr PartLabel kLights{LoadPartId::kLights, "lights", "Lights"};
constexpr PartLabel kEquipment{LoadPartId::kEquipment, "equipment", "Equipment"};

LoadPart part(const PartLabel& label, double btuPerHour) {
    LoadPart p;
    p.id = label.id;
    p.key = label.key;
    p.name = label.name;
    p.btuPerHour = btuPerHour;
    return p;
}

// Floor division for the share-out below (the remainder is never negative).
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Gives every part a whole number, the parts' own whole part first and the rest of the total by
// largest remainder: the parts with the largest fractions get one more each (the earlier part on
// a tie). Only parts that are not zero take part, so a zero stays 0.
void shareOutWholeNumbers(LoadParts& load) {
    load.wholeTotal = wholeLoad(load.total);
    if (!load.wholeTotal) return;
    for (const LoadPart& p : load.parts) {
        if (!std::isfinite(p.btuPerHour) || std::fabs(p.btuPerHour) >= kLargestWholeBtuH) {
            load.wholeTotal.reset();
            return;
        }
    }
    std::vector<std::int64_t> whole;
    std::vector<std::size_t> takers;
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < load.parts.size(); ++i) {
        const double value = load.parts[i].btuPerHour;
        whole.push_back(static_cast<std::int64_t>(std::floor(value)));
        sum += whole.back();
        if (value != 0) takers.push_back(i);
    }
    if (takers.empty()) {
        takers.resize(load.parts.size());
        std::iota(takers.begin(), takers.end(), std::size_t{0});
    }
    const auto fraction = [&](std::size_t i) {
        return load.parts[i].btuPerHour - std::floor(load.parts[i].btuPerHour);
    };
    std::stable_sort(takers.begin(), takers.end(),
                     [&](std::size_t a, std::size_t b) { return fraction(a) > fraction(b); });

    // The rest is between 0 and the number of parts whenever the parts add up to the total to
    // within a unit; a total far from its parts' sum (only for huge loads) is spread evenly.
    const std::int64_t rest = *load.wholeTotal - sum;
    const auto count = static_cast<std::int64_t>(takers.size());
    const std::int64_t each = floorDiv(rest, count);
    const std::int64_t extra = rest - each * count;
    for (std::int64_t n = 0; n < count; ++n) {
        whole[takers[static_cast<std::size_t>(n)]] += each + (n < extra ? 1 : 0);
    }
    for (std::size_t i = 0; i < load.parts.size(); ++i) load.parts[i].wholeBtuPerHour = whole[i];
}

void finish(LoadParts& load) {
    if (std::isfinite(load.total) && load.total > 0) {
        for (LoadPart& p : load.parts) {
            if (std::isfinite(p.btuPerHour)) p.sharePercent = p.btuPerHour / load.total * 100.0;
        }
    }
    shareOutWholeNumbers(load);
}

}  // namespace

std::optional<std::int64_t> wholeLoad(double btuPerHour) {
    if (!std::isfinite(btuPerHour) || std::fabs(btuPerHour) >= kLargestWholeBtuH) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(std::round(btuPerHour));  // half away from zero
}

ComponentLoads loadParts(const AnalysisRecord& record, const LoadBreakdown& b) {
    ComponentLoads loads;
    loads.summerOutsideTempF = record.summerOutsideTemp;
    loads.summerMultiplier = outsideTempMultiplier(record.summerOutsideTemp);
    const bool residential = record.analysisType == "R";
    const double heat = loads.allowanceFactor;
    const double cool = double{loads.allowanceFactor} * double{loads.summerMultiplier};

    LoadParts& heating = loads.heating;
    heating.total = record.heatingLoad;
    heating.parts = {
        part(kWalls, b.wallHeatLoss * heat),
        part({LoadPartId::kWindows, "windows", "Windows"}, b.windowHeatLoss * heat),
        part(kDoors, b.doorHeatLoss * heat),
        part(kFloor, b.floorHeatLoss * heat),
        part(kCeiling, b.ceilingHeatLoss * heat),
    };
    if (!residential) {
        // Subtracted from zero, so that a zero gain reduces the load by 0, not by -0.
        heating.parts.push_back(part(kPeople, 0.0 - b.peopleGain * heat));
        heating.parts.push_back(part(kLights, 0.0 - b.lightsGain * heat));
        heating.parts.push_back(part(kEquipment, 0.0 - b.equipmentGain * heat));
    }

    LoadParts& cooling = loads.cooling;
    cooling.total = record.coolingLoad;
    cooling.parts = {
        part(kWalls, b.wallHeatGain * cool),
        part({LoadPartId::kWindowsNorth, "windowsNorth", "Windows north"},
             b.windowGainNorth * cool),
        part({LoadPartId::kWindowsNorthEW, "windowsNorthEastWest", "Windows north-east/west"},
             b.windowGainNorthEW * cool),
        part({LoadPartId::kWindowsEW, "windowsEastWest", "Windows east/west"},
             b.windowGainEW * cool),
        part({LoadPartId::kWindowsSouthEW, "windowsSouthEastWest", "Windows south-east/west"},
             b.windowGainSouthEW * cool),
        part({LoadPartId::kWindowsSouth, "windowsSouth", "Windows south"},
             b.windowGainSouth * cool),
        part(kDoors, b.doorHeatGain * cool),
        part(kFloor, b.floorHeatGain * cool),
        part(kCeiling, b.ceilingHeatGain * cool),
    };
    if (residential) {
        cooling.parts.push_back(
            part({LoadPartId::kOccupants, "occupants", "Occupants"}, b.peopleGain * cool));
        cooling.parts.push_back(
            part({LoadPartId::kOccupantAllowance, "occupantAllowance", "Occupant allowance"},
                 b.occupantAllowance * cool));
        cooling.parts.push_back(
            part({LoadPartId::kHouseholdAllowance, "householdAllowance", "Household allowance"},
                 kResidentialAllowanceBtuH * cool));
    } else {
        cooling.parts.push_back(part(kPeople, b.peopleGain * cool));
        cooling.parts.push_back(part(kLights, b.lightsGain * cool));
        cooling.parts.push_back(part(kEquipment, b.equipmentGain * cool));
    }

    finish(heating);
    finish(cooling);
    return loads;
}

}  // namespace zem::calc
