// The summary statistics of a sorted data set, in double precision, computed once when
// the data set is loaded or typed.
#pragma once

#include <optional>
#include <span>

namespace orv {

struct SummaryStatistics {
  double data_median = 0;
  double sum_of_values = 0;   ///< S1
  double sum_of_squares = 0;  ///< S2
  double data_mean = 0;
  /// (S2 - S1 * mean) / (n - 1), the sum-of-squares form shown on the summary screen;
  /// never below 0 (cancellation could make it so), not finite when the sums overflow. 0
  /// for fewer than 2 observations or when all are equal.
  double variance = 0;
  double data_sd = 0;  ///< (M2 / (n - 1)) ^ 0.5; 0 for fewer than 2 or all equal
  /// M3 / (s^3 (n - 1)); none when all observations are equal (s = 0) or n < 2.
  std::optional<double> data_skewness;
  /// M4 / (s^4 (n - 1)) - 3; none when the skewness is none.
  std::optional<double> data_kurtosis;
  double minimum = 0;
  double maximum = 0;
  double range = 0;
  double count = 0;  ///< n as a number
};

/// The statistics of `sorted` (ascending). An empty data set gives all zeros.
SummaryStatistics summarise_sorted(std::span<const double> sorted);

}  // namespace orv
