#!/usr/bin/env bash
# Measures what the programs cost, in one run: builds the programs and the benchmarks in a
# release build with debug information, then prints the terminal cost table (processor time,
# bytes to the terminal, key latency, memory, start-up), the batch and PDF report costs and the
# micro-benchmarks.
# Usage: bench/run.sh [build directory, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=${JOBS:-2}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs" --target zemcalc zemmenu zem_terminal_cost zem_batch_cost \
  zem_bench

echo "## zemcalc and zemmenu on a terminal"
echo
"$build"/bench/zem_terminal_cost
echo
echo "## Reports and batch mode"
echo
"$build"/bench/zem_batch_cost
echo
echo "## Screen library and calculations"
echo
"$build"/bench/zem_bench --benchmark_min_time=0.2
