// The report's values as named fields in groups.
#include "report/report_fields.h"

#include "report/text_forms.h"

namespace zem::report {

// kHigh leaves the switch and falls to the return after it, as does any value that is neither kLow
// nor kMid, so the function always returns a key.
std::string_view bandKey(calc::CoolingBand band) {
    switch (band) {
        case calc::CoolingBand::kLow:
            return "low";
        case calc::CoolingBand::kMid:
            return "mid";
        case calc::CoolingBand::kHigh:
            break;
    }
    return "high";
}

std::vector<ReportField> reportFields(const ReportModel& m) {
    const calc::AnalysisRecord& r = m.record;
    const calc::ResultFigures& f = m.figures;
    // An empty description becomes no value (JSON null, an empty CSV cell) instead of an empty
    // text.
    const auto optionalText = [](const std::string& text) -> FieldValue {
        if (text.empty()) return std::monostate{};
        return text;
    };
    // The floor construction is optional: when present it becomes a one-character text, otherwise
    // it is no value.
    FieldValue construction = std::monostate{};
    if (m.floorConstruction) construction = std::string(1, *m.floorConstruction);

    // The order of this list is the CSV column order and the member order within each JSON group.
    // The "file" field has no group, so the JSON writer puts it at the top of the object. company
    // and client each give four lines in turn: name, street, city and state with zip. The results
    // mix the stored loads from the record with figures worked out afresh, and the cooling band is
    // written as its fixed key, not as a number.
    return {
        {"", "file", shownName(m.fileName)},

        {"identification", "analysisType", recordText(r.analysisType)},
        {"identification", "analysisTypeName", m.analysisTypeName},
        {"identification", "analysisDate", m.analysisDate},
        {"identification", "companyName", m.company[0]},
        {"identification", "companyStreet", m.company[1]},
        {"identification", "companyCity", m.company[2]},
        {"identification", "companyStateZip", m.company[3]},
        {"identification", "clientName", m.client[0]},
        {"identification", "clientStreet", m.client[1]},
        {"identification", "clientCity", m.client[2]},
        {"identification", "clientStateZip", m.client[3]},

        {"climate", "winterOutsideTemp", r.winterOutsideTemp},
        {"climate", "winterInsideTemp", r.winterInsideTemp},
        {"climate", "summerOutsideTemp", r.summerOutsideTemp},
        {"climate", "summerInsideTemp", r.summerInsideTemp},

        {"dimensions", "perimeter", r.perimeter},
        {"dimensions", "wallHeight", r.wallHeight},
        {"dimensions", "floorSpace", r.floorSpace},

        {"walls", "wallText", m.wall},
        {"walls", "wallFactor", r.wallFactor},

        {"doors", "doorCount", r.doorCount},
        {"doors", "doorType", m.door.key},
        {"doors", "doorDescription", optionalText(m.door.description)},
        {"doors", "doorHeatFactor", r.doorHeatFactor},
        {"doors", "doorCoolFactor", r.doorCoolFactor},

        {"windows", "windowCountNorth", r.windowCountNorth},
        {"windows", "windowCountNorthEW", r.windowCountNorthEW},
        {"windows", "windowCountEW", r.windowCountEW},
        {"windows", "windowCountSouthEW", r.windowCountSouthEW},
        {"windows", "windowCountSouth", r.windowCountSouth},
        {"windows", "windowCountTotal", r.windowCountTotal},
        {"windows", "windowType", m.window.key},
        {"windows", "windowDescription", optionalText(m.window.description)},
        {"windows", "windowHeatFactor", r.windowHeatFactor},
        {"windows", "windowCoolFactorNorth", r.windowCoolFactorNorth},
        {"windows", "windowCoolFactorNorthEW", r.windowCoolFactorNorthEW},
        {"windows", "windowCoolFactorEW", r.windowCoolFactorEW},
        {"windows", "windowCoolFactorSouthEW", r.windowCoolFactorSouthEW},
        {"windows", "windowCoolFactorSouth", r.windowCoolFactorSouth},

        {"floor", "floorType", m.floor.key},
        {"floor", "floorDescription", optionalText(m.floor.description)},
        {"floor", "floorConstruction", construction},
        {"floor", "floorHeatFactor", r.floorHeatFactor},
        {"floor", "floorCoolFactor", r.floorCoolFactor},

        {"ceiling", "ceilingType", m.ceiling.key},
        {"ceiling", "ceilingDescription", optionalText(m.ceiling.description)},
        {"ceiling", "ceilingInsulationText", m.ceilingInsulation},
        {"ceiling", "ceilingHeatFactor", r.ceilingHeatFactor},
        {"ceiling", "ceilingCoolFactor", r.ceilingCoolFactor},

        {"internalLoads", "personCount", r.personCount},
        {"internalLoads", "equipmentCount", r.equipmentCount},
        {"internalLoads", "lightCount", r.lightCount},

        {"results", "heatingLoad", r.heatingLoad},
        {"results", "heatingAirflow", f.heatingAirflow},
        {"results", "coolingLoad", r.coolingLoad},
        {"results", "coolingTons", f.coolingTons},
        {"results", "summerTempDiff", m.summerTempDiffF},
        {"results", "coolingBand", std::string(bandKey(f.coolingBand))},
        {"results", "coolingAirflow", f.coolingAirflow},
        {"results", "coolingAirflowLow", f.coolingAirflowLow},
        {"results", "coolingAirflowMid", f.coolingAirflowMid},
        {"results", "coolingAirflowHigh", f.coolingAirflowHigh},
    };
}

}  // namespace zem::report
