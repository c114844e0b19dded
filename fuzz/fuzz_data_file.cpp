// Fuzzes the data file reader: any bytes either leave the record exactly as it was or load a
// record whose line reads back to the same record, and a refused file never changes it. What
// the reader says about a refused file names a field that exists and holds nothing but
// printable ASCII, whatever bytes the file had.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/data_file.h"

namespace {

// A record that no file can produce by accident: every saved field has a value of its own.
zem::calc::AnalysisRecord sentinel() {
    zem::calc::AnalysisRecord record;
    record.companyName = "sentinel";
    record.summerOutsideTemp = 105;
    record.heatingLoad = -1.5F;
    record.windowText = "unsaved";
    return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view contents(reinterpret_cast<const char*>(data), size);
    zem::calc::AnalysisRecord record = sentinel();
    const std::string before = zem::calc::dataFileLine(record);
    zem::calc::DataFileProblem problem;
    if (!zem::calc::readDataFileLine(contents, record, problem)) {
        if (zem::calc::dataFileLine(record) != before) std::abort();
        if (problem.fieldNumber < 0 || problem.fieldNumber > zem::calc::kDataFileFieldCount) {
            std::abort();
        }
        if ((problem.fieldNumber == 0) != problem.fieldName.empty()) std::abort();
        const std::string message = zem::calc::describe(problem);
        if (problem.reason.empty()) std::abort();
        for (const char c : message) {
            if (c < ' ' || c > '~') std::abort();
        }
        return 0;
    }
    if (record.windowText != "unsaved") std::abort();
    // What was loaded is written and read again to the same line.
    const std::string line = zem::calc::dataFileLine(record);
    zem::calc::AnalysisRecord again = sentinel();
    if (!zem::calc::readDataFileLine(line, again)) std::abort();
    if (zem::calc::dataFileLine(again) != line) std::abort();
    return 0;
}
