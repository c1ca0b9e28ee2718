/*
 * Gives the text a view field shows: the typed text while it still matches the value, otherwise
 * the value formatted.
 */
#include "state/view.h"

#include "platform/numbers.h"

namespace gp {

std::string shownText(const ViewState::TypedText& typed, double value) {
  if (typed.held && typed.number == value) return typed.text;
  return numberText(value);
}

}  // namespace gp
