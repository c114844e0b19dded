// The report model: the record with its loads worked out again and its choices described.
#include "report/report_model.h"

#include <cmath>
#include <utility>

#include "calc/door_table.h"
#include "calc/envelope_tables.h"
#include "calc/window_tables.h"
#include "report/text_forms.h"

namespace zem::report {
namespace {

// The construction of a floor type's table whose factors are the record's, if one is.
std::optional<char> floorConstructionOf(const calc::AnalysisRecord& r) {
    // A floor letter that no floor-type table lists gives no construction at all, so the loop
    // below only runs for a known type.
    const calc::FloorTypeRow* type = calc::findFloorType(r.floorType);
    if (type == nullptr) return std::nullopt;
    for (const calc::FactorRow& row : type->constructions) {
        // The factors are compared as floats with exact equality, so only a row whose heat and
        // cool factors both match the record's exactly counts. When two rows match, the earlier
        // one in table order is returned.
        if (row.heatFactor == r.floorHeatFactor && row.coolFactor == r.floorCoolFactor) {
            return row.key;
        }
    }
    return std::nullopt;
}

// The record's own wall text comes first. Only when that is empty after recordText trims it does
// the stored phrasing for the wall factor take its place. When neither gives anything the result
// is empty, and the writers print "none chosen" for that.
std::string wallDescription(const calc::AnalysisRecord& r) {
    std::string text = recordText(r.wallText);
    if (text.empty()) {
        if (const auto phrasing = calc::wallStoredPhrasing(r.wallFactor)) {
            text = recordText(*phrasing);
        }
    }
    return text;
}

}  // namespace

// The words are built from the two band limits, so changing those constants changes the text with
// them.
std::string bandText(calc::CoolingBand band) {
    const std::string from = readableNumber(calc::kMidBandFromF);
    const std::string to = readableNumber(calc::kHighBandFromF);
    switch (band) {
        case calc::CoolingBand::kLow:
            return "under " + from + " \u00B0F";
        case calc::CoolingBand::kMid:
            return from + " to under " + to + " \u00B0F";
        case calc::CoolingBand::kHigh:
            // kHigh breaks out of the switch rather than returning, so the return after it also
            // covers any value outside the three enumerators.
            break;
    }
    return to + " \u00B0F and more";
}

ReportModel buildReport(std::string fileName, const calc::AnalysisRecord& record) {
    ReportModel m;
    m.fileName = std::move(fileName);
    m.record = record;
    // Everything after this point works on the copy in m.record. The caller's record keeps the
    // loads it was read with.
    calc::AnalysisRecord& r = m.record;
    m.breakdown = calc::calculateLoads(r);
    m.figures = calc::resultFigures(r);
    // The record's coolingTons is set from the fresh figures before the record is handed to
    // loadParts.
    r.coolingTons = m.figures.coolingTons;
    m.parts = calc::loadParts(r, m.breakdown);
    // The absolute value gives the same difference whichever side is warmer: 95 outside and 75
    // inside give 20, and 75 outside and 95 inside also give 20.
    m.summerTempDiffF = std::fabs(r.summerOutsideTemp - r.summerInsideTemp);

    m.analysisTypeName = m.residential() ? "Residential" : "Commercial";
    m.analysisDate = recordText(r.analysisDate);
    m.company = {recordText(r.companyName), recordText(r.companyStreet), recordText(r.companyCity),
                 recordText(r.companyStateZip)};
    m.client = {recordText(r.clientName), recordText(r.clientStreet), recordText(r.clientCity),
                recordText(r.clientStateZip)};

    m.wall = wallDescription(r);
    m.door.key = recordText(r.doorType);
    if (const calc::DoorTypeRow* row = calc::findDoorType(r.doorType)) {
        m.door.description = recordText(row->text);
    }
    m.window.key = recordText(r.windowType);
    if (const calc::WindowTypeRow* row = calc::findWindowType(r.windowType)) {
        m.window.description = recordText(calc::describedText(*row));
    }
    m.floor.key = recordText(r.floorType);
    if (const calc::FloorTypeRow* row = calc::findFloorType(r.floorType)) {
        // The construction's screen text is used when it has one; otherwise the floor type's own
        // screen text stands in.
        m.floor.description =
            recordText(row->constructionScreenText.empty() ? row->typeScreenText
                                                           : row->constructionScreenText);
    }
    // This stays empty when the floor type is unknown or no construction row carries the record's
    // factors.
    m.floorConstruction = floorConstructionOf(r);
    m.ceiling.key = recordText(r.ceilingType);
    if (const calc::CeilingTypeRow* row = calc::findCeilingType(r.ceilingType)) {
        m.ceiling.description = recordText(row->typeScreenText);
    }
    m.ceilingInsulation = recordText(r.ceilingInsulationText);
    return m;
}

}  // namespace zem::report
