// The fill tool's and the colour macros' operations on the Tools window, and their groups.
#include "toolbox/fillpanel.h"

#include <string>
#include <utility>

#include "windows/desktop.h"
#include "render/filltools.h"
#include "toolbox/groups.h"
#include "toolbox/typed.h"

namespace gp {

namespace {

// The panels here are looked up through their group: fill through fillGroup, macro through
// colourMacroGroup.
constexpr const char* kFillPanel = "fill";
constexpr const char* kMacroPanel = "macro";

constexpr const char* kNothingPainted = "nothing is painted";

// Takes the mode by value and moves it into the tool state. The density is fixed here, when the
// panel opens, not when the face is filled.
void openFill(Desktop& p, std::string mode) {
  p.tool.fillmode = std::move(mode);
  openPanel(p, fillGroup(), kFillPanel);
}

}  // namespace

void openfillbox(Desktop& p) { openFill(p, "J"); }
void openfillbox1(Desktop& p) { openFill(p, "J1"); }
void openfillbox2(Desktop& p) { openFill(p, "J2"); }

// The face goes into fillfacenum and the colour into the painter's framecol, not a tool field;
// fillface takes only the engine, so these stored values are how they reach it. Both are written
// only after every box has passed.
void enterfillbox(Desktop& p) {
  TypedBoxes in(p, "Fill", kNothingPainted);
  const double face = in.number("fillfacebox", kFaceNumber);
  const double colour = in.number("fillcolbox", kToolColour);
  if (!in.ok()) return;
  p.tool.fillfacenum = face;
  p.paint.framecol = colour;
  closePanel(p, fillGroup(), kFillPanel);
  fillface(p.engine());
}

// Both forward unchanged: the density comes from fillmode, set by the open button, so all three
// enter operations do the same work.
void enterfillbox1(Desktop& p) { enterfillbox(p); }
void enterfillbox2(Desktop& p) { enterfillbox(p); }

// fillmode is left as it is, so the next enter fills at the density chosen last.
void escapefillbox(Desktop& p) { closePanel(p, fillGroup(), kFillPanel); }

void openmacrobox(Desktop& p) { openPanel(p, colourMacroGroup(), kMacroPanel); }

// No box carries a rule, so any number is accepted. Unlike the other panels, this one paints first
// and closes after, so the panel is still showing while colourmacro runs.
void entermacrobox(Desktop& p) {
  TypedBoxes in(p, "Colour macro", kNothingPainted);
  const double first = in.number("macrofirst");
  const double last = in.number("macrolast");
  const double step = in.number("macrostep");
  const double colour = in.number("macrocol");
  const double incr = in.number("macroincr");
  if (!in.ok()) return;
  colourmacro(p.engine(), first, last, step, colour, incr);
  closePanel(p, colourMacroGroup(), kMacroPanel);
}

void escapemacrobox(Desktop& p) { closePanel(p, colourMacroGroup(), kMacroPanel); }

// Only enterfillbox is wired to a button; the three open buttons choose the density their labels
// name.
const ToolGroup& fillGroup() {
  static const ToolGroup group{
      "fill",
      "Fill a face",
      "Fill a face (cross-hatched in one palette colour)",
      {
          toolButton("openfillbox", "Fill a face, coarse (500)", openfillbox),
          toolButton("openfillbox1", "Fill a face, fine (2000)", openfillbox1),
          toolButton("openfillbox2", "Fill a face, finest (8000)", openfillbox2),
          panelBox(kFillPanel, "fillfacebox", "Face"),
          panelBox(kFillPanel, "fillcolbox", "Colour 1..236"),
          panelButton(kFillPanel, "enterfillbox", "Fill the face", enterfillbox).half(),
          panelButton(kFillPanel, "escapefillbox", "Cancel", escapefillbox).half(),
      }};
  return group;
}

// runcmacro runs straight from its button and reads no box; the typed range goes through the macro
// panel.
const ToolGroup& colourMacroGroup() {
  static const ToolGroup group{
      "colourmacro",
      "Colour macros",
      "Colour macros (faces in stepping colours)",
      {
          toolButton("openmacrobox", "Colour a range of faces", openmacrobox),
          toolButton("runcmacro", "Run the element's colour macros",
                     [](Desktop& p) { runcmacro(p.engine()); }),
          panelBox(kMacroPanel, "macrofirst", "First face"),
          panelBox(kMacroPanel, "macrolast", "Last face"),
          panelBox(kMacroPanel, "macrostep", "Face step"),
          panelBox(kMacroPanel, "macrocol", "First colour"),
          panelBox(kMacroPanel, "macroincr", "Colour step"),
          panelButton(kMacroPanel, "entermacrobox", "Colour the faces", entermacrobox).half().row(),
          panelButton(kMacroPanel, "escapemacrobox", "Cancel", escapemacrobox).half(),
      }};
  return group;
}

}  // namespace gp
