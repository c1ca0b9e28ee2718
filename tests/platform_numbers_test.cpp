/*
 * Tests the number text rules. numberText writes at most 15 significant digits in the shortest
 * form and switches to an E exponent of at least two digits from 1E+15 up and below 0.0001.
 * cutText keeps a prefix of the text. leadingNumber reads the longest decimal number at the start,
 * or 0. strictNumber accepts only a whole number and refuses overflow. roundHalfEven and
 * indexInRange round to the even neighbour and check a table's bounds. One test shows that neither
 * writing nor strict reading follows the global C++ locale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <optional>
#include <string>

#include "platform/numbers.h"

namespace {

// One value and the exact text numberText gives for it.
struct TextCase {
  double value;
  const char* text;
};

TEST(NumberText, ShortestFormWithFifteenDigits) {
  // -0.0 prints "0" with no sign; 0.1 + 0.2, stored just above 0.3, rounds at 15 digits to "0.3";
  // 123456789012345678 keeps 15 digits, rounding ...345678 up to ...346.
  const TextCase cases[] = {
      {0.056, "0.056"},
      {1850, "1850"},
      {-270, "-270"},
      {0.1, "0.1"},
      {-0.5, "-0.5"},
      {0, "0"},
      {-0.0, "0"},
      {1850.1, "1850.1"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {-2.0 / 3, "-0.666666666666667"},
      {123456.789, "123456.789"},
      {100000000000000, "100000000000000"},
      {999999999999999, "999999999999999"},
      {1e15, "1E+15"},
      {123456789012345678.0, "1.23456789012346E+17"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {-1.5e-7, "-1.5E-07"},
      {1e-300, "1E-300"},
  };
  for (const auto& c : cases) EXPECT_EQ(gp::numberText(c.value), c.text) << c.value;
}

TEST(NumberText, IgnoresTheLocale) {
  // A locale whose decimal point is a comma and which groups thousands.
  struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };
  // std::locale::global returns the previous locale, restored right after the three calls so later
  // tests do not run under the comma one. The locale deletes the Comma facet it was given.
  std::locale saved = std::locale::global(std::locale(std::locale::classic(), new Comma));
  std::string a = gp::numberText(1850.25), b = gp::numberText(0.056);
  auto c = gp::strictNumber("1850.5");
  std::locale::global(saved);
  EXPECT_EQ(a, "1850.25");
  EXPECT_EQ(b, "0.056");
  EXPECT_EQ(c, std::optional<double>(1850.5));
}

TEST(NumberText, CutKeepsTheFirstCharacters) {
  struct Case {
    double value;
    std::size_t n;
    const char* text;
  };
  // Characters are cut, not rounded: -1849.9 cut to 5 gives "-1849", not "-1850"; a text shorter
  // than n, like "12", comes back whole.
  const Case cases[] = {
      {1850.1, 5, "1850."}, {-1849.9, 5, "-1849"}, {0.056, 5, "0.056"},
      {0.0564, 4, "0.05"},  {12, 5, "12"},         {-270, 0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(gp::cutText(gp::numberText(c.value), c.n), c.text) << c.value << " cut to " << c.n;
  }
}

TEST(LeadingNumber, TakesTheLongestLeadingDecimalNumber) {
  struct Case {
    const char* text;
    double value;
  };
  // Leading whitespace, CR LF included, is skipped; a sign, digits with one point, and an exponent
  // only when digits follow it are taken, so "1e+" gives 1. Hex, inf, nan, a doubled sign or one
  // split from its digits give 0.
  const Case cases[] = {
      {".01 ", 0.01},  {"", 0},         {" ", 0},          {"500", 500},     {".1", 0.1},
      {"  42abc", 42}, {"-3.5x", -3.5}, {"abc", 0},        {"1E-05", 1e-05}, {"2e3", 2000},
      {"1e", 1},       {"1e+", 1},      {"7E-x", 7},       {".", 0},         {"-", 0},
      {"-.5", -0.5},   {"+7", 7},       {"1 2", 1},        {"1.2.3", 1.2},   {"\t8", 8},
      {"5-", 5},       {"--1", 0},      {"0x10", 0},       {"3.", 3},        {"1850.", 1850},
      {"- 5", 0},      {"inf", 0},      {"nan", 0},        {"\r\n 9", 9},    {"12,5", 12},
  };
  for (const auto& c : cases) EXPECT_EQ(gp::leadingNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(StrictNumber, AcceptsWhatTheProgramWrites) {
  struct Case {
    const char* text;
    double value;
  };
  // Surrounding whitespace and a trailing point as in "1850." are accepted; "1e-400" underflows to
  // 0 and is taken, unlike an overflow.
  const Case cases[] = {
      {"1850.", 1850}, {"-1849", -1849}, {"-100", -100}, {".5", 0.5},   {" 12 ", 12},
      {"1E-05", 1e-05}, {"+3", 3},       {"0", 0},       {"-0.056", -0.056},
      {"\t7\r\n", 7},  {"1e-400", 0},
  };
  for (const auto& c : cases) {
    auto v = gp::strictNumber(c.text);
    ASSERT_TRUE(v.has_value()) << '"' << c.text << '"';
    EXPECT_EQ(*v, c.value) << '"' << c.text << '"';
  }
  // Every text the program writes reads back as its value (to the 15 digits written).
  for (double v : {0.056, 1850.0, -270.0, 1e-05, 1.0 / 3, -123456.789, 1e15}) {
    auto back = gp::strictNumber(gp::numberText(v));
    ASSERT_TRUE(back.has_value()) << v;
    // Half a unit in the 15th digit is at most 5e-15 of |v|, inside the 1e-14 allowed.
    EXPECT_NEAR(*back, v, std::fabs(v) * 1e-14) << v;
  }
}

TEST(StrictNumber, RefusesWhatIsNoNumber) {
  // Quotes, a comma as decimal point, a second point or sign, and an overflow like 1e999 are all
  // refused.
  const char* refused[] = {"",    " ",   "-",   ".",    "+",  "-.",   "12a", "1 2",
                           "1e",  "1e+", "inf", "-inf", "nan", "--1", "+-1", "0x10",
                           "1e999", "1,5", "\"8\"", "e5", "1.2.3"};
  for (const char* t : refused) EXPECT_FALSE(gp::strictNumber(t).has_value()) << '"' << t << '"';
}

// The largest double is written with 15 digits, rounded up past it; that text, and any up to
// it, reads back as the largest double. Beyond it a number stays refused.
TEST(StrictNumber, TheLargestDoubleAsWrittenReadsBack) {
  const double largest = std::numeric_limits<double>::max();
  // Rounded to 15 digits, the largest double 1.7976931348623157e308 becomes a text just above it;
  // strictNumber takes that text, and anything up to it, as the largest double.
  ASSERT_EQ(gp::numberText(largest), "1.79769313486232E+308");
  ASSERT_EQ(gp::numberText(-largest), "-1.79769313486232E+308");
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"1.79769313486232E+308", largest},
      {"-1.79769313486232E+308", -largest},
      {"+1.79769313486232e308", largest},
      {" \"1.79769313486232E+308\" ", std::nullopt},  // quotes belong to the file reader
      {"1.7976931348623157e308", largest},             // the exact value
      {"1.79769313486231999E+308", largest},
      {"179769313486232000000e+288", largest},
      {"0.00179769313486232e311", largest},
      {"1.797693134862320000E+308", largest},
      {"1.797693134862320001E+308", std::nullopt},
      {"1.79769313486233E+308", std::nullopt},
      {"-1.8E+308", std::nullopt},
      {"1e400", std::nullopt},
      {"-1e400", std::nullopt},
      {"1e999999999999999999999", std::nullopt},
      {"1e-400", 0.0},
      {"-1e-400", 0.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(gp::strictNumber(c.text), c.value) << c.text;
  }
  // A huge count of digits before a small negative exponent is still huge.
  EXPECT_EQ(gp::strictNumber(std::string(400, '9') + "e-5"), std::nullopt);
  // 400 zeros after the point, then 1e5, is about 1e-396, below the smallest double, so it reads
  // as 0.
  EXPECT_EQ(gp::strictNumber("0." + std::string(400, '0') + "1e5"), 0.0);
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double value, rounded;
  };
  // 1e15 + 0.5 is exactly representable and goes down to the even 1e15; 4503599627370497, which is
  // 2^52 + 1, is already whole and stays.
  const Case cases[] = {
      {2.5, 2},     {3.5, 4},   {-2.5, -2},     {-3.5, -4},        {0.5, 0},   {1.5, 2},
      {2.4999, 2},  {2.5000001, 3}, {-0.4, 0},  {7, 7},            {-7.6, -8}, {1e15 + 0.5, 1e15},
      {4503599627370497.0, 4503599627370497.0},
  };
  for (const auto& c : cases) EXPECT_EQ(gp::roundHalfEven(c.value), c.rounded) << c.value;
}

TEST(IndexInRange, RoundsThenChecksTheTable) {
  struct Case {
    double value;
    long lo, hi;
    std::optional<long> index;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // Rounding comes first, then lo ≤ index ≤ hi is checked: 10.5 → 10 is in, 11.5 → 12 is out; NaN,
  // infinities and 1e300 are refused.
  const Case cases[] = {
      {2.5, 1, 10, 2},
      {0.5, 1, 10, std::nullopt},  // rounds to 0
      {0.6, 1, 10, 1},
      {10.4, 1, 10, 10},
      {10.5, 1, 10, 10},           // even
      {11.5, 1, 10, std::nullopt},  // 12
      {-0.5, 0, 5, 0},
      {std::nan(""), 0, 5, std::nullopt},
      {inf, 0, 5, std::nullopt},
      {-inf, 0, 5, std::nullopt},
      {1e300, 0, 5, std::nullopt},
      {236, 1, 236, 236},
  };
  for (const auto& c : cases) EXPECT_EQ(gp::indexInRange(c.value, c.lo, c.hi), c.index) << c.value;
}

}  // namespace
