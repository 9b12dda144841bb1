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

TEST(Cp437, TextBetweenTheScreenAndUtf8) {
  // "MÜ1" on the screen is M, 0x9A, 1; in UTF-8, Ü is C3 9C.
  EXPECT_EQ(utf8_from_cp437("M\x9A"
                            "1"),
            "M\u00DC"
            "1");
  EXPECT_EQ(utf8_from_cp437("\xE6=5"), "\u00B5=5");
  struct Case {
    std::string_view text;
    std::optional<std::string> strict;  // cp437_from_utf8
    std::string lenient;                // cp437_from_text
    std::string utf8;                   // utf8_from_text
  } cases[] = {
      {"SALES", "SALES", "SALES", "SALES"},
      {"M\u00DC"
       "1",
       "M\x9A"
       "1",
       "M\x9A"
       "1",
       "M\u00DC"
       "1"},
      {"\u03B1\u03B2", "\xE0\xE1", "\xE0\xE1", "\u03B1\u03B2"},  // beta as the page's sharp s
      {"M\x9A"
       "1",
       std::nullopt,
       "M\x9A"
       "1",
       "M\u00DC"
       "1"},  // the old code page
      {"\u20AC"
       "5",
       std::nullopt, "?5",
       "\u20AC"
       "5"},                                                                 // not on the page
      {"\xC3", std::nullopt, "\xC3", "\u251C"},                              // a cut sequence
      {"\xC0\xAF", std::nullopt, "\xC0\xAF", "\u2514\u00BB"},                // overlong "/"
      {"\xED\xA0\x80", std::nullopt, "\xED\xA0\x80", "\u03C6\u00E1\u00C7"},  // a surrogate
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(cp437_from_utf8(c.text), c.strict);
    EXPECT_EQ(cp437_from_text(c.text), c.lenient);
    EXPECT_EQ(utf8_from_text(c.text), c.utf8);
  }
}

}  // namespace
}  // namespace orv
