// Quantiles of Student's t and of the F distribution, from the normal quantile by closed
// forms with fixed constants (no tables).
#pragma once

namespace orv {

/// t with P(T <= t) close to the lower-tail probability p (0 < p < 1), for `nu` > 0 degrees
/// of freedom, fractional ones used as they are; single precision. Above 30 degrees of
/// freedom the normal quantile itself.
float t_quantile(double p, float nu);

/// F with P(F <= F(nu1, nu2)) close to p, where z = normal_quantile(p) and nu1, nu2 > 1
/// are the numerator and denominator degrees of freedom; double precision.
double f_quantile(double z, float nu1, float nu2);

}  // namespace orv
