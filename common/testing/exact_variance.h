// The sample variance of a few values computed without any rounding until the very end, as
// the reference that the programs' spreads are checked against.
#pragma once

#include <span>

namespace orv::testing {

/// sum (x - mean)^2 / (n - 1) of the values exactly as held (each double is an integer
/// times a power of two, summed in 128-bit integers), rounded once at the end. The values
/// must lie within a factor of 8 of each other (zeros aside), 2 to 64 of them; otherwise
/// std::invalid_argument.
long double exact_sample_variance(std::span<const double> values);
long double exact_sample_variance(std::span<const float> values);

}  // namespace orv::testing
