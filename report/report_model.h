// One analysis as a report presents it: the record read from a data file with its loads worked
// out afresh, each selection with its description, the results screen's figures (air flows,
// tons, the band) and the loads by parts. Every writer (text, JSON, CSV, PDF) starts from this.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "calc/analysis_record.h"
#include "calc/calcs.h"
#include "calc/load_parts.h"
#include "calc/result_figures.h"

namespace zem::report {

// A choice made on a selection screen: its letter as the record holds it and what it means
// (UTF-8, trimmed; empty for a letter that no table lists).
struct Selection {
    std::string key;
    std::string description;
};

struct ReportModel {
    std::string fileName;  // as it was given, bytes of the host's file name

    calc::AnalysisRecord record;  // heatingLoad and coolingLoad worked out from its inputs
    calc::LoadBreakdown breakdown;
    calc::ResultFigures figures;
    calc::ComponentLoads parts;
    float summerTempDiffF = 0;  // |summerOutsideTemp - summerInsideTemp|, which picks the band

    // The record's texts as UTF-8, trimmed.
    std::string analysisTypeName;  // "Residential" or "Commercial"
    std::string analysisDate;
    std::array<std::string, 4> company;  // name, street, city, state and zip
    std::array<std::string, 4> client;

    std::string wall;  // the wall construction
    Selection door;
    Selection window;
    Selection floor;
    std::optional<char> floorConstruction;  // the construction whose factors the floor has
    Selection ceiling;
    std::string ceilingInsulation;

    [[nodiscard]] bool residential() const { return record.analysisType == "R"; }
};

// The report of a record read from the named file. The loads the record carries are not used:
// they are worked out again from its inputs, as the program does after loading a file.
[[nodiscard]] ReportModel buildReport(std::string fileName, const calc::AnalysisRecord& record);

// The band's words: "under 15 °F", "15 to under 25 °F", "25 °F and more".
[[nodiscard]] std::string bandText(calc::CoolingBand band);

}  // namespace zem::report
