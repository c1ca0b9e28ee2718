// The painter choice panel and its tool group.
#include "toolbox/paintchoice.h"

#include "windows/desktop.h"
#include "render/render.h"
#include "render/variants.h"
#include "toolbox/groups.h"
#include "toolbox/typed.h"

namespace gp {

namespace {

// The panel, and its part that only showpaintitem shows: the hint.
constexpr const char* kPaintPanel = "paint";
// The hint label is placed in this part through inPart, and showpaintitem is the only operation
// here that shows it.
constexpr const char* kHint = "hint";

// Stores the mode before showing the panel; enterpaintbox reads it back to pick the painter.
void openpaintbox(Desktop& p, double mode) {
  p.tool.paintmode = mode;
  openPanel(p, paintChoiceGroup(), kPaintPanel);
}

void closepaintbox(Desktop& p) { closePanel(p, paintChoiceGroup(), kPaintPanel); }

}  // namespace

void openpaintbox1(Desktop& p) { openpaintbox(p, 1); }
void openpaintbox2(Desktop& p) { openpaintbox(p, 2); }
void openpaintbox3(Desktop& p) { openpaintbox(p, 3); }

void showpaintitem(Desktop& p) { showPanelPart(p, paintChoiceGroup(), kPaintPanel, kHint); }

void escapepaintbox(Desktop& p) { closepaintbox(p); }

// Both classes go into the placement state before the panel closes; the painters take only the
// engine, so they receive the classes that way.
void enterpaintbox(Desktop& p) {
  TypedBoxes in(p, "Painter choice", "nothing is painted");
  const double classa = in.number("paintclassa");
  const double classb = in.number("paintclassb");
  if (!in.ok()) return;
  p.place.faceclassa = classa;
  p.place.faceclassb = classb;
  closepaintbox(p);
  // The tests are separate, but paintmode holds a single value, so at most one painter runs. For
  // example, mode 3 fails the first two tests and runs hidpaintmean; mode 0 runs none.
  if (p.tool.paintmode == 1) hidpaint(p.engine());
  if (p.tool.paintmode == 2) hidpaintmax(p.engine());
  if (p.tool.paintmode == 3) hidpaintmean(p.engine());
}

// The prompt, both boxes and both buttons belong to kPaintPanel; the long hint label belongs to
// the same panel but sits in the kHint part.
const ToolGroup& paintChoiceGroup() {
  static const ToolGroup group{
      "paintchoice",
      "Solid painter choice",
      "Solid painter choice (faces shaded by face class)",
      {
          toolButton("openpaintbox1", "Paint, nearest corner first", openpaintbox1),
          toolButton("openpaintbox2", "Paint, farthest corner first", openpaintbox2),
          toolButton("openpaintbox3", "Paint by mean corner distance", openpaintbox3),
          toolButton("showpaintitem", "What face classes do", showpaintitem),
          panelLabel(kPaintPanel, "paintprompt",
                     "Type the two face classes (side codes 1 to 6), then Paint."),
          panelBox(kPaintPanel, "paintclassa", "Class a (-1)"),
          panelBox(kPaintPanel, "paintclassb", "Class b (+1)"),
          panelButton(kPaintPanel, "enterpaintbox", "Paint", enterpaintbox).half(),
          panelButton(kPaintPanel, "escapepaintbox", "Cancel", escapepaintbox).half(),
          panelLabel(kPaintPanel, "painthint",
                     "Side codes: 1 to 4 the upright sides of a cube, 5 its bottom, 6 its top. "
                     "The farthest-first painters give a face whose side equals class a the "
                     "palette entry below its own, one equal to class b the entry above; equal "
                     "classes keep the colour. The nearest-first painter keeps its own shading.")
              .inPart(kHint),
      }};
  return group;
}

}  // namespace gp
