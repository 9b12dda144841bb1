#include "common/cp437.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace orv {
namespace {

TEST(Cp437, ShowsTheGreekLettersOfTheScreens) {
  struct Case {
    std::uint8_t ch;
    const char* utf8;
  };
  constexpr Case kCases[] = {
      {224, "\u03B1"}, {225, "\u00DF"}, {229, "\u03C3"}, {230, "\u00B5"}, {'A', "A"},
      {' ', " "},      {0, " "},        {1, "\u263A"},   {127, "\u2302"}, {176, "\u2591"},
      {196, "\u2500"}, {179, "\u2502"}, {219, "\u2588"}, {255, "\u00A0"}, {'~', "~"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.ch));
    EXPECT_EQ(cp437_to_utf8(c.ch), c.utf8);
  }
}

// Decodes one UTF-8 character of up to three bytes, enough for the page.
char32_t decode(std::string_view text) {
  auto byte = [&](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(text[i]));
  };
  if (text.size() == 1) return byte(0);
  if (text.size() == 2) return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
  return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
}

TEST(Cp437, EveryCharacterButTheBlankRoundTrips) {
  std::set<std::string> seen;
  for (int ch = 1; ch < 256; ++ch) {
    SCOPED_TRACE(ch);
    std::string_view utf8 = cp437_to_utf8(static_cast<std::uint8_t>(ch));
    ASSERT_FALSE(utf8.empty());
    EXPECT_TRUE(seen.insert(std::string(utf8)).second) << "shown like another character";
    // 1-31 and 127 come back from their graphic forms, not as control codes.
    EXPECT_EQ(cp437_from_unicode(decode(utf8)), ch);
  }
}

TEST(Cp437, FindsCharactersOfUnicode) {
  EXPECT_EQ(cp437_from_unicode(U'A'), 'A');
  EXPECT_EQ(cp437_from_unicode(0x263A), 1);
  EXPECT_EQ(cp437_from_unicode(U'\n'), '\n');
  EXPECT_EQ(cp437_from_unicode(U'\u03B2'), 225);  // beta, drawn as sharp s
  EXPECT_EQ(cp437_from_unicode(U'\u03BC'), 230);  // Greek mu beside the micro sign
  EXPECT_FALSE(cp437_from_unicode(U'\u20AC').has_value());
  EXPECT_FALSE(cp437_from_unicode(0x1F600).has_value());
}

}  // namespace
}  // namespace orv
