// Reports as JSON: an array with one object per file, the inputs and results in groups and the
// loads by parts. Numbers are written as the shortest text that reads back to the same 32-bit
// value the program holds (59437.664, 0.07); a value that is not finite is null.
#pragma once

#include <span>
#include <string>

#include "report/report_model.h"

namespace zem::report {

[[nodiscard]] std::string jsonReport(std::span<const ReportModel> reports);

}  // namespace zem::report
