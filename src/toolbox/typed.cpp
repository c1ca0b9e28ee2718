#include "toolbox/typed.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/numbers.h"
#include "render/drawtools.h"
#include "state/store.h"
#include "toolbox/toolbox.h"
#include "windows/desktop.h"

namespace gp {

namespace {

constexpr std::size_t kShownLength = 40;  // of a refused text, in bytes

// `text` in double quotes. Built by appending: GCC 12 takes a literal put before a string for
// an overlapping copy (a false -Wrestrict at -O3).
std::string inQuotes(std::string_view text) {
  std::string q;
  q.reserve(text.size() + 2);
  q += '"';
  q += text;
  q += '"';
  return q;
}

std::string_view trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// A refused text as the message shows it, on one line: trimmed, control characters as "?",
// and cut (not inside a UTF-8 character) when long.
std::string shown(std::string_view text) {
  const std::string_view t = trimmed(text);
  std::string cut;
  if (t.size() <= kShownLength) {
    cut = t;
  } else {
    std::size_t n = kShownLength;
    while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;
    cut = std::string(t.substr(0, n)) + "...";
  }
  std::replace_if(cut.begin(), cut.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }, '?');
  return cut;
}

// A text that strictNumber refuses is spelt as a number, and so too large for a double, when
// it reads once its digits are all made 0: digits stay digits, everything else stays.
bool tooLarge(std::string_view text) {
  std::string zeroed(text);
  std::replace_if(zeroed.begin(), zeroed.end(), [](char c) { return c >= '1' && c <= '9'; }, '0');
  return strictNumber(zeroed).has_value();
}

}  // namespace

const TypedRule kToolColour{[](double v) { return toolColourIndex(v).has_value(); },
                            "lies outside 1..236"};
const TypedRule kPointNumber{[](double v) { return indexInRange(v, 0, kPointSlots).has_value(); },
                             "lies outside the point slots 0..10000"};
const TypedRule kFaceNumber{[](double v) { return indexInRange(v, 0, kFaceSlots).has_value(); },
                            "lies outside the face table 0..10000"};

std::string boxCaption(Desktop& p, std::string_view box) {
  const forms::Control* label = p.toolbox().find(std::string(box) + "label");
  return label ? label->text : std::string(box);
}

TypedBoxes::TypedBoxes(Desktop& p, std::string what, std::string outcome)
    : p_(p), what_(std::move(what)), outcome_(std::move(outcome)) {}

double TypedBoxes::number(std::string_view box) {
  const std::string& text = p_.toolbox().box(box).text;
  if (const std::optional<double> v = strictNumber(text)) return *v;
  const std::string caption = inQuotes(boxCaption(p_, box));
  if (trimmed(text).empty()) {
    refuse(box, caption + " is empty");
  } else {
    refuse(box, inQuotes(shown(text)) + " in " + caption +
                    (tooLarge(text) ? " is too large a number" : " is not a number"));
  }
  return 0;
}

double TypedBoxes::number(std::string_view box, const TypedRule& rule) {
  const std::string& text = p_.toolbox().box(box).text;
  const std::optional<double> v = strictNumber(text);
  if (!v) return number(box);
  if (rule.accepts(*v)) return *v;
  refuse(box, inQuotes(shown(text)) + " in " + inQuotes(boxCaption(p_, box)) + " " + rule.why);
  return 0;
}

void TypedBoxes::refuse(std::string_view box, const std::string& message) {
  Toolbox& t = p_.toolbox();
  if (ok_) t.setFocus(t.control(box));
  ok_ = false;
  p_.report.error(what_ + ": " + message + "; " + outcome_);
}

}  // namespace gp
