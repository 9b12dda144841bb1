#include "common/testing/exact_variance.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace orv::testing {
namespace {

// Every value as integer * 2^lowest, with one lowest exponent for all. The variance is
// then (n sum I^2 - (sum I)^2) / (n (n - 1)) * 2^(2 lowest), all but the last steps exact.
long double exact_variance_of(const std::vector<double>& values) {
  // With |I| < 2^56 and n <= 64, n * sum I^2 stays below 2^124: no overflow anywhere.
  if (values.size() < 2 || values.size() > 64) throw std::invalid_argument("2 to 64 values");
  int lowest = INT_MAX;
  for (double v : values) {
    if (v == 0) continue;
    int exponent = 0;
    std::frexp(v, &exponent);
    lowest = std::min(lowest, exponent - 53);
  }
  if (lowest == INT_MAX) return 0;
  __int128 sum = 0, sum_of_squares = 0;
  for (double v : values) {
    long double whole = std::ldexp(static_cast<long double>(v), -lowest);
    if (std::fabs(whole) >= 0x1p56L) throw std::invalid_argument("values too far apart");
    auto i = static_cast<__int128>(static_cast<long long>(whole));
    sum += i;
    sum_of_squares += i * i;
  }
  const auto n = static_cast<__int128>(values.size());
  __int128 numerator = n * sum_of_squares - sum * sum;
  long double variance =
      static_cast<long double>(numerator) / static_cast<long double>(n * (n - 1));
  return std::ldexp(variance, 2 * lowest);
}

}  // namespace

long double exact_sample_variance(std::span<const double> values) {
  return exact_variance_of(std::vector<double>(values.begin(), values.end()));
}

long double exact_sample_variance(std::span<const float> values) {
  return exact_variance_of(std::vector<double>(values.begin(), values.end()));
}

}  // namespace orv::testing
