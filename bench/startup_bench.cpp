// How long a program takes from its start to its first headless frame, and what one
// chain_to hop adds. Build with -DORVANTIS_BENCHMARKS=ON, then run
// ORVANTIS_BIN=build/bin build/bench/startup_bench.
#include <benchmark/benchmark.h>

#include "common/testing/program_run.h"

namespace {

// main with no input: start, draw the menu, write one frame, see the end of input, exit.
void BM_StartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    auto run = orv::testing::run_program_with("main", "");
    benchmark::DoNotOptimize(run.output);
  }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The title with no input against the title with one key: the difference is one exec of
// main up to its first frame.
void BM_TitleOnly(benchmark::State& state) {
  for (auto _ : state) {
    auto run = orv::testing::run_program_with("title", "");
    benchmark::DoNotOptimize(run.output);
  }
}
BENCHMARK(BM_TitleOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TitleThenChainToMain(benchmark::State& state) {
  for (auto _ : state) {
    auto run = orv::testing::run_program_with("title", "\n");
    benchmark::DoNotOptimize(run.output);
  }
}
BENCHMARK(BM_TitleThenChainToMain)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
