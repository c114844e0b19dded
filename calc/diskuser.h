// DISKUSER: the data-file dialogue that lists the analyses on disk, asks for a file name and
// saves the analysis record to that file or loads it from there.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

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

// What the dialogue's screen says when it writes another kind of file (CP437 texts).
struct OutputFileDialogue {
    std::string_view extension;  // appended to the name typed, e.g. ".pdf"
    std::string_view heading;    // row 3, centred: what the listing shows
    std::string_view prompt;     // row 21, centred: what to type
    std::string_view reminder;   // row 20, centred and blinking: not to type the extension
    // Row 23 when the contents could not be made.
    std::string_view notMadeMessage;
};

// The bytes of the file for the name typed (without extension), or none when they cannot be
// made.
using FileContents = std::function<std::optional<std::string>(const std::string& name)>;

// The dialogue in write mode for a file of another kind: the files of that extension listed, a
// name of at most eight characters typed (a drive or directory included), the contents made,
// a file of that name (also one along the PATH) asked about, then the file written whole. Its
// errors are those of a save: raised for the error handler, which shows them and runs the dialogue
// again. When the contents cannot be made the message says so and the dialogue returns. On return
// name holds the name typed, or is empty when nothing was written.
void outputFileDialogue(const OutputFileDialogue& screen, std::string& name,
                        const FileContents& contents);

}  // namespace zem::calc
