// Report lines laid out by a picture that mixes literal text with number fields, as in
// "   1       ####   ###   #.###   #.###": each run of '#' (with at most one '.' between
// them) takes the next value, everything else stands as written.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace orv {

/// `picture` with its number fields filled, left to right, by `values` through
/// print_using. Fields without a value are left blank; values without a field are dropped.
std::string picture_line(std::string_view picture, std::span<const float> values);
inline std::string picture_line(std::string_view picture, std::initializer_list<float> values) {
  return picture_line(picture, std::span<const float>(values.begin(), values.size()));
}

}  // namespace orv
