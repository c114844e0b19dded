// Where the time of a batch report goes, per data file: reading the line, the report model
// (loads, figures, parts, descriptions) and each text format.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/data_file.h"
#include "report/report_csv.h"
#include "report/report_json.h"
#include "report/report_model.h"
#include "report/report_text.h"

namespace {

// Reads the whole staged sample data file as raw bytes and hands it on as one data file line.
std::string sampleLine() {
    std::ifstream in(std::string(ZEM_STAGE_DIR) + "/diagnosc.zem", std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

zem::report::ReportModel sampleReport() {
    // The result of readDataFileLine is not checked, so the report is built from the record as the
    // read leaves it.
    zem::calc::AnalysisRecord record;
    (void)zem::calc::readDataFileLine(sampleLine(), record);
    return zem::report::buildReport("diagnosc.zem", record);
}

void BM_ReadDataFileLine(benchmark::State& state) {
    const std::string line = sampleLine();
    for (auto _ : state) {
        // A fresh record on each iteration, so every read starts from default values and not from
        // the previous parse.
        zem::calc::AnalysisRecord record;
        benchmark::DoNotOptimize(zem::calc::readDataFileLine(line, record));
    }
}
BENCHMARK(BM_ReadDataFileLine);

void BM_BuildReport(benchmark::State& state) {
    zem::calc::AnalysisRecord record;
    (void)zem::calc::readDataFileLine(sampleLine(), record);
    for (auto _ : state) benchmark::DoNotOptimize(zem::report::buildReport("job.zem", record));
}
BENCHMARK(BM_BuildReport);

// Each text formatter is a template argument; every instance times it on a one-element span whose
// report is built once, outside the loop.
template <std::string (*Format)(std::span<const zem::report::ReportModel>)>
void BM_Format(benchmark::State& state) {
    const std::vector<zem::report::ReportModel> reports{sampleReport()};
    for (auto _ : state) benchmark::DoNotOptimize(Format(reports));
}
// Name replaces the spelled-out template name in the benchmark output.
BENCHMARK_TEMPLATE(BM_Format, zem::report::csvReport)->Name("BM_CsvOneFile");
BENCHMARK_TEMPLATE(BM_Format, zem::report::jsonReport)->Name("BM_JsonOneFile");
BENCHMARK_TEMPLATE(BM_Format, zem::report::textReport)->Name("BM_TextOneFile");

}  // namespace
