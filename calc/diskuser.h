// DISKUSER: the data-file dialogue that lists the analyses on disk, asks for a file name and
// saves the analysis record to that file or loads it from there.
#pragma once

#include <string>

#include "calc/analysis_record.h"

namespace zem::calc {

// The longest file name the user may type; ".zem" is appended to it.
inline constexpr std::size_t kDataFileNameLength = 8;

// The dialogue, on the host's file device. Mode 'S' or 's' saves the record, any other letter
// loads it. On return dataFileName holds the name typed (without ".zem"), or is empty when the
// user pressed Enter without one; after a load with a name the record holds the file's 48 fields.
// A file that is no good analysis, or one the user may not touch, is reported on row 23 and the
// dialogue starts again with the record untouched. Other file and disk failures are raised
// (raiseError) for the error handler, which shows its message and runs the dialogue again.
void dataFileDialogue(char mode, std::string& dataFileName, AnalysisRecord& record);

}  // namespace zem::calc
