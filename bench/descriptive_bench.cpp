// The histogram counts, the fitted curve and the goodness-of-fit test of one data set of
// a million observations, as the descriptive statistics program computes them once the
// data set is sorted. Build with -DORVANTIS_BENCHMARKS=ON, then run
// build/bench/descriptive_bench.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "descriptive/curve_fit.h"
#include "descriptive/goodness_of_fit.h"
#include "descriptive/histogram.h"
#include "descriptive/summary_statistics.h"

namespace {

// A million normal observations around 50, sorted as a loaded data set is.
const std::vector<double>& million_observations() {
  static const std::vector<double> sorted = [] {
    std::mt19937_64 generator(20261222);
    std::normal_distribution<double> normal(50, 8);
    std::vector<double> x(1000000);
    for (double& v : x) v = normal(generator);
    std::sort(x.begin(), x.end());
    return x;
  }();
  return sorted;
}

void BM_HistogramCounts(benchmark::State& state) {
  const std::vector<double>& x = million_observations();
  for (auto _ : state) benchmark::DoNotOptimize(orv::count_cells(x, 10, 90, 50));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(x.size()));
}
BENCHMARK(BM_HistogramCounts)->Unit(benchmark::kMillisecond);

void BM_WeibullEstimate(benchmark::State& state) {
  const std::vector<double>& x = million_observations();
  for (auto _ : state) benchmark::DoNotOptimize(orv::weibull_least_squares(x));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(x.size()));
}
BENCHMARK(BM_WeibullEstimate)->Unit(benchmark::kMillisecond);

// What one histogram with a normal fit costs after the data set is summarised: the counts,
// the 51 curve points and the 20-cell test.
void BM_HistogramNormalFitAndTest(benchmark::State& state) {
  const std::vector<double>& x = million_observations();
  const orv::SummaryStatistics stats = orv::summarise_sorted(x);
  const orv::FitParameters fit{
      .kind = orv::FitKind::kNormal, .mean = stats.data_mean, .sd = stats.data_sd};
  for (auto _ : state) {
    benchmark::DoNotOptimize(orv::count_cells(x, 10, 90, 50));
    benchmark::DoNotOptimize(orv::curve_table(fit, true, 10, 90));
    benchmark::DoNotOptimize(orv::goodness_of_fit(x, fit, 20, 19));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(x.size()));
}
BENCHMARK(BM_HistogramNormalFitAndTest)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
