#include "platform/numbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace gp {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

double leadingNumber(std::string_view text) {
  // Collect the leading numeric characters, skipping blanks anywhere in them.
  std::string digits;
  std::size_t i = 0;
  auto skip = [&] {
    while (i < text.size() && isBlank(text[i])) ++i;
  };
  skip();
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    digits += text[i++];
    skip();
  }
  bool any = false;
  while (i < text.size()) {
    if (std::isdigit(static_cast<unsigned char>(text[i]))) {
      digits += text[i++];
      any = true;
    } else if (isBlank(text[i])) {
      ++i;
    } else {
      break;
    }
  }
  if (i < text.size() && text[i] == '.') {
    digits += text[i++];
    while (i < text.size()) {
      if (std::isdigit(static_cast<unsigned char>(text[i]))) {
        digits += text[i++];
        any = true;
      } else if (isBlank(text[i])) {
        ++i;
      } else {
        break;
      }
    }
  }
  if (!any) return 0.0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    std::size_t j = i + 1;
    std::string exp = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exp += text[j++];
    bool expDigits = false;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
      exp += text[j++];
      expDigits = true;
    }
    if (expDigits) digits += exp;
  }
  if (digits.front() == '+') digits.erase(0, 1);
  double v = 0.0;
  auto res = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  if (res.ec != std::errc() || !std::isfinite(v)) return 0.0;
  return v;
}

std::optional<double> strictNumber(std::string_view text) {
  std::string_view s = trim(text);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  // from_chars also takes "inf" and "nan": refuse anything but digits, point, sign, exponent.
  for (char c : s) {
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' ||
          c == 'e' || c == 'E')) {
      return std::nullopt;
    }
  }
  double v = 0.0;
  auto res = std::from_chars(s.data(), s.data() + s.size(), v);
  if (res.ec != std::errc() || res.ptr != s.data() + s.size() || !std::isfinite(v)) {
    return std::nullopt;
  }
  return v;
}

std::string numberText(double value) {
  if (!std::isfinite(value)) return value != value ? "NaN" : (value > 0 ? "Inf" : "-Inf");
  if (value == 0.0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15G", value);
  std::string s = buf;
  // "%G" writes a two-digit exponent at least ("1E-05"); keep it.
  return s;
}

std::string cutText(std::string_view text, std::size_t n) {
  return std::string(text.substr(0, std::min(n, text.size())));
}

double roundHalfEven(double value) { return std::nearbyint(value); }

std::optional<long> indexInRange(double value, long lo, long hi) {
  if (!std::isfinite(value)) return std::nullopt;
  double r = roundHalfEven(value);
  if (r < static_cast<double>(lo) || r > static_cast<double>(hi)) return std::nullopt;
  return static_cast<long>(r);
}

}  // namespace gp
