#include "platform/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace gp {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Length of the decimal number at the start of `s`: an optional sign, digits with at most
// one point and at least one digit, then an optional exponent (e or E, optional sign,
// digits) that counts only when it has digits. 0 when `s` does not start with a number.
std::size_t numberPrefix(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    std::size_t expStart = j;
    while (j < s.size() && isDigit(s[j])) ++j;
    if (j > expStart) i = j;
  }
  return i;
}

// The largest double as numberText writes it, 15 digits rounded up: 1.79769313486232E+308,
// that is 0.179769313486232 x 10^309.
constexpr std::string_view kLargestDigits = "179769313486232";
constexpr long kLargestExponent = 309;

// An unsigned decimal number (digits, an optional point, an optional exponent) as
// 0.<digits> x 10^exponent, the digits without leading or trailing zeros (none for zero).
struct Scaled {
  std::string digits;
  long exponent = 0;
};
Scaled scaled(std::string_view s) {
  Scaled r;
  bool point = false;
  std::size_t i = 0;
  for (; i < s.size() && (isDigit(s[i]) || s[i] == '.'); ++i) {
    if (s[i] == '.') {
      point = true;
    } else if (r.digits.empty() && s[i] == '0') {
      if (point) --r.exponent;  // a zero between the point and the first digit
    } else {
      r.digits += s[i];
      if (!point) ++r.exponent;
    }
  }
  if (i < s.size()) {
    // The exponent; one far beyond the range of a double only needs to stay far beyond it.
    std::string_view e = s.substr(i + 1);
    const bool negative = !e.empty() && e.front() == '-';
    if (!e.empty() && (e.front() == '-' || e.front() == '+')) e.remove_prefix(1);
    long value = 0;
    for (char c : e) value = std::min(value * 10 + (c - '0'), 1000000L);
    r.exponent += negative ? -value : value;
  }
  while (!r.digits.empty() && r.digits.back() == '0') r.digits.pop_back();
  return r;
}

// The number spelt by `s`, which numberPrefix accepted whole. nullopt when it is out of
// the range of a double.
std::optional<double> parse(std::string_view s) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  double v = 0.0;
  auto res = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (res.ec == std::errc::result_out_of_range) {
    // Too small to hold is zero. Too large is refused, except a number no larger than the
    // largest double as written with 15 digits, which reads as the largest double.
    const bool negative = s.front() == '-';
    const Scaled n = scaled(negative ? s.substr(1) : s);
    if (n.exponent <= 0) return 0.0;
    if (n.exponent < kLargestExponent ||
        (n.exponent == kLargestExponent && n.digits <= kLargestDigits)) {
      const double largest = std::numeric_limits<double>::max();
      return negative ? -largest : largest;
    }
    return std::nullopt;
  }
  if (res.ec != std::errc() || res.ptr != s.data() + s.size() || !std::isfinite(v)) {
    return std::nullopt;
  }
  return v;
}

}  // namespace

double leadingNumber(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  std::size_t n = numberPrefix(text);
  if (n == 0) return 0.0;
  return parse(text.substr(0, n)).value_or(0.0);
}

std::optional<double> strictNumber(std::string_view text) {
  std::string_view s = trim(text);
  if (s.empty() || numberPrefix(s) != s.size()) return std::nullopt;
  return parse(s);
}

std::string numberText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Inf" : "-Inf";
  if (value == 0.0) return "0";  // also -0
  // Fifteen significant digits in the general form, trailing zeros dropped; to_chars does
  // not look at the locale.
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
  std::string s(buf, res.ptr);
  // Exponents as "1E-05", "1.5E+20" (to_chars writes at least two exponent digits).
  std::replace(s.begin(), s.end(), 'e', 'E');
  return s;
}

std::string cutText(std::string_view text, std::size_t n) {
  return std::string(text.substr(0, std::min(n, text.size())));
}

double roundHalfEven(double value) {
  if (!std::isfinite(value)) return value;
  double below = std::floor(value);
  double rest = value - below;  // exact: below and value are within one unit
  if (rest > 0.5) return below + 1.0;
  if (rest < 0.5) return below;
  return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

std::optional<long> indexInRange(double value, long lo, long hi) {
  if (!std::isfinite(value)) return std::nullopt;
  double r = roundHalfEven(value);
  if (r < static_cast<double>(lo) || r > static_cast<double>(hi)) return std::nullopt;
  return static_cast<long>(r);
}

}  // namespace gp
