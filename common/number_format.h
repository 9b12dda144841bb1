// The printed forms of numbers: the default form of a print statement and number pictures.
#pragma once

#include <string>
#include <string_view>

namespace orv {

/// The default printed form of a single-precision value: a leading blank or minus sign, at
/// most 7 significant digits (no zero before the point: ".5"), one trailing blank; the
/// exponent form ("1E+07", "1.234568E-05") only where fixed notation needs more digits.
std::string number_text(float value);
/// As above for double precision: 16 significant digits and a "D" exponent.
std::string number_text(double value);

/// `value` right-aligned in a picture of '#' places with an optional '.', rounded half away
/// from zero on the value's shortest decimal form. A minus sign takes a place; a "0" stands
/// before the point when the picture has a place there and the integer part is 0. A value
/// too wide for the picture is "%" followed by the number in its default form (no blanks).
std::string print_using(std::string_view picture, double value);
std::string print_using(std::string_view picture, float value);

}  // namespace orv
