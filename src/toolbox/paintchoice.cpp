// The painter choice panel and its tool group.
#include "toolbox/paintchoice.h"

#include "windows/desktop.h"
#include "render/render.h"
#include "render/variants.h"
#include "toolbox/groups.h"
#include "toolbox/typed.h"

namespace gp {

namespace {

// Five of the panel's six controls; the sixth, the hint, only showpaintitem shows.
const ToolPanel kPaintPanel{{"paintclassa", "paintclassb"},
                            {"paintprompt", "enterpaintbox", "escapepaintbox"}};

void openpaintbox(Desktop& p, double mode) {
  p.tool.paintmode = mode;
  openPanel(p, kPaintPanel);
}

void closepaintbox(Desktop& p) {
  closePanel(p, kPaintPanel);
  p.toolbox().setShown("painthint", false);
}

}  // namespace

void openpaintbox1(Desktop& p) { openpaintbox(p, 1); }
void openpaintbox2(Desktop& p) { openpaintbox(p, 2); }
void openpaintbox3(Desktop& p) { openpaintbox(p, 3); }

void showpaintitem(Desktop& p) { p.toolbox().setShown("painthint", true); }

void escapepaintbox(Desktop& p) { closepaintbox(p); }

void enterpaintbox(Desktop& p) {
  TypedBoxes in(p, "Painter choice", "nothing is painted");
  const double classa = in.number("paintclassa");
  const double classb = in.number("paintclassb");
  if (!in.ok()) return;
  p.place.faceclassa = classa;
  p.place.faceclassb = classb;
  closepaintbox(p);
  if (p.tool.paintmode == 1) hidpaint(p.engine());
  if (p.tool.paintmode == 2) hidpaintmax(p.engine());
  if (p.tool.paintmode == 3) hidpaintmean(p.engine());
}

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
          toolLabel("paintprompt", "Type the two face classes (side codes 1 to 6), then Paint.",
                    false),
          panelBox("paintclassa", "Class a (-1)"),
          panelBox("paintclassb", "Class b (+1)"),
          panelButton("enterpaintbox", "Paint", enterpaintbox).half(),
          panelButton("escapepaintbox", "Cancel", escapepaintbox).half(),
          toolLabel("painthint",
                    "Side codes: 1 to 4 the upright sides of a cube, 5 its bottom, 6 its top. "
                    "The farthest-first painters give a face whose side equals class a the "
                    "palette entry below its own, one equal to class b the entry above; equal "
                    "classes keep the colour. The nearest-first painter keeps its own shading.",
                    false),
      }};
  return group;
}

}  // namespace gp
