// The analysis data file: one line of 48 comma-separated fields holding the saved part of the
// analysis record, written and read as a whole.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "calc/analysis_record.h"

namespace zem::calc {

inline constexpr int kDataFileFieldCount = 48;
// No file written from entered values comes near this; a longer one is no data file.
inline constexpr std::size_t kDataFileMaxBytes = std::size_t{64} * 1024;

// The line for a record, CR LF included: text fields between double quotes (a double quote in
// a text is written as an apostrophe so that the line stays readable), number fields in the
// console's number text without blanks.
[[nodiscard]] std::string dataFileLine(const AnalysisRecord& record);

// Reads a file's contents into the record, all or nothing: the record changes only when the
// contents are exactly one good line of 48 fields (ended by CR LF, a bare LF or the end of the
// file) with every entered number in the 32-bit range and a summer outside temperature that the
// program offers. The fields the program works out (the two loads and the window total) may
// also read INF, -INF or NAN, as the writer gives them when huge entries made them overflow.
// Returns false, with the record untouched, otherwise. The fields that are not saved keep their
// values.
[[nodiscard]] bool readDataFileLine(std::string_view contents, AnalysisRecord& record);

// What makes a file no good data file: the field (its place in the line, 1 to 48, and its name
// in the record; 0 and no name when the fault lies in no one field) and why, in words. Pieces of
// the file are quoted with every byte that is not printable ASCII written as \xHH.
struct DataFileProblem {
    int fieldNumber = 0;
    std::string fieldName;
    std::string reason;
};

// "field 21 (summerOutsideTemp): 97 is none of ...", or the reason alone.
[[nodiscard]] std::string describe(const DataFileProblem& problem);

// The same reader, telling what is wrong: on false, problem names the first fault found.
[[nodiscard]] bool readDataFileLine(std::string_view contents, AnalysisRecord& record,
                                    DataFileProblem& problem);

}  // namespace zem::calc
