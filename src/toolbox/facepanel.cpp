// The face-number panel and the single-face tool group.
#include "toolbox/facepanel.h"

#include "windows/desktop.h"
#include "render/variants.h"
#include "toolbox/groups.h"
#include "toolbox/typed.h"

namespace gp {

namespace {

constexpr const char* kFacePanel = "face";

// Stores the mode before showing the panel, and enterfacebox reads it later, so the two open
// buttons differ only by this number.
void openfacebox(Desktop& p, double mode) {
  p.tool.facepaintmode = mode;
  openPanel(p, singleFaceGroup(), kFacePanel);
}

}  // namespace

void openfacebox1(Desktop& p) { openfacebox(p, 1); }
void openfacebox2(Desktop& p) { openfacebox(p, 2); }

void escapefacebox(Desktop& p) { closePanel(p, singleFaceGroup(), kFacePanel); }

// facenum is stored before the panel closes and stays set afterwards; the hatchface button's label
// calls it the last face number.
void enterfacebox(Desktop& p) {
  TypedBoxes in(p, "Face", "nothing is painted");
  const double face = in.number("facenumbox", kFaceNumber);
  if (!in.ok()) return;
  p.scene.facenum = face;
  closePanel(p, singleFaceGroup(), kFacePanel);
  // The panel has already closed, so a mode other than 1 or 2 (for example 0, before either open
  // button has run) closes the panel and draws nothing.
  if (p.tool.facepaintmode == 1) {
    paintface(p.engine());
  } else if (p.tool.facepaintmode == 2) {
    outlineface(p.engine());
  }
}

// The hatchface button needs no panel; the other two open the face panel, each with its own mode.
const ToolGroup& singleFaceGroup() {
  static const ToolGroup group{
      "singleface",
      "One face by its number",
      "One face by its number",
      {
          toolButton("hatchface", "Hatch the last face number, shaded by orientation",
                     [](Desktop& p) { hatchface(p.engine()); }),
          toolButton("openfacebox1", "Paint a face with its framing", openfacebox1),
          toolButton("openfacebox2", "Outline a face in black on white", openfacebox2),
          panelBox(kFacePanel, "facenumbox", "Face number").whole(),
          panelButton(kFacePanel, "enterfacebox", "Draw the face", enterfacebox).half(),
          panelButton(kFacePanel, "escapefacebox", "Cancel", escapefacebox).half(),
      }};
  return group;
}

}  // namespace gp
