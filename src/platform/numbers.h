// Text <-> number rules shared by every reader and writer of the program.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gp {

// The number that `text` starts with, 0 when there is none: leading blanks skipped, then
// the longest decimal number (sign, digits with one optional point, optional exponent).
// Used for list items, the floor box and other values that never fail.
double leadingNumber(std::string_view text);

// The whole text as a number, blanks around it trimmed. Accepts every text the program
// writes ("1850.", "-1849", ".5", "1E-05"); refuses "", "-", ".", trailing junk and
// non-finite values.
std::optional<double> strictNumber(std::string_view text);

// Shortest decimal form with at most 15 significant digits, whatever the locale: "0.056",
// "1850", "-270", "1E-05", "1E+15".
std::string numberText(double value);

// The first n characters of `text`.
std::string cutText(std::string_view text, std::size_t n);

// `value` rounded to the nearest whole number, a half going to the even neighbour.
double roundHalfEven(double value);

// `value` as an index: rounded half to even, and inside lo..hi; nullopt otherwise.
std::optional<long> indexInRange(double value, long lo, long hi);

// Degrees to radians with the program's own pi.
constexpr double kPi = 3.14159;

}  // namespace gp
