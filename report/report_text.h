// Reports as plain text: a readable summary of each file (who and when, every input, the
// results and the loads by parts), files apart by a blank line. UTF-8.
#pragma once

#include <array>
#include <span>
#include <string>

#include "report/report_model.h"

namespace zem::report {

[[nodiscard]] std::string textReport(std::span<const ReportModel> reports);

// How the allowance and the summer multiplier are spread over the parts, in two sentences.
[[nodiscard]] std::array<std::string, 2> spreadNote(const calc::ComponentLoads& parts);

}  // namespace zem::report
