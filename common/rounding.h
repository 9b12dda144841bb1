// Rounding to whole pixels, cells and columns, halves upward as the screens always have.
#pragma once

namespace orv {

/// Far enough off the screen that every pixel beyond it is off the screen too, and near
/// enough that no pixel arithmetic can overflow.
inline constexpr int kFarPixel = 4096;

/// `v` rounded to the nearest whole number, halves upward: floor(v + 0.5), formed in the
/// precision of `v` (the float form can differ from the double one in the last place).
/// For pixels, cells and columns: values beyond +-kFarPixel give +-kFarPixel, NaN gives
/// -kFarPixel, so no undefined conversion can happen.
int round_half_up(float v);
int round_half_up(double v);

}  // namespace orv
