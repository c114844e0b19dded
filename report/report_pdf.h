// Reports as a PDF document for US Letter paper, drawn with cairo and pango: for each file a
// page (two where it does not fit on one) with the company and the client, the date and the
// analysis type, every input, the results with air flows, tons and the three air-flow bands,
// and the loads by parts as bar charts. Several files make one document, each report starting
// on a page of its own. The bytes are returned; the caller decides where they go.
#pragma once

#include <span>
#include <string>

#include "report/report_model.h"

namespace zem::report {

// Throws std::runtime_error when the document could not be made.
[[nodiscard]] std::string pdfReport(std::span<const ReportModel> reports);

}  // namespace zem::report
