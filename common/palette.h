// The colours of the graphics screen: palette 1 (cyan, magenta, white) over a background
// of black (code 16) or blue (code 17).
#pragma once

#include <cstdint>

namespace orv {

struct Rgb {
  std::uint8_t r, g, b;
};

/// The RGB colour of pixel colour 0-3 in palette 1 on background code 16 or 17.
constexpr Rgb palette_color(int color, int background_code) {
  switch (color & 3) {
    case 1:
      return {0x55, 0xFF, 0xFF};
    case 2:
      return {0xFF, 0x55, 0xFF};
    case 3:
      return {0xFF, 0xFF, 0xFF};
    default:
      return background_code == 17 ? Rgb{0x00, 0x00, 0xAA} : Rgb{0x00, 0x00, 0x00};
  }
}

}  // namespace orv
