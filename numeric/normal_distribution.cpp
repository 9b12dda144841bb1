#include "numeric/normal_distribution.h"

#include <cmath>

namespace orv {

template <std::floating_point Real>
Real normal_cdf(std::type_identity_t<Real> z) {
  // The first three coefficients are double literals, the last three single literals
  // widened: the printed probabilities of the analyses are reproduced from exactly these.
  constexpr Real d1 = static_cast<Real>(0.049867347);
  constexpr Real d2 = static_cast<Real>(0.0211410061);
  constexpr Real d3 = static_cast<Real>(0.0032776263);
  constexpr Real d4 = static_cast<Real>(0.0000380036f);
  constexpr Real d5 = static_cast<Real>(0.0000488906f);
  constexpr Real d6 = static_cast<Real>(0.000005383f);
  const Real a = std::fabs(z);
  const Real series = Real{1} + d1 * a + d2 * std::pow(a, Real{2}) + d3 * std::pow(a, Real{3}) +
                      d4 * std::pow(a, Real{4}) + d5 * std::pow(a, Real{5}) +
                      d6 * std::pow(a, Real{6});
  const Real upper = Real{1} - Real{0.5} * std::pow(series, Real{-16});
  return z >= 0 ? upper : Real{1} - upper;
}

template float normal_cdf<float>(float);
template double normal_cdf<double>(double);

double normal_quantile(double p) {
  constexpr double c0 = 2.515517f;
  constexpr double c1 = 0.802853f;
  constexpr double c2 = 0.010328f;
  constexpr double e1 = 1.432788f;
  constexpr double e2 = 0.189269f;
  constexpr double e3 = 0.001308f;
  const double q = p >= 0.5 ? 1.0 - p : p;
  const double t = std::sqrt(std::log(1.0 / (q * q)));
  const double z = t - (c0 + c1 * t + c2 * std::pow(t, 2.0)) /
                           (1.0 + e1 * t + e2 * std::pow(t, 2.0) + e3 * std::pow(t, 3.0));
  // At p = 0.5 the lower branch wins, giving a value within 1e-6 of zero.
  return p <= 0.5 ? -z : z;
}

}  // namespace orv
