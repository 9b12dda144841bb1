#include "intervals/sample_summary.h"

#include <algorithm>
#include <cmath>

#include "common/check.h"

namespace orv {

bool SampleSummary::finite() const {
  return std::isfinite(sum) && std::isfinite(sum_of_squares) && std::isfinite(mean) &&
         std::isfinite(standard_deviation);
}

namespace {

bool all_equal(std::span<const float> values) {
  return std::adjacent_find(values.begin(), values.end(), std::not_equal_to<float>()) ==
         values.end();
}

}  // namespace

SampleSummary summarize_sample(std::span<const float> values) {
  ORV_CHECK(values.size() >= 2);
  SampleSummary summary;
  summary.count = static_cast<float>(values.size());
  for (float value : values) {
    summary.sum += value;
    // The square is formed in single precision and only then widened.
    float square = value * value;
    summary.sum_of_squares += square;
  }
  double m = summary.count;
  summary.mean = summary.sum / m;
  // Squares rounded to single precision do not cancel exactly against the square of the
  // sum, so equal values would otherwise show a small spurious spread (or a negative
  // variance, whose root is not a number).
  if (all_equal(values)) return summary;
  double variance = (summary.sum_of_squares - summary.sum * summary.sum / m) / (m - 1);
  summary.standard_deviation = std::pow(std::max(variance, 0.0), 0.5);
  return summary;
}

std::vector<float> paired_differences(std::span<const float> first, std::span<const float> second) {
  ORV_CHECK(first.size() == second.size());
  std::vector<float> differences(first.size());
  std::transform(first.begin(), first.end(), second.begin(), differences.begin(),
                 [](float a, float b) { return a - b; });
  return differences;
}

}  // namespace orv
