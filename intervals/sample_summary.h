// The mean and standard deviation of one column of single-precision observations, from
// double-precision sums of the values and of their squares.
#pragma once

#include <span>
#include <vector>

namespace orv {

/// What the result screens show of one column of values.
struct SampleSummary {
  float count = 0;            ///< number of values, held in single precision like the data
  double sum = 0;             ///< sum of the values
  double sum_of_squares = 0;  ///< sum of the squares, each squared in single precision
  double mean = 0;
  double standard_deviation = 0;  ///< 0 when every value is the same

  double variance() const { return standard_deviation * standard_deviation; }
  /// False when a square or a sum overflowed (values beyond about 1.8E+19 in size).
  bool finite() const;
};

/// Count, sums, mean and standard deviation of `values` (at least two of them). The
/// standard deviation is exactly 0 for values that are all equal, and never the root of
/// a negative number when cancellation leaves the variance a little below zero.
SampleSummary summarize_sample(std::span<const float> values);

/// The paired differences first[i] - second[i], in single precision; the spans have equal
/// length.
std::vector<float> paired_differences(std::span<const float> first, std::span<const float> second);

}  // namespace orv
