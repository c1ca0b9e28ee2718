// The number rules: the input as the text of an item or a box. Every number the strict reader
// accepts is written and read back (the program's own files do this); a number that does not
// survive, or an index outside its range, stops the run.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const double lead = gp::leadingNumber(text);
  if (!std::isfinite(lead)) std::abort();
  const auto strict = gp::strictNumber(text);
  for (double v : {lead, strict.value_or(0.0)}) {
    const std::string written = gp::numberText(v);
    const auto back = gp::strictNumber(written);
    if (!back) std::abort();
    // Fifteen significant digits: the value comes back to within its last written digit.
    if (std::fabs(*back - v) > std::fabs(v) * 1e-14) std::abort();
    if (gp::cutText(written, 9) != written.substr(0, 9)) std::abort();
    if (const auto index = gp::indexInRange(v, -5, 10000)) {
      if (*index < -5 || *index > 10000) std::abort();
    }
    const double r = gp::roundHalfEven(v);
    if (r != std::floor(r) || std::fabs(r - v) > 0.5) std::abort();
  }
  return 0;
}
