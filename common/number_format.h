// The printed forms of numbers: the default form of a print statement and number pictures.
#pragma once

#include <string>
#include <string_view>

namespace orv {

/// The default printed form of a single-precision value: a leading blank or minus sign, at
/// most 7 significant digits (no zero before the point: ".5"), one trailing blank; the
/// exponent form ("1E+07", "1.234568E-05") where fixed notation would need more than 7
/// digits before the point or 7 places after it, and for every value below 1E-06.
std::string number_text(float value);
/// As above for double precision: 16 digits and places, every value below 1D-15 in the
/// exponent form, which has "D" for "E" ("1D+16").
std::string number_text(double value);

/// `value` right-aligned in a picture of '#' places with an optional '.', rounded half away
/// from zero on the value's shortest decimal form. A minus sign takes a place; a "0" stands
/// before the point when the picture has a place there and the integer part is 0 (and the
/// sign leaves it room). A value rounded to zero has no sign. A value too wide for the
/// picture is "%", the sign and every integer digit, then the picture's decimals
/// ("##.#" with 1234.5 is "%1234.5"), or "%" and its default form when it has more integer
/// digits than its type holds ("%4D+200"). NaN and infinities show as "%NAN", "%INF", "%-INF".
std::string print_using(std::string_view picture, double value);
std::string print_using(std::string_view picture, float value);

}  // namespace orv
