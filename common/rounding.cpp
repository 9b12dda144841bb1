#include "common/rounding.h"

#include <cmath>

namespace orv {

namespace {

template <class Real>
int round_clamped(Real v) {
  constexpr Real kFar = static_cast<Real>(kFarPixel);
  if (!(v >= -kFar)) return -kFarPixel;  // NaN too
  if (!(v <= kFar)) return kFarPixel;
  return static_cast<int>(std::floor(v + static_cast<Real>(0.5)));
}

}  // namespace

int round_half_up(float v) { return round_clamped(v); }
int round_half_up(double v) { return round_clamped(v); }

}  // namespace orv
