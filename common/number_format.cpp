// Numbers are formatted in decimal from their shortest round-trip digits, so what is
// printed is what a user would write for the value, never an artefact of binary rounding.
#include "common/number_format.h"

#include <charconv>
#include <cmath>
#include <string>

namespace orv {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 16;

// A decimal number: significant digits without leading or trailing zeros (empty for zero),
// the point standing after `point` of them: 123.45 is {"12345", 3}, .0012 is {"12", -2}.
struct Decimal {
  bool negative = false;
  std::string digits;
  int point = 0;
};

void trim_trailing_zeros(Decimal& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  // Zero has no digits at all, so no integer digit either.
  if (d.digits.empty()) {
    d.negative = false;
    d.point = 0;
  }
}

template <class T>
Decimal shortest_decimal(T value) {
  // Scientific form of the shortest digits that read back as the same value of type T.
  char buffer[64];
  std::to_chars_result out =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  std::string_view text(buffer, static_cast<std::size_t>(out.ptr - buffer));
  Decimal d;
  if (text.front() == '-') {
    d.negative = true;
    text.remove_prefix(1);
  }
  std::size_t e = text.find('e');
  for (char c : text.substr(0, e)) {
    if (c != '.') d.digits += c;
  }
  std::string_view exponent = text.substr(e + 1);
  if (exponent.front() == '+') exponent.remove_prefix(1);
  int power = 0;
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
  d.point = power + 1;
  trim_trailing_zeros(d);
  return d;
}

// Keeps the first `keep` digits, rounding half away from zero on the decimal digits
// themselves; a carry out of the first digit moves the point ("999" to "1", one place on).
void round_digits(Decimal& d, long keep) {
  if (keep >= static_cast<long>(d.digits.size())) return;
  if (keep < 0) {
    d.digits.clear();
    d.negative = false;
    return;
  }
  bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    long i = keep - 1;
    for (; i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9'; --i) {
      d.digits[static_cast<std::size_t>(i)] = '0';
    }
    if (i < 0) {
      d.digits.insert(0, 1, '1');
      ++d.point;
    } else {
      ++d.digits[static_cast<std::size_t>(i)];
    }
  }
  trim_trailing_zeros(d);
}

// Fixed notation while it needs no more digit places than the precision carries: at most
// `precision` digits before the point, or at most `precision` places after it counting the
// leading zeros. Values below 10^-(precision-1) always take the exponent form: a lone digit
// in the last place (.0000001) is hard to read, 1E-07 is not.
bool fits_fixed(const Decimal& d, int precision) {
  if (d.point > 0) return d.point <= precision;
  int leading_zeros = -d.point;
  return leading_zeros + static_cast<int>(d.digits.size()) <= precision &&
         leading_zeros <= precision - 2;
}

std::string fixed_text(const Decimal& d) {
  int count = static_cast<int>(d.digits.size());
  if (d.point <= 0) return "." + std::string(static_cast<std::size_t>(-d.point), '0') + d.digits;
  if (d.point >= count)
    return d.digits + std::string(static_cast<std::size_t>(d.point - count), '0');
  std::size_t point = static_cast<std::size_t>(d.point);
  return d.digits.substr(0, point) + "." + d.digits.substr(point);
}

std::string exponent_text(const Decimal& d, char letter) {
  std::string text(1, d.digits[0]);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  int power = d.point - 1;
  std::string power_digits = std::to_string(power < 0 ? -power : power);
  if (power_digits.size() < 2) power_digits.insert(0, 1, '0');
  return text + letter + (power < 0 ? '-' : '+') + power_digits;
}

template <class T>
std::string default_form(T value, int precision, char exponent_letter) {
  // A guard only: callers keep NaN and infinities off the screen.
  if (std::isnan(value)) return " NAN ";
  if (std::isinf(value)) return value < 0 ? "-INF " : " INF ";
  Decimal d = shortest_decimal(value);
  round_digits(d, precision);
  std::string body;
  if (d.digits.empty()) {
    body = "0";
  } else if (fits_fixed(d, precision)) {
    body = fixed_text(d);
  } else {
    body = exponent_text(d, exponent_letter);
  }
  return (d.negative ? "-" : " ") + body + " ";
}

struct Picture {
  int before = 0;  // '#' places before the point
  int after = 0;   // '#' places after it
  bool point = false;
};

Picture read_picture(std::string_view picture) {
  Picture p;
  for (char c : picture) {
    if (c == '.' && !p.point) {
      p.point = true;
    } else if (c == '#') {
      ++(p.point ? p.after : p.before);
    }
  }
  return p;
}

// The digits before the point, "" when the integer part is 0.
std::string integer_digits(const Decimal& d) {
  if (d.point <= 0) return "";
  std::size_t point = static_cast<std::size_t>(d.point);
  if (point <= d.digits.size()) return d.digits.substr(0, point);
  return d.digits + std::string(point - d.digits.size(), '0');
}

std::string fraction_digits(const Decimal& d, int places) {
  std::string text;
  for (int i = 0; i < places; ++i) {
    long index = static_cast<long>(d.point) + i;
    bool inside = index >= 0 && index < static_cast<long>(d.digits.size());
    text += inside ? d.digits[static_cast<std::size_t>(index)] : '0';
  }
  return text;
}

template <class T>
std::string picture_form(std::string_view picture, T value, int precision, char exponent_letter) {
  if (std::isnan(value)) return "%NAN";
  if (std::isinf(value)) return value < 0 ? "%-INF" : "%INF";
  Picture p = read_picture(picture);
  Decimal d = shortest_decimal(value);
  round_digits(d, static_cast<long>(d.point) + p.after);
  std::string sign = d.negative ? "-" : "";
  std::string whole = integer_digits(d);
  std::string fraction = p.point ? "." + fraction_digits(d, p.after) : "";
  if (whole.size() + sign.size() > static_cast<std::size_t>(p.before)) {
    // Too wide: the overflow mark, then every integer digit and the decimals as pictured;
    // a value with more integer digits than its type holds gets its default form instead,
    // so 4E+200 cannot spill two hundred digits across the screen.
    if (whole.size() > static_cast<std::size_t>(precision)) {
      std::string text = default_form(value, precision, exponent_letter);
      return "%" + text.substr(text[0] == ' ' ? 1 : 0, text.size() - (text[0] == ' ' ? 2 : 1));
    }
    return "%" + sign + (whole.empty() ? "0" : whole) + fraction;
  }
  if (whole.empty() && sign.size() < static_cast<std::size_t>(p.before)) whole = "0";
  std::string text = sign + whole + fraction;
  std::size_t width = static_cast<std::size_t>(p.before + p.after + (p.point ? 1 : 0));
  return std::string(width - text.size(), ' ') + text;
}

}  // namespace

std::string number_text(float value) { return default_form(value, kFloatDigits, 'E'); }
std::string number_text(double value) { return default_form(value, kDoubleDigits, 'D'); }

std::string print_using(std::string_view picture, double value) {
  return picture_form(picture, value, kDoubleDigits, 'D');
}
std::string print_using(std::string_view picture, float value) {
  return picture_form(picture, value, kFloatDigits, 'E');
}

}  // namespace orv
