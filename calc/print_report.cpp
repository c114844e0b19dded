// The report of the analysis on the screen, drawn as the batch mode draws it: the record's loads
// worked out afresh, every input, the results and the loads by parts.
#include "calc/print_report.h"

#include <exception>
#include <optional>
#include <span>
#include <string>

#include "report/report_model.h"
#include "report/report_pdf.h"

namespace zem::calc {

void printReport(const AnalysisRecord& record) {
    std::string name;
    outputFileDialogue(kReportFileDialogue, name,
                       [&](const std::string& typed) -> std::optional<std::string> {
                           try {
                               const report::ReportModel model = report::buildReport(typed, record);
                               return report::pdfReport(std::span(&model, 1));
                           } catch (const std::exception&) {
                               // No fonts, no memory: the analysis goes on without its report.
                               return std::nullopt;
                           }
                       });
}

}  // namespace zem::calc
