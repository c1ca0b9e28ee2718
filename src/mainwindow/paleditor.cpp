/*
 * Handles the palette editor's buttons on the Tools window, reading their boxes through TypedBoxes
 * and writing the scene's red, green and blue palette tables and background colour. Each handler
 * reads all its boxes first and returns if in.ok() is false, so a bad box changes nothing;
 * TypedBoxes reports the failure under the handler's title. Entry numbers must pass the
 * kPaletteEntry rule before entryIndex turns them into table indexes. Parts opened by one button,
 * such as the ramp and the palette-name prompt, are closed by the handler that finishes them or by
 * paleditclose.
 */
#include "mainwindow/paleditor.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/canvas.h"
#include "platform/numbers.h"
#include "windows/desktop.h"
#include "render/projection.h"
#include "scene/scene.h"
#include "state/store.h"
#include "toolbox/groups.h"
#include "toolbox/toolbox.h"
#include "toolbox/typed.h"

namespace gp {

namespace {

// Both ends are valid entries, which is why each table holds kPaletteSize + 1 values.
constexpr long kLowestEntry = 0, kHighestEntry = kPaletteSize;

using Table = std::array<double, kPaletteSize + 1>;

// Maps a component to its scene table; the final return is reached only by a value outside the
// three enumerators.
Table& table(SceneStore& s, PaletteComponent c) {
  switch (c) {
    case PaletteComponent::Red:
      return s.palr;
    case PaletteComponent::Green:
      return s.palg;
    case PaletteComponent::Blue:
      return s.palb;
  }
  return s.palr;
}

const char* componentBox(const PaletteEntryBoxes& set, PaletteComponent c) {
  switch (c) {
    case PaletteComponent::Red:
      return set.red;
    case PaletteComponent::Green:
      return set.green;
    case PaletteComponent::Blue:
      return set.blue;
  }
  return set.red;
}

// Returns the box's text by reference, so assigning to the result rewrites the box.
std::string& boxText(Desktop& p, std::string_view box) { return p.toolbox().box(box).text; }

constexpr const char* kNothingChanged = "nothing is changed";
// Accepts a number only if indexInRange finds an index for it; entryIndex dereferences without
// checking, so it must only run after in.ok().
const TypedRule kPaletteEntry{
    [](double v) { return indexInRange(v, kLowestEntry, kHighestEntry).has_value(); },
    "lies outside the palette's entries 0..256"};

// An entry number as the palette tables take it: rounded half to even (kPaletteEntry).
long entryIndex(double v) { return *indexInRange(v, kLowestEntry, kHighestEntry); }

// The components are stored as typed, with no clamping, unlike paletteStep.
void paletteEntry(Desktop& p, const PaletteEntryBoxes& set) {
  TypedBoxes in(p, "Set palette entry", kNothingChanged);
  const double entry = in.number(set.entry, kPaletteEntry);
  const double red = in.number(set.red);
  const double green = in.number(set.green);
  const double blue = in.number(set.blue);
  if (!in.ok()) return;
  const long i = entryIndex(entry);
  p.scene.palr[i] = red;
  p.scene.palg[i] = green;
  p.scene.palb[i] = blue;
}

// palname := the palette-name box, then `transfer` (savepalette or getpalette). A failure
// is reported, puts the former name back and keeps the prompt open.
void paletteByName(Desktop& p, Outcome (*transfer)(Engine&)) {
  // The former name is kept so a failed save or load leaves palname as it was.
  const std::string previous = p.scene.palname;
  p.scene.palname = boxText(p, "palnamebox");
  if (Outcome done = transfer(p.engine()); !done.ok()) {
    p.report.error(done.why());
    p.scene.palname = previous;
    return;
  }
  // The prompt closes only on success, so after a failure the typed name stays for another try.
  closePanel(p, paletteFileGroup(), kPaletteNamePrompt);
}

}  // namespace

// The current value comes from the table, not from the component box, and the box is then
// overwritten with the result. For example, 250 up by 10 gives 260, stored as 255; 5 down by 10
// gives -5, stored as 0.
void paletteStep(Desktop& p, const PaletteEntryBoxes& set, PaletteComponent component, bool up) {
  TypedBoxes in(p, "Palette step", kNothingChanged);
  const double step = in.number(set.step);
  const double entry = in.number(set.entry, kPaletteEntry);
  if (!in.ok()) return;
  double& value = table(p.scene, component)[entryIndex(entry)];
  if (up) {
    value = value + step;
    if (value > 255) value = 255;
  } else {
    value = value - step;
    if (value < 0) value = 0;
  }
  boxText(p, componentBox(set, component)) = numberText(value);
}

void palredminusa(Desktop& p) { paletteStep(p, kPaletteEntryA, PaletteComponent::Red, false); }
void palredplusa(Desktop& p) { paletteStep(p, kPaletteEntryA, PaletteComponent::Red, true); }
void palblueminusa(Desktop& p) { paletteStep(p, kPaletteEntryA, PaletteComponent::Blue, false); }
void palblueplusa(Desktop& p) { paletteStep(p, kPaletteEntryA, PaletteComponent::Blue, true); }
void palgreenminusa(Desktop& p) { paletteStep(p, kPaletteEntryA, PaletteComponent::Green, false); }
void palgreenplusa(Desktop& p) { paletteStep(p, kPaletteEntryA, PaletteComponent::Green, true); }
void palredminusb(Desktop& p) { paletteStep(p, kPaletteEntryB, PaletteComponent::Red, false); }
void palredplusb(Desktop& p) { paletteStep(p, kPaletteEntryB, PaletteComponent::Red, true); }
void palblueminusb(Desktop& p) { paletteStep(p, kPaletteEntryB, PaletteComponent::Blue, false); }
void palblueplusb(Desktop& p) { paletteStep(p, kPaletteEntryB, PaletteComponent::Blue, true); }
void palgreenminusb(Desktop& p) { paletteStep(p, kPaletteEntryB, PaletteComponent::Green, false); }
void palgreenplusb(Desktop& p) { paletteStep(p, kPaletteEntryB, PaletteComponent::Green, true); }

void palentrya(Desktop& p) { paletteEntry(p, kPaletteEntryA); }
void palentryb(Desktop& p) { paletteEntry(p, kPaletteEntryB); }

void bgcolorentry(Desktop& p) {
  TypedBoxes in(p, "Background colour", kNothingChanged);
  const double red = in.number("bgredbox");
  const double green = in.number("bggreenbox");
  const double blue = in.number("bgbluebox");
  if (!in.ok()) return;
  p.scene.bgr = red;
  p.scene.bgg = green;
  p.scene.bgb = blue;
  Toolbox& t = p.toolbox();
  // The hint text is emptied and hidden, while palramphint is shown again.
  t.control("palhint").text.clear();
  t.setShown("palhint", false);
  t.setShown("palramphint", true);
  clearviewport(p.engine(), 2);
}

void palramphint(Desktop& p) {
  p.toolbox().control("palhint").text = kRampHint;
  openPanel(p, colourRampGroup(), kRampPanel);
}

void palramp(Desktop& p) {
  const char* what = "Colour ramp";
  TypedBoxes in(p, what, kNothingChanged);
  const double firstEntry = in.number("rampfirst", kPaletteEntry);
  const double lastEntry = in.number("ramplast", kPaletteEntry);
  // Start and end colours, red, green, blue.
  const std::array<double, 3> from{in.number("rampred1"), in.number("rampgreen1"),
                                   in.number("rampblue1")};
  const std::array<double, 3> to{in.number("rampred2"), in.number("rampgreen2"),
                                 in.number("rampblue2")};
  if (!in.ok()) return;
  // Both entries have passed kPaletteEntry, so entryIndex cannot fail here.
  const long first = entryIndex(firstEntry), last = entryIndex(lastEntry);
  if (first == last) {
    p.report.error(std::string(what) + ": the first and the last entry are both " +
                   std::to_string(first) + "; nothing is changed");
    return;
  }
  SceneStore& s = p.scene;
  const std::array<Table*, 3> tables{&s.palr, &s.palg, &s.palb};
  // The end colours are written before the steps are computed, so the steps come from the typed
  // values.
  for (std::size_t k = 0; k < 3; ++k) {
    (*tables[k])[first] = from[k];
    (*tables[k])[last] = to[k];
  }
  std::array<double, 3> step{};
  for (std::size_t k = 0; k < 3; ++k) {
    // Example: first 10, last 14, red from 200 to 100 gives a step of 25, and the loop writes 175,
    // 150, 125 and 100 into entries 11 to 14.
    step[k] = ((*tables[k])[first] - (*tables[k])[last]) / static_cast<double>(last - first);
  }
  // Each entry is derived from the one before it, floored and clamped to 0..255, and the last
  // entry is overwritten with its computed value. When first is greater than last the loop does
  // not run and only the two end entries change.
  for (long i = first; i <= last - 1; ++i) {
    if (i == kPaletteFileEntries) break;  // no entry above it is written
    for (std::size_t k = 0; k < 3; ++k) {
      Table& c = *tables[k];
      c[i + 1] = std::floor(c[i] - step[k]);
    }
    for (Table* c : tables) {
      if ((*c)[i + 1] < 0) (*c)[i + 1] = 0;
      if ((*c)[i + 1] > 255) (*c)[i + 1] = 255;
    }
  }
  closePanel(p, colourRampGroup(), kRampPanel);
}

void paleditclose(Desktop& p) {
  // Empties the boxes of all five groups; the editor itself stays shown, and only the hint and the
  // two opened parts are closed.
  for (const ToolGroup* group : {&paletteEntryAGroup(), &paletteEntryBGroup(), &backgroundGroup(),
                                 &colourRampGroup(), &paletteFileGroup()}) {
    emptyBoxes(p, *group);
  }
  p.toolbox().control("palhint").text.clear();
  closePanel(p, colourRampGroup(), kRampPanel);
  closePanel(p, paletteFileGroup(), kPaletteNamePrompt);
}

// kSaving and kLoading pick which button the prompt shows.
void palsaveask(Desktop& p) { openPanel(p, paletteFileGroup(), kPaletteNamePrompt, kSaving); }
void palloadask(Desktop& p) { openPanel(p, paletteFileGroup(), kPaletteNamePrompt, kLoading); }

void palsavego(Desktop& p) { paletteByName(p, savepalette); }
void palloadgo(Desktop& p) { paletteByName(p, getpalette); }

}  // namespace gp
