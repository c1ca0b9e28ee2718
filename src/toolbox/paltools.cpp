// The run-length capture and the palette editor.
#include "mainwindow/paleditor.h"
#include "mainwindow/rlecapture.h"
#include "toolbox/groups.h"

namespace gp {

// The two open buttons and the toggle act on the prompt panel. Its save and replay buttons sit in
// separate parts, kSaving and kReplaying, so either one can be shown alone. The file name is read
// from the main window's name box, not from a box in this group.
const ToolGroup& runLengthGroup() {
  static const ToolGroup group{
      "runlength",
      "Run-length picture file",
      "Run-length picture file (folder caps)",
      {
          toolButton("oldcapshowa", "Open the name prompt", oldcapshowa),
          toolButton("oldcapshowb", "Open the name prompt (second)", oldcapshowb),
          toolButton("oldcaptoggle", "Switch the prompt to replay", oldcaptoggle),
          panelLabel(kRunLengthPrompt, "rleprompt",
                     "Type the file name into the main window's name box, then:"),
          panelButton(kRunLengthPrompt, "capsrlesave", "Save the picture to the file",
                      capsrlesave)
              .inPart(kSaving),
          panelButton(kRunLengthPrompt, "capsrleshow", "Replay the file onto the picture",
                      capsrleshow)
              .inPart(kReplaying),
      }};
  return group;
}

// The palette editor: two entries edited side by side in the old window, one chooser entry
// each here; the background; the colour ramp; the palette file.
const ToolGroup& paletteEntryAGroup() {
  // Box ids come from kPaletteEntryA, so the editor's operations and this group refer to the same
  // boxes. The six step buttons pair plus and minus for each channel by the Step A amount, and
  // palentrya sets the entry to the three colour boxes.
  static const ToolGroup group{
      "palettea",
      "Palette entry A",
      "Palette entry A: its colour, stepped or set",
      {
          toolBox(kPaletteEntryA.entry, "Entry A"),
          toolBox(kPaletteEntryA.step, "Step A"),
          toolBox(kPaletteEntryA.red, "Red A"),
          toolBox(kPaletteEntryA.green, "Green A"),
          toolBox(kPaletteEntryA.blue, "Blue A"),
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

// The mirror of entry A: only the constants in kPaletteEntryB and the b operations differ, so a
// change to one group normally needs the same change in the other.
const ToolGroup& paletteEntryBGroup() {
  static const ToolGroup group{
      "paletteb",
      "Palette entry B",
      "Palette entry B: its colour, stepped or set",
      {
          toolBox(kPaletteEntryB.entry, "Entry B"),
          toolBox(kPaletteEntryB.step, "Step B"),
          toolBox(kPaletteEntryB.red, "Red B"),
          toolBox(kPaletteEntryB.green, "Green B"),
          toolBox(kPaletteEntryB.blue, "Blue B"),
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

// Three plain boxes give the background channels; the single button both sets the background and
// clears the picture, as its label says.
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

// Eight boxes give the two end entries and the start and end value of each channel. The hint
// button and the ramp panel are separate, and the panel's label starts with no text but is two
// lines tall.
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
          panelLabel(kRampPanel, "palhint", "").tall(2),
          panelButton(kRampPanel, "palramp", "Make the colour ramp", palramp),
      }};
  return group;
}

// One name prompt serves both directions. palsaveask and palloadask lead to it, and its two go
// buttons sit in the kSaving and kLoading parts, both reading the same palnamebox. paleditclose
// stands outside the prompt, so it stays reachable when the prompt is hidden.
const ToolGroup& paletteFileGroup() {
  static const ToolGroup group{
      "palettefile",
      "Palette file",
      "Palette file (folder pals)",
      {
          toolButton("palsaveask", "Save the palette as ...", palsaveask),
          toolButton("palloadask", "Load a palette ...", palloadask),
          panelBox(kPaletteNamePrompt, "palnamebox", "Palette name (pals)").whole(),
          panelButton(kPaletteNamePrompt, "palsavego", "Save palette", palsavego)
              .half()
              .inPart(kSaving),
          panelButton(kPaletteNamePrompt, "palloadgo", "Load palette", palloadgo)
              .half()
              .inPart(kLoading),
          toolButton("paleditclose", "Empty the boxes, close prompts", paleditclose),
      }};
  return group;
}

}  // namespace gp
