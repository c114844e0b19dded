// The values of a report as one flat list of named fields in groups, in reading order: what the
// JSON writer nests by group and the CSV writer lays out as columns. Inputs carry the names of
// the analysis record's fields, so that they match the data file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "report/report_model.h"

namespace zem::report {

// A value: none (JSON null, an empty CSV cell), a UTF-8 text, a 32-bit number as the program
// stores it, or a whole number.
using FieldValue = std::variant<std::monostate, std::string, float, std::int64_t>;

struct ReportField {
    std::string_view group;  // empty for the fields at the top
    std::string_view name;   // unique across all groups
    FieldValue value;
};

// Everything but the loads by parts: the file, every input with the descriptions of the
// choices, and the results (loads, air flows, tons, the band).
[[nodiscard]] std::vector<ReportField> reportFields(const ReportModel& report);

// The fixed identifiers of the cooling band: "low", "mid", "high".
[[nodiscard]] std::string_view bandKey(calc::CoolingBand band);

}  // namespace zem::report
