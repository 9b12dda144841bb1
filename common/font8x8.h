// The 8 x 8 font that text in graphics mode is drawn with: the project's own design.
#pragma once

#include <array>
#include <cstdint>

namespace orv {

/// The glyph of code-page-437 character `ch`: eight rows from the top, bit 7 the leftmost
/// pixel. Characters without a design of their own show as a small box.
const std::array<std::uint8_t, 8>& glyph(std::uint8_t ch);

}  // namespace orv
