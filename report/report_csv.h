// Reports as CSV for spreadsheets (RFC 4180): a header row, then one row per file with every
// input, the results and the loads by parts; lines end in CR LF, and a cell holding a comma,
// a double quote or a line end is quoted. Numbers as in the JSON report.
#pragma once

#include <span>
#include <string>

#include "report/report_model.h"

namespace zem::report {

[[nodiscard]] std::string csvReport(std::span<const ReportModel> reports);

}  // namespace zem::report
