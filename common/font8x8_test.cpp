#include "common/font8x8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace orv {
namespace {

bool is_empty(const std::array<std::uint8_t, 8>& g) {
  for (std::uint8_t row : g) {
    if (row != 0) return false;
  }
  return true;
}

std::string shown(int ch) { return "character " + std::to_string(ch); }

TEST(Font8x8, EveryPrintableCharacterButTheBlankHasPixels) {
  EXPECT_TRUE(is_empty(glyph(' ')));
  for (int ch = 33; ch <= 126; ++ch) {
    SCOPED_TRACE(shown(ch));
    EXPECT_FALSE(is_empty(glyph(static_cast<std::uint8_t>(ch))));
  }
}

TEST(Font8x8, PrintableCharactersAreAllDifferent) {
  for (int a = 32; a <= 126; ++a) {
    for (int b = a + 1; b <= 126; ++b) {
      SCOPED_TRACE(shown(a) + " and " + shown(b));
      EXPECT_NE(glyph(static_cast<std::uint8_t>(a)), glyph(static_cast<std::uint8_t>(b)));
    }
  }
}

TEST(Font8x8, LeavesTheRightColumnAndBottomRowForSpacing) {
  // Only descenders and the underline reach the bottom row.
  constexpr std::string_view kBottomRowUsers = "gjpqy,;_";
  for (int ch = 32; ch <= 126; ++ch) {
    SCOPED_TRACE(shown(ch));
    const std::array<std::uint8_t, 8>& g = glyph(static_cast<std::uint8_t>(ch));
    for (std::uint8_t row : g) EXPECT_EQ(row & 0x01, 0);
    if (kBottomRowUsers.find(static_cast<char>(ch)) == std::string_view::npos) {
      EXPECT_EQ(g[7], 0);
    }
  }
}

TEST(Font8x8, BoxLinesAndBlocksJoinAcrossCells) {
  const std::array<std::uint8_t, 8>& horizontal = glyph(196);
  int full_rows = 0;
  for (std::uint8_t row : horizontal) full_rows += row == 0xFF;
  EXPECT_EQ(full_rows, 1);
  const std::array<std::uint8_t, 8>& vertical = glyph(179);
  for (std::uint8_t row : vertical) EXPECT_EQ(row, vertical[0]);
  EXPECT_NE(vertical[0], 0);
  for (std::uint8_t row : glyph(219)) EXPECT_EQ(row, 0xFF);
  // The shades grow darker: light, medium, dark.
  auto lit = [](std::uint8_t ch) {
    int count = 0;
    for (std::uint8_t row : glyph(ch)) count += __builtin_popcount(row);
    return count;
  };
  EXPECT_LT(lit(176), lit(177));
  EXPECT_LT(lit(177), lit(178));
  EXPECT_LT(lit(178), 64);
}

TEST(Font8x8, GreekLettersHaveTheirOwnDesigns) {
  const std::array<std::uint8_t, 8>& missing = glyph(200);
  EXPECT_FALSE(is_empty(missing));
  EXPECT_EQ(glyph(7), missing);
  struct Case {
    int ch;
    char look_alike;
  };
  constexpr Case kCases[] = {{224, 'a'}, {225, 'B'}, {229, 'o'}, {230, 'u'}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(shown(c.ch));
    const std::array<std::uint8_t, 8>& g = glyph(static_cast<std::uint8_t>(c.ch));
    EXPECT_NE(g, missing);
    EXPECT_NE(g, glyph(static_cast<std::uint8_t>(c.look_alike)));
  }
}

TEST(Font8x8, ConfusableCharactersDifferClearly) {
  // Pairs that must differ in more than a pixel or two to be read at a glance.
  constexpr std::string_view kPairs[] = {"Il", "I1", "l1", "0O", "8B", "5S", "2Z", "|l", "|I"};
  for (std::string_view pair : kPairs) {
    SCOPED_TRACE(std::string(pair));
    int differing = 0;
    for (int row = 0; row < 8; ++row) {
      differing += __builtin_popcount(glyph(static_cast<std::uint8_t>(pair[0]))[row] ^
                                      glyph(static_cast<std::uint8_t>(pair[1]))[row]);
    }
    EXPECT_GE(differing, 3);
  }
}

}  // namespace
}  // namespace orv
