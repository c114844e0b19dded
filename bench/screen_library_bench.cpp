// The cost of drawing one library screen the way every input screen does: open the library,
// walk its directory, read and decode the body, write the cells, close, print the title.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "console/host/test_host.h"
#include "console/screen_library.h"

namespace {

void BM_ShowOpeningScreen(benchmark::State& state) {
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(ZEM_STAGE_DIR);
    zem::host::TestHost host;
    zem::host::HostScope scope(host);
    for (auto _ : state) {
        zem::console::showScreen("opening");
        benchmark::DoNotOptimize(host.cell(3, 2));
    }
    std::filesystem::current_path(previous);
}
BENCHMARK(BM_ShowOpeningScreen);

}  // namespace
