#include "descriptive/summary_statistics.h"

#include <cmath>
#include <cstddef>

namespace orv {
namespace {

double median_of_sorted(std::span<const double> x) {
  std::size_t n = x.size();
  if (n % 2 == 1) return x[n / 2];
  return (x[n / 2 - 1] + x[n / 2]) * 0.5;
}

struct CentralMoments {
  double m2 = 0, m3 = 0, m4 = 0;
};

// One pass over the deviations from the mean, each power formed from the deviation.
CentralMoments central_moments(std::span<const double> x, double mean) {
  CentralMoments m;
  for (double v : x) {
    double d = v - mean;
    m.m2 += d * d;
    m.m3 += d * d * d;
    m.m4 += d * d * d * d;
  }
  return m;
}

}  // namespace

SummaryStatistics summarise_sorted(std::span<const double> sorted) {
  SummaryStatistics s;
  if (sorted.empty()) return s;
  const double n = static_cast<double>(sorted.size());
  s.count = n;
  s.minimum = sorted.front();
  s.maximum = sorted.back();
  s.range = s.maximum - s.minimum;
  s.data_median = median_of_sorted(sorted);
  for (double v : sorted) {
    s.sum_of_values += v;
    s.sum_of_squares += v * v;
  }
  s.data_mean = s.sum_of_values / n;
  // Fewer than two observations have no spread; the statistics below would divide by 0.
  // Equal observations have none either: rounding in the mean would leave a tiny s and
  // make skewness and kurtosis of pure noise, where both are 0 / 0, undefined.
  if (sorted.size() < 2 || s.minimum == s.maximum) return s;
  const double correction = s.sum_of_values * s.data_mean;
  // Cancellation can leave the sum-of-squares form a hair below 0; that is shown as 0. A
  // NaN (S2 and C both overflowed) is kept, so that the screen shows it overflowed.
  const double variance = (s.sum_of_squares - correction) / (n - 1);
  s.variance = variance < 0 ? 0.0 : variance;
  CentralMoments m = central_moments(sorted, s.data_mean);
  s.data_sd = std::sqrt(m.m2 / (n - 1));
  const double sd = s.data_sd;
  if (!(sd > 0)) return s;  // deviations too small to square (below 1E-154)
  s.data_skewness = m.m3 / (sd * sd * sd * (n - 1));
  s.data_kurtosis = m.m4 / (sd * sd * sd * sd * (n - 1)) - 3;
  return s;
}

}  // namespace orv
