#include "numeric/chi_square.h"

#include <cmath>
#include <limits>

#include "numeric/normal_distribution.h"

namespace orv {
namespace {

// The double routine gives 0 from 300 on; the single-precision one only above 300.
template <std::floating_point Real>
bool beyond_cutoff(Real x) {
  constexpr Real kCutoff = 300;
  if constexpr (std::is_same_v<Real, float>) {
    return x > kCutoff;
  } else {
    return x >= kCutoff;
  }
}

// Wilson-Hilferty: the cube root of x / nu is nearly normal.
template <std::floating_point Real>
Real cube_root_normal_tail(Real x, Real nu) {
  constexpr Real kTwoNinths = static_cast<Real>(2.0 / 9.0);
  constexpr Real kOneThird = static_cast<Real>(0.3333333f);
  const Real w = kTwoNinths / nu;
  const Real z = (Real{1} - w - std::pow(x / nu, kOneThird)) / std::sqrt(w);
  return normal_cdf<Real>(z);
}

// Even nu: e^(-h) times the first nu/2 terms of the series of e^h.
template <std::floating_point Real>
Real even_series_tail(Real x, int nu) {
  const Real h = x / Real{2};
  Real sum = 0;
  Real factorial = 1;
  for (int j = 0; j <= nu / 2 - 1; ++j) {
    if (j > 0) factorial *= static_cast<Real>(j);
    // h^0 is 1 also for h = 0.
    const Real power = j == 0 ? Real{1} : std::pow(h, static_cast<Real>(j));
    sum += power / factorial;
  }
  return std::exp(-h) * sum;
}

// Odd nu: twice the normal tail of sqrt(x) plus the odd-power series times the density.
template <std::floating_point Real>
Real odd_series_tail(Real x, int nu) {
  constexpr Real kInverseRootTwoPi = static_cast<Real>(0.3989424f);
  const Real s = std::sqrt(x);
  const Real p = normal_cdf<Real>(s);
  const Real density = kInverseRootTwoPi * std::exp(-(s * s) / Real{2});
  Real sum = 0;
  Real odd_product = 1;
  for (int r = 1; r <= (nu - 1) / 2; ++r) {
    odd_product *= static_cast<Real>(2 * r - 1);
    sum += std::pow(s, static_cast<Real>(2 * r - 1)) / odd_product;
  }
  return Real{2} * (Real{1} - p) + Real{2} * density * sum;
}

}  // namespace

template <std::floating_point Real>
Real chi_square_upper_tail(std::type_identity_t<Real> x, std::type_identity_t<Real> nu) {
  // Checked before any conversion to int: a NaN or huge nu must never become an integer.
  // A negative x would give the even series a finite value above 1.
  if (!(nu >= Real{1} && nu <= kMaxChiSquareDegrees<Real>) || !(x >= Real{0})) {
    return std::numeric_limits<Real>::quiet_NaN();
  }
  if (beyond_cutoff(x)) return 0;
  if (x > Real{50}) return cube_root_normal_tail(x, nu);
  // The parity is that of nu rounded halves upward.
  const int whole_nu = static_cast<int>(std::floor(nu + Real{0.5}));
  return whole_nu % 2 == 0 ? even_series_tail(x, whole_nu) : odd_series_tail(x, whole_nu);
}

template float chi_square_upper_tail<float>(float, float);
template double chi_square_upper_tail<double>(double, double);

}  // namespace orv
