#include "numeric/t_f_quantiles.h"

#include <cmath>

#include "numeric/normal_distribution.h"

namespace orv {
namespace {

// The Cornish-Fisher correction terms of z, each formed in double and kept in single
// precision; their factors 1/96, 1/384 and 1/92160 are single-precision values.
struct TCorrections {
  float g1, g2, g3, g4;
};

TCorrections t_corrections(double z) {
  constexpr double k96th = 0.010416667f;
  constexpr double k384th = 0.0026041667f;
  constexpr double k92160th = 0.000010850695f;
  auto power = [z](int k) { return std::pow(z, static_cast<double>(k)); };
  return {
      .g1 = static_cast<float>((power(3) + z) * 0.25),
      .g2 = static_cast<float>((5 * power(5) + 16 * power(3) + 3 * z) * k96th),
      .g3 = static_cast<float>((3 * power(7) + 19 * power(5) + 17 * power(3) - 15 * z) * k384th),
      .g4 = static_cast<float>(
          (79 * power(9) + 776 * power(7) + 1482 * power(5) - 1920 * power(3) - 945 * z) *
          k92160th),
  };
}

}  // namespace

float t_quantile(double p, float nu) {
  const double z = normal_quantile(p);
  // The expansion holds up to and including 30 degrees of freedom.
  if (nu > 30.0f) return static_cast<float>(z);
  const TCorrections g = t_corrections(z);
  const float q1 = g.g1 / nu;
  const float q2 = g.g2 / std::pow(nu, 2.0f);
  const float q3 = g.g3 / std::pow(nu, 3.0f);
  const float q4 = g.g4 / std::pow(nu, 4.0f);
  const double t = static_cast<double>(q1) + q2 + q3 + q4 + z;
  return static_cast<float>(t);
}

double f_quantile(double z, float nu1, float nu2) {
  const double lambda = (z * z - 3.0) / 6.0;
  // h and d are formed in single precision and widened.
  const double h = 2.0f / (1.0f / (nu1 - 1.0f) + 1.0f / (nu2 - 1.0f));
  const double d = 1.0f / (nu1 - 1.0f) - 1.0f / (nu2 - 1.0f);
  constexpr double kFiveSixths = 0.8333333f;
  const double w = z * std::pow(h + lambda, 0.5) / h - d * (lambda + kFiveSixths - (2.0 / 3.0) / h);
  return std::exp(2.0 * w);
}

}  // namespace orv
