// P at the results: the analysis written as a PDF report, NAME.pdf, under the save's rules.
#pragma once

#include "calc/analysis_record.h"
#include "calc/diskuser.h"

namespace zem::calc {

inline constexpr OutputFileDialogue kReportFileDialogue{
    ".pdf",
    "These are the PDF reports on disk at this time.",
    "Enter a name for the report or press [ENTER] to return.",
    " Do Not enter the .PDF extension for the file! ",
    " <<<< REPORT NOT MADE >>>> The report could not be drawn. ",
};

// Asks for a name as the save does (at most eight characters, a drive letter allowed, a file of
// that name asked about) and writes the record's report there whole. Disk errors are raised for
// the error handler, which shows them and runs this again; a report that cannot be drawn is
// reported on row 23 and nothing is written.
void printReport(const AnalysisRecord& record);

}  // namespace zem::calc
