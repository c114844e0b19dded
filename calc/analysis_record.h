// The analysis record: everything the analysis program knows about the one building under
// analysis. One record lives for the whole run of the program; screens edit its fields in place.
#pragma once

#include <string>

namespace zem::calc {

// Numbers are 32-bit floating point, counts included. Temperatures in degrees Fahrenheit,
// lengths in feet, areas in square feet, loads in Btu per hour. Factors are in Btu per hour per
// square foot per degree Fahrenheit, except the window cooling factors (Btu per hour per square
// foot of glass). A choice key is one upper-case letter, or empty before anything was chosen.
struct AnalysisRecord {
    // Identification
    std::string analysisType;  // "R" residential, "C" commercial
    std::string analysisDate;
    std::string companyName;
    std::string companyStreet;
    std::string companyCity;
    std::string companyStateZip;
    std::string clientName;
    std::string clientStreet;
    std::string clientCity;
    std::string clientStateZip;

    // Climate and dimensions
    float winterOutsideTemp = 0;
    float winterInsideTemp = 0;
    float summerOutsideTemp = 0;
    float summerInsideTemp = 0;
    float perimeter = 0;
    float wallHeight = 0;
    float floorSpace = 0;  // also the ceiling area

    // Envelope
    float wallFactor = 0;
    std::string wallText;
    std::string ceilingType;  // "A"-"D"
    float ceilingHeatFactor = 0;
    float ceilingCoolFactor = 0;
    std::string ceilingInsulationText;
    std::string floorType;  // "A"-"F"
    float floorHeatFactor = 0;
    float floorCoolFactor = 0;

    // Openings
    float doorCount = 0;
    std::string doorType;
    std::string doorText;  // not saved
    float doorHeatFactor = 0;
    float doorCoolFactor = 0;
    float windowCountNorth = 0;
    float windowCountNorthEW = 0;
    float windowCountEW = 0;
    float windowCountSouthEW = 0;
    float windowCountSouth = 0;
    float windowCountTotal = 0;
    std::string windowType;
    std::string windowText;  // not saved
    float windowHeatFactor = 0;
    float windowCoolFactorNorth = 0;
    float windowCoolFactorNorthEW = 0;
    float windowCoolFactorEW = 0;
    float windowCoolFactorSouthEW = 0;
    float windowCoolFactorSouth = 0;

    // Internal loads
    float personCount = 0;
    float equipmentCount = 0;
    float lightCount = 0;

    // Results
    float heatingLoad = 0;
    float coolingLoad = 0;
    float coolingTons = 0;  // not saved
};

// The reset applied when the opening prompt is reached afresh: the choices and names are
// cleared, two occupants and 8 ft walls assumed; every other value carries over.
inline void openingReset(AnalysisRecord& record) {
    record.wallText.clear();
    record.doorType.clear();
    record.floorType.clear();
    record.ceilingType.clear();
    record.windowType.clear();
    record.companyName.clear();
    record.clientName.clear();
    record.personCount = 2;
    record.wallHeight = 8;
}

}  // namespace zem::calc
