// What a user types into the Tools window's boxes: read as a number, or refused and reported
// by the box's caption, never guessed.
#pragma once

#include <string>
#include <string_view>

namespace gp {

class Desktop;

// The name a user knows a box by: the text of its label (the control named after the box with
// "label" added), or the box's own name when it has no label.
std::string boxCaption(Desktop& p, std::string_view box);

// What a typed number must be besides a number: `accepts` it, or it is refused because it
// `why` ("lies outside 1..236").
struct TypedRule {
  bool (*accepts)(double);
  const char* why;
};

// Palette colours of the line, quad, ruled-surface and fill tools: 1..236 as typed.
extern const TypedRule kToolColour;
// Point and face numbers: rounded half to even, inside their tables 0..10000.
extern const TypedRule kPointNumber;
extern const TypedRule kFaceNumber;

// The boxes one operation reads. Each is read as the view boxes are: the whole text, blanks
// around it trimmed, must spell a number a double holds ("12", " -1.5 ", ".5", "1E-05"). Empty
// boxes, other texts ("abc", "12 faces", "0x10", "inf") and numbers too large for a double
// ("1e400") are refused, and so is a number that fails the box's rule. Every refused box is
// reported as `<what>: "<text>" in "<caption>" <why>; <outcome>` and reads as 0, and the first
// of them gets the focus; the operation then runs only when ok().
class TypedBoxes {
 public:
  // `what` names the operation ("Line"), `outcome` says what a refusal leaves undone
  // ("nothing is drawn").
  TypedBoxes(Desktop& p, std::string what, std::string outcome);

  double number(std::string_view box);
  double number(std::string_view box, const TypedRule& rule);

  // Every box read so far was taken.
  bool ok() const { return ok_; }

 private:
  void refuse(std::string_view box, const std::string& message);

  Desktop& p_;
  std::string what_, outcome_;
  bool ok_ = true;
};

}  // namespace gp
