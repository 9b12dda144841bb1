#include "common/picture_line.h"

#include "common/number_format.h"

namespace orv {

namespace {

// The length of the number field starting at `at`: '#' places with at most one '.' that
// has a '#' after it.
std::size_t field_length(std::string_view picture, std::size_t at) {
  std::size_t end = at;
  bool point = false;
  while (end < picture.size()) {
    if (picture[end] == '#') {
      ++end;
    } else if (picture[end] == '.' && !point && end + 1 < picture.size() &&
               picture[end + 1] == '#') {
      point = true;
      ++end;
    } else {
      break;
    }
  }
  return end - at;
}

}  // namespace

std::string picture_line(std::string_view picture, std::span<const float> values) {
  std::string line;
  auto next = values.begin();
  for (std::size_t at = 0; at < picture.size();) {
    if (picture[at] != '#') {
      line += picture[at++];
      continue;
    }
    const std::size_t length = field_length(picture, at);
    const std::string_view field = picture.substr(at, length);
    if (next != values.end()) {
      line += print_using(field, *next++);
    } else {
      line.append(length, ' ');
    }
    at += length;
  }
  return line;
}

}  // namespace orv
