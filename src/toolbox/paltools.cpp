// The run-length capture and the palette editor.
#include "mainwindow/paleditor.h"
#include "mainwindow/rlecapture.h"
#include "toolbox/groups.h"

namespace gp {

const ToolGroup& runLengthGroup() {
  static const ToolGroup group{
      "runlength",
      "Run-length picture file",
      "Run-length picture file (folder caps)",
      {
          toolButton("oldcapshowa", "Open the name prompt", oldcapshowa),
          toolButton("oldcapshowb", "Open the name prompt (second)", oldcapshowb),
          toolButton("oldcaptoggle", "Switch the prompt to replay", oldcaptoggle),
          toolLabel("rleprompt", "Type the file name into the main window's name box, then:", false),
          panelButton("capsrlesave", "Save the picture to the file", capsrlesave),
          panelButton("capsrleshow", "Replay the file onto the picture", capsrleshow),
      }};
  return group;
}

// The palette editor: two entries edited side by side in the old window, one chooser entry
// each here; the background; the colour ramp; the palette file.
const ToolGroup& paletteEntryAGroup() {
  static const ToolGroup group{
      "palettea",
      "Palette entry A",
      "Palette entry A: its colour, stepped or set",
      {
          toolBox("palnuma", "Entry A"),
          toolBox("palstepa", "Step A"),
          toolBox("palreda", "Red A"),
          toolBox("palgreena", "Green A"),
          toolBox("palbluea", "Blue A"),
          toolButton("palredplusa", "Red A + step", palredplusa).half().row(),
          toolButton("palredminusa", "Red A - step", palredminusa).half(),
          toolButton("palgreenplusa", "Green A + step", palgreenplusa).half(),
          toolButton("palgreenminusa", "Green A - step", palgreenminusa).half(),
          toolButton("palblueplusa", "Blue A + step", palblueplusa).half(),
          toolButton("palblueminusa", "Blue A - step", palblueminusa).half(),
          toolButton("palentrya", "Set entry A to its colour", palentrya),
      }};
  return group;
}

const ToolGroup& paletteEntryBGroup() {
  static const ToolGroup group{
      "paletteb",
      "Palette entry B",
      "Palette entry B: its colour, stepped or set",
      {
          toolBox("palnumb", "Entry B"),
          toolBox("palstepb", "Step B"),
          toolBox("palredb", "Red B"),
          toolBox("palgreenb", "Green B"),
          toolBox("palblueb", "Blue B"),
          toolButton("palredplusb", "Red B + step", palredplusb).half().row(),
          toolButton("palredminusb", "Red B - step", palredminusb).half(),
          toolButton("palgreenplusb", "Green B + step", palgreenplusb).half(),
          toolButton("palgreenminusb", "Green B - step", palgreenminusb).half(),
          toolButton("palblueplusb", "Blue B + step", palblueplusb).half(),
          toolButton("palblueminusb", "Blue B - step", palblueminusb).half(),
          toolButton("palentryb", "Set entry B to its colour", palentryb),
      }};
  return group;
}

const ToolGroup& backgroundGroup() {
  static const ToolGroup group{
      "background",
      "Background colour",
      "Background colour of the picture",
      {
          toolBox("bgredbox", "Background red"),
          toolBox("bggreenbox", "Background green"),
          toolBox("bgbluebox", "Background blue"),
          toolButton("bgcolorentry", "Set background, clear picture", bgcolorentry).row(),
      }};
  return group;
}

const ToolGroup& colourRampGroup() {
  static const ToolGroup group{
      "colourramp",
      "Colour ramp",
      "Colour ramp between two palette entries",
      {
          toolBox("rampfirst", "Ramp from entry"),
          toolBox("ramplast", "Ramp to entry"),
          toolBox("rampred1", "Start red"),
          toolBox("rampred2", "End red"),
          toolBox("rampgreen1", "Start green"),
          toolBox("rampgreen2", "End green"),
          toolBox("rampblue1", "Start blue"),
          toolBox("rampblue2", "End blue"),
          toolButton("palramphint", "Colour ramp ...", palramphint),
          toolLabel("palhint", "", false).tall(2),
          panelButton("palramp", "Make the colour ramp", palramp),
      }};
  return group;
}

const ToolGroup& paletteFileGroup() {
  static const ToolGroup group{
      "palettefile",
      "Palette file",
      "Palette file (folder pals)",
      {
          toolButton("palsaveask", "Save the palette as ...", palsaveask),
          toolButton("palloadask", "Load a palette ...", palloadask),
          panelBox("palnamebox", "Palette name (pals)").whole(),
          panelButton("palsavego", "Save palette", palsavego).half(),
          panelButton("palloadgo", "Load palette", palloadgo).half(),
          toolButton("paleditclose", "Empty the boxes, close prompts", paleditclose),
      }};
  return group;
}

}  // namespace gp
