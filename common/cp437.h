// Code page 437, the character set of the screen model, against Unicode.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orv {

/// The UTF-8 text of code-page-437 character `ch` (224 is "α", 225 "ß", 229 "σ", 230 "µ");
/// control codes below 32 show as their graphic forms.
std::string_view cp437_to_utf8(std::uint8_t ch);

/// The code-page-437 character of a Unicode code point, nullopt when the page has none.
std::optional<std::uint8_t> cp437_from_unicode(char32_t code_point);

}  // namespace orv
