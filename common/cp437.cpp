// The screen model holds code-page-437 characters; terminals want Unicode. The low codes
// show their graphic forms (as the PC screen drew them), not control functions.
#include "common/cp437.h"

#include <array>

namespace orv {
namespace {

// clang-format off
constexpr std::array<char32_t, 256> kUnicode = {
    // 0x00: 0 shows as a blank, 1-31 as the symbols of the PC screen
    U' ',    U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
    // 0x20-0x7E: ASCII
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~',
    U'\u2302',
    // 0x80: accented letters and currency
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    // 0xB0: shades, box drawing, blocks
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
    // 0xE0: Greek letters and mathematical signs
    U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0',
};
// clang-format on

// Code points that mean the same as a character of the page: 225 stands for beta, 230 for
// the Greek mu, 228 and 234 for the summation and ohm signs.
struct Alias {
  char32_t code_point;
  std::uint8_t ch;
};
constexpr Alias kAliases[] = {
    {U'\u03B2', 225}, {U'\u03BC', 230}, {U'\u2211', 228}, {U'\u2126', 234}};

// One UTF-8 encoding of up to three bytes per character (the page needs no more).
struct Utf8 {
  std::array<char, 4> bytes{};
  std::size_t size = 0;
};

constexpr Utf8 encode(char32_t c) {
  Utf8 u;
  if (c < 0x80) {
    u.bytes[u.size++] = static_cast<char>(c);
  } else if (c < 0x800) {
    u.bytes[u.size++] = static_cast<char>(0xC0 | (c >> 6));
    u.bytes[u.size++] = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    u.bytes[u.size++] = static_cast<char>(0xE0 | (c >> 12));
    u.bytes[u.size++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    u.bytes[u.size++] = static_cast<char>(0x80 | (c & 0x3F));
  }
  return u;
}

constexpr std::array<Utf8, 256> encode_all() {
  std::array<Utf8, 256> table{};
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = encode(kUnicode[i]);
  return table;
}

constexpr std::array<Utf8, 256> kUtf8 = encode_all();

struct Decoded {
  char32_t code_point;
  std::size_t length;
};

// The character whose UTF-8 sequence starts `text` at `at`; nullopt when the byte there
// starts none (a lone continuation byte, a cut or overlong sequence, a surrogate).
std::optional<Decoded> decode_utf8(std::string_view text, std::size_t at) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return Decoded{lead, 1};
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || at + length > text.size()) return std::nullopt;
  char32_t code_point = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
    code_point = code_point << 6 | (byte(at + i) & 0x3F);
  }
  constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code_point < kShortest[length] || code_point > 0x10FFFF ||
      (code_point >= 0xD800 && code_point <= 0xDFFF)) {
    return std::nullopt;
  }
  return Decoded{code_point, length};
}

}  // namespace

std::string_view cp437_to_utf8(std::uint8_t ch) {
  const Utf8& u = kUtf8[ch];
  return std::string_view(u.bytes.data(), u.size);
}

std::optional<std::uint8_t> cp437_from_unicode(char32_t code_point) {
  // ASCII, control codes included, is itself; the page's graphic forms are all beyond it.
  if (code_point < 0x80) return static_cast<std::uint8_t>(code_point);
  for (std::size_t i = 0; i < kUnicode.size(); ++i) {
    if (kUnicode[i] == code_point) return static_cast<std::uint8_t>(i);
  }
  for (const Alias& alias : kAliases) {
    if (alias.code_point == code_point) return alias.ch;
  }
  return std::nullopt;
}

std::string utf8_from_cp437(std::string_view text) {
  std::string utf8;
  utf8.reserve(text.size());
  for (char ch : text) utf8 += cp437_to_utf8(static_cast<std::uint8_t>(ch));
  return utf8;
}

std::optional<std::string> cp437_from_utf8(std::string_view text) {
  std::string page;
  for (std::size_t at = 0; at < text.size();) {
    std::optional<Decoded> decoded = decode_utf8(text, at);
    if (!decoded) return std::nullopt;
    std::optional<std::uint8_t> ch = cp437_from_unicode(decoded->code_point);
    if (!ch) return std::nullopt;
    page += static_cast<char>(*ch);
    at += decoded->length;
  }
  return page;
}

std::string cp437_from_text(std::string_view text, char missing) {
  std::string page;
  for (std::size_t at = 0; at < text.size();) {
    if (std::optional<Decoded> decoded = decode_utf8(text, at)) {
      std::optional<std::uint8_t> ch = cp437_from_unicode(decoded->code_point);
      page += ch ? static_cast<char>(*ch) : missing;
      at += decoded->length;
    } else {
      page += text[at++];
    }
  }
  return page;
}

std::string utf8_from_text(std::string_view text) {
  std::string utf8;
  for (std::size_t at = 0; at < text.size();) {
    if (std::optional<Decoded> decoded = decode_utf8(text, at)) {
      utf8 += text.substr(at, decoded->length);
      at += decoded->length;
    } else {
      utf8 += cp437_to_utf8(static_cast<std::uint8_t>(text[at++]));
    }
  }
  return utf8;
}

}  // namespace orv
