// The palette editor: two palette entries stepped or set from their boxes, the background
// colour, a colour ramp between two entries, and the palette saved or loaded by name. Its
// boxes are on the Tools window. Boxes are read as the main window's view boxes are: a text
// that is no number is refused and reported with nothing changed. Entry numbers are rounded
// as every index is and must lie in 0..256. Components are kept as typed and clamped to
// 0..255 when drawn.
#pragma once

namespace gp {

class Desktop;

// The boxes of one editable entry: its number, its step, and its red, green and blue.
struct PaletteEntryBoxes {
  const char* entry;
  const char* step;
  const char* red;
  const char* green;
  const char* blue;
};
inline constexpr PaletteEntryBoxes kPaletteEntryA{"palnuma", "palstepa", "palreda", "palgreena",
                                                  "palbluea"};
inline constexpr PaletteEntryBoxes kPaletteEntryB{"palnumb", "palstepb", "palredb", "palgreenb",
                                                  "palblueb"};

enum class PaletteComponent { Red, Green, Blue };

// One step of a component of the entry in `set`'s entry box by the number in its step box:
// down (`up` false) and then 0 if below 0, or up and then 255 if above 255. The new value,
// as text, goes into the component's box.
void paletteStep(Desktop& p, const PaletteEntryBoxes& set, PaletteComponent component, bool up);

// The twelve steps: component, direction and entry set.
void palredminusa(Desktop& p);
void palredplusa(Desktop& p);
void palblueminusa(Desktop& p);
void palblueplusa(Desktop& p);
void palgreenminusa(Desktop& p);
void palgreenplusa(Desktop& p);
void palredminusb(Desktop& p);
void palredplusb(Desktop& p);
void palblueminusb(Desktop& p);
void palblueplusb(Desktop& p);
void palgreenminusb(Desktop& p);
void palgreenplusb(Desktop& p);

// The entry in the set's entry box := its red, green and blue boxes.
void palentrya(Desktop& p);
void palentryb(Desktop& p);

// The background colour := bgredbox, bggreenbox, bgbluebox; closes the ramp hint; clears the
// drawing area in the new colour.
void bgcolorentry(Desktop& p);

// The text of the ramp hint.
inline constexpr const char* kRampHint =
    " start color < end color                           start RGB's > end RGB's";
// Shows the hint and the ramp button.
void palramphint(Desktop& p);
// Sets the first and last entries of the ramp to their typed colours and recomputes the
// entries after the first up to the last (none above 236 when the first is at most 236);
// then hides the hint and the ramp button. A first entry equal to the last is refused.
void palramp(Desktop& p);

// Empties every box of the editor and hides what its buttons open: the ramp hint and button
// and the palette-name prompt. The rest of the editor stays shown.
void paleditclose(Desktop& p);

// Show the palette-name box with the save or the load button; the focus goes into the box.
void palsaveask(Desktop& p);
void palloadask(Desktop& p);
// palname := the palette-name box; then the palette is saved or loaded (nothing repainted),
// and the prompt is closed and emptied. A failure is reported and keeps palname and the
// prompt as they were.
void palsavego(Desktop& p);
void palloadgo(Desktop& p);

}  // namespace gp
