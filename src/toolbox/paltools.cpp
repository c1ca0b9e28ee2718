// The run-length capture and the palette editor.
#include "mainwindow/paleditor.h"
#include "mainwindow/rlecapture.h"
#include "toolbox/groups.h"

namespace gp {

const ToolGroup& runLengthGroup() {
  static const ToolGroup group{
      "runlength",
      "Run-length picture file (folder caps)",
      {
          toolButton("oldcapshowa", "Open the name prompt", oldcapshowa),
          toolButton("oldcapshowb", "Open the name prompt (second)", oldcapshowb),
          toolButton("oldcaptoggle", "Switch the prompt to replay", oldcaptoggle),
          toolLabel("rleprompt", "Type the file name into the main window's name box, then:", false)
              .wide(2)
              .tall(2)
              .row(),
          panelButton("capsrlesave", "Save the picture to the file", capsrlesave),
          panelButton("capsrleshow", "Replay the file onto the picture", capsrleshow),
      }};
  return group;
}

const ToolGroup& paletteEditorGroup() {
  static const ToolGroup group{
      "paleditor",
      "Palette and background colour",
      {
          // Entry A: its colour boxes over their step buttons.
          toolBox("palnuma", "Entry A"),
          toolBox("palreda", "Red A"),
          toolBox("palgreena", "Green A"),
          toolBox("palbluea", "Blue A"),
          toolBox("palstepa", "Step A"),
          toolButton("palredplusa", "Red A + step", palredplusa),
          toolButton("palgreenplusa", "Green A + step", palgreenplusa),
          toolButton("palblueplusa", "Blue A + step", palblueplusa),
          toolButton("palentrya", "Set entry A to its colour", palentrya),
          toolButton("palredminusa", "Red A - step", palredminusa),
          toolButton("palgreenminusa", "Green A - step", palgreenminusa),
          toolButton("palblueminusa", "Blue A - step", palblueminusa),
          // Entry B.
          toolBox("palnumb", "Entry B"),
          toolBox("palredb", "Red B"),
          toolBox("palgreenb", "Green B"),
          toolBox("palblueb", "Blue B"),
          toolBox("palstepb", "Step B"),
          toolButton("palredplusb", "Red B + step", palredplusb),
          toolButton("palgreenplusb", "Green B + step", palgreenplusb),
          toolButton("palblueplusb", "Blue B + step", palblueplusb),
          toolButton("palentryb", "Set entry B to its colour", palentryb),
          toolButton("palredminusb", "Red B - step", palredminusb),
          toolButton("palgreenminusb", "Green B - step", palgreenminusb),
          toolButton("palblueminusb", "Blue B - step", palblueminusb),
          // Background.
          toolBox("bgredbox", "Background red"),
          toolBox("bggreenbox", "Background green"),
          toolBox("bgbluebox", "Background blue"),
          toolButton("bgcolorentry", "Set background, clear picture", bgcolorentry),
          // Colour ramp.
          toolBox("rampfirst", "Ramp from entry"),
          toolBox("rampred1", "Start red"),
          toolBox("rampgreen1", "Start green"),
          toolBox("rampblue1", "Start blue"),
          toolBox("ramplast", "Ramp to entry"),
          toolBox("rampred2", "End red"),
          toolBox("rampgreen2", "End green"),
          toolBox("rampblue2", "End blue"),
          toolButton("palramphint", "Colour ramp ...", palramphint),
          panelButton("palramp", "Make the colour ramp", palramp),
          toolLabel("palhint", "", false).wide(2).tall(2),
          // Palette file and closing.
          toolButton("palsaveask", "Save the palette as ...", palsaveask),
          toolButton("palloadask", "Load a palette ...", palloadask),
          toolButton("paleditclose", "Empty the boxes, close prompts", paleditclose),
          panelBox("palnamebox", "Palette name (pals)").wide(2).row(),
          panelButton("palsavego", "Save palette", palsavego),
          panelButton("palloadgo", "Load palette", palloadgo),
      }};
  return group;
}

}  // namespace gp
