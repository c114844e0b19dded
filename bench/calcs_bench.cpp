// Cost of one load calculation and of the number fields of the results screen.
#include <benchmark/benchmark.h>

#include "calc/calcs.h"
#include "console/pattern_format.h"

namespace {

void BM_CalculateLoads(benchmark::State& state) {
    zem::calc::AnalysisRecord record;
    record.analysisType = "R";
    record.winterInsideTemp = 72;
    record.winterOutsideTemp = 10;
    record.summerOutsideTemp = 95;
    record.perimeter = 160;
    record.wallHeight = 8;
    record.wallFactor = 0.07f;
    record.windowCountTotal = 8;
    record.windowHeatFactor = 1.505f;
    record.floorSpace = 1600;
    record.floorHeatFactor = 0.312f;
    record.personCount = 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zem::calc::calculateLoads(record));
    }
}
BENCHMARK(BM_CalculateLoads);

// The results screen formats eight numbers; the exact decimal expansion grows with the number of
// fraction bits, so small and huge magnitudes are measured besides a typical load.
void BM_FormatWithPattern(benchmark::State& state, double value, const char* pattern) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(zem::console::formatWithPattern(value, pattern));
    }
}
BENCHMARK_CAPTURE(BM_FormatWithPattern, load, double{59437.664f}, "##,###,###");
BENCHMARK_CAPTURE(BM_FormatWithPattern, tons, double{1.41827f}, "##,###.#");
BENCHMARK_CAPTURE(BM_FormatWithPattern, tiny, 5e-324, "##,###.#");
BENCHMARK_CAPTURE(BM_FormatWithPattern, huge, -1.7e308, "###,###");

}  // namespace
