#include "platform/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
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

// The number spelt by `s`, which numberPrefix accepted whole. nullopt when it is out of
// the range of a double.
std::optional<double> parse(std::string_view s) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  double v = 0.0;
  auto res = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (res.ec == std::errc::result_out_of_range) {
    // Too small to hold is zero; too large is refused.
    const char* e = std::find_if(s.data(), s.data() + s.size(),
                                 [](char c) { return c == 'e' || c == 'E'; });
    if (e != s.data() + s.size() && e + 1 < s.data() + s.size() && e[1] == '-') return 0.0;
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
