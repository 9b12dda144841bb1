// Code page 437, the character set of the screen model, against Unicode.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

/// The UTF-8 text of code-page-437 character `ch` (224 is "α", 225 "ß", 229 "σ", 230 "µ");
/// control codes below 32 show as their graphic forms.
std::string_view cp437_to_utf8(std::uint8_t ch);

/// The code-page-437 character of a Unicode code point, nullopt when the page has none.
std::optional<std::uint8_t> cp437_from_unicode(char32_t code_point);

/// Text of code-page-437 characters (a name typed on the screen) in UTF-8.
std::string utf8_from_cp437(std::string_view text);

/// UTF-8 `text` in code page 437 when every character is on the page; nullopt when the
/// text is not UTF-8 or holds a character the screen cannot show.
std::optional<std::string> cp437_from_utf8(std::string_view text);

/// Text of another source (a list file, a message with a file name) for the screen: each
/// valid UTF-8 sequence is its character, `missing` when the page has none; each byte
/// that starts no valid sequence is taken as a code-page-437 character already, as text
/// written in the old code page is.
std::string cp437_from_text(std::string_view text, char missing = '?');

/// The same text in UTF-8: valid UTF-8 kept, every other byte read as code page 437.
std::string utf8_from_text(std::string_view text);

}  // namespace orv
