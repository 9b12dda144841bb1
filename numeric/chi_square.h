// The upper-tail probability of the chi-square distribution: the exact finite series for
// small statistics, the cube-root normal approximation for large ones.
#pragma once

#include <concepts>
#include <type_traits>

namespace orv {

/// Largest degrees of freedom each precision computes without overflow in its series.
template <std::floating_point Real>
inline constexpr Real kMaxChiSquareDegrees = std::is_same_v<Real, float> ? Real{40} : Real{200};

/// Probability that a chi-square variable with `nu` degrees of freedom exceeds `x`, for
/// x >= 0 and `nu` from 1 to kMaxChiSquareDegrees, its parity that of `nu` rounded to the
/// nearest whole number; not a number for x or `nu` outside these ranges.
/// `Real` is the precision of every step: double, or float for the contingency test, whose
/// single-precision routine still computes the tail at exactly x = 300.
template <std::floating_point Real = double>
Real chi_square_upper_tail(std::type_identity_t<Real> x, std::type_identity_t<Real> nu);

extern template float chi_square_upper_tail<float>(float, float);
extern template double chi_square_upper_tail<double>(double, double);

}  // namespace orv
