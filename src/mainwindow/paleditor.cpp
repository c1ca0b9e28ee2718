#include "mainwindow/paleditor.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "platform/canvas.h"
#include "platform/numbers.h"
#include "windows/desktop.h"
#include "render/projection.h"
#include "scene/scene.h"
#include "state/store.h"
#include "toolbox/toolbox.h"

namespace gp {

namespace {

constexpr long kLowestEntry = 0, kHighestEntry = kPaletteSize;
constexpr int kLastRampEntry = 236;  // the ramp writes no entry above it

using Table = std::array<double, kPaletteSize + 1>;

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

std::string& boxText(Desktop& p, std::string_view box) { return p.toolbox().box(box).text; }

// The number typed in a Tools box; nullopt, reported, when its text is no number.
std::optional<double> typedNumber(Desktop& p, const char* what, std::string_view box) {
  const std::string& text = boxText(p, box);
  std::optional<double> v = strictNumber(text);
  if (!v) {
    p.report.error(std::string(what) + ": the box " + std::string(box) + " holds \"" + text +
                   "\", which is not a number; nothing is changed");
  }
  return v;
}

// A palette entry number typed in a Tools box: rounded, inside 0..256; nullopt, reported,
// otherwise.
std::optional<long> typedEntry(Desktop& p, const char* what, std::string_view box) {
  const std::optional<double> v = typedNumber(p, what, box);
  if (!v) return std::nullopt;
  std::optional<long> entry = indexInRange(*v, kLowestEntry, kHighestEntry);
  if (!entry) {
    p.report.error(std::string(what) + ": entry " + numberText(*v) + " in the box " +
                   std::string(box) + " is outside the palette's entries 0..256; nothing is " +
                   "changed");
  }
  return entry;
}

void paletteEntry(Desktop& p, const PaletteEntryBoxes& set) {
  const char* what = "Set palette entry";
  const std::optional<long> entry = typedEntry(p, what, set.entry);
  if (!entry) return;
  std::array<double, 3> rgb{};
  const std::array<const char*, 3> boxes{set.red, set.green, set.blue};
  for (std::size_t k = 0; k < 3; ++k) {
    const std::optional<double> v = typedNumber(p, what, boxes[k]);
    if (!v) return;
    rgb[k] = *v;
  }
  p.scene.palr[*entry] = rgb[0];
  p.scene.palg[*entry] = rgb[1];
  p.scene.palb[*entry] = rgb[2];
}

// The palette-name prompt: its box with the go button of a save or of a load, or both when
// it closes.
const ToolPanel kSavePrompt{{"palnamebox"}, {"palsavego"}};
const ToolPanel kLoadPrompt{{"palnamebox"}, {"palloadgo"}};
const ToolPanel kNamePrompt{{"palnamebox"}, {"palsavego", "palloadgo"}};

// palname := the palette-name box, then `transfer` (savepalette or getpalette). A failure
// is reported, puts the former name back and keeps the prompt open.
void paletteByName(Desktop& p, Outcome (*transfer)(Engine&)) {
  const std::string previous = p.scene.palname;
  p.scene.palname = boxText(p, "palnamebox");
  if (Outcome done = transfer(p.engine()); !done.ok()) {
    p.report.error(done.why());
    p.scene.palname = previous;
    return;
  }
  closePanel(p, kNamePrompt);
}

}  // namespace

void paletteStep(Desktop& p, const PaletteEntryBoxes& set, PaletteComponent component, bool up) {
  const char* what = "Palette step";
  const std::optional<double> step = typedNumber(p, what, set.step);
  if (!step) return;
  const std::optional<long> entry = typedEntry(p, what, set.entry);
  if (!entry) return;
  double& value = table(p.scene, component)[*entry];
  if (up) {
    value = value + *step;
    if (value > 255) value = 255;
  } else {
    value = value - *step;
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
  const char* what = "Background colour";
  std::array<double, 3> rgb{};
  const std::array<const char*, 3> boxes{"bgredbox", "bggreenbox", "bgbluebox"};
  for (std::size_t k = 0; k < 3; ++k) {
    const std::optional<double> v = typedNumber(p, what, boxes[k]);
    if (!v) return;
    rgb[k] = *v;
  }
  p.scene.bgr = rgb[0];
  p.scene.bgg = rgb[1];
  p.scene.bgb = rgb[2];
  Toolbox& t = p.toolbox();
  t.control("palhint").text.clear();
  t.setShown("palhint", false);
  t.setShown("palramphint", true);
  clearviewport(p.engine(), 2);
}

void palramphint(Desktop& p) {
  Toolbox& t = p.toolbox();
  t.control("palhint").text = kRampHint;
  t.setShown("palhint", true);
  t.setShown("palramp", true);
}

void palramp(Desktop& p) {
  const char* what = "Colour ramp";
  const std::optional<long> first = typedEntry(p, what, "rampfirst");
  if (!first) return;
  const std::optional<long> last = typedEntry(p, what, "ramplast");
  if (!last) return;
  if (*first == *last) {
    p.report.error(std::string(what) + ": the first and the last entry are both " +
                   std::to_string(*first) + "; nothing is changed");
    return;
  }
  // Start and end colours, red, green, blue.
  std::array<double, 3> from{}, to{};
  const std::array<const char*, 3> fromBoxes{"rampred1", "rampgreen1", "rampblue1"};
  const std::array<const char*, 3> toBoxes{"rampred2", "rampgreen2", "rampblue2"};
  for (std::size_t k = 0; k < 3; ++k) {
    const std::optional<double> a = typedNumber(p, what, fromBoxes[k]);
    if (!a) return;
    from[k] = *a;
  }
  for (std::size_t k = 0; k < 3; ++k) {
    const std::optional<double> b = typedNumber(p, what, toBoxes[k]);
    if (!b) return;
    to[k] = *b;
  }
  SceneStore& s = p.scene;
  const std::array<Table*, 3> tables{&s.palr, &s.palg, &s.palb};
  for (std::size_t k = 0; k < 3; ++k) {
    (*tables[k])[*first] = from[k];
    (*tables[k])[*last] = to[k];
  }
  std::array<double, 3> step{};
  for (std::size_t k = 0; k < 3; ++k) {
    step[k] = ((*tables[k])[*first] - (*tables[k])[*last]) / static_cast<double>(*last - *first);
  }
  for (long i = *first; i <= *last - 1; ++i) {
    if (i == kLastRampEntry) break;
    for (std::size_t k = 0; k < 3; ++k) {
      Table& c = *tables[k];
      c[i + 1] = std::floor(c[i] - step[k]);
    }
    for (Table* c : tables) {
      if ((*c)[i + 1] < 0) (*c)[i + 1] = 0;
      if ((*c)[i + 1] > 255) (*c)[i + 1] = 255;
    }
  }
  hidePanel(p, {"palhint", "palramp"});
}

void paleditclose(Desktop& p) {
  emptyBoxes(p, {"palnuma",   "palstepa",   "palreda",   "palgreena", "palbluea",   "palnumb",
                 "palstepb",  "palredb",    "palgreenb", "palblueb",  "bgredbox",   "bggreenbox",
                 "bgbluebox", "rampfirst",  "ramplast",  "rampred1",  "rampgreen1", "rampblue1",
                 "rampred2",  "rampgreen2", "rampblue2", "palnamebox"});
  p.toolbox().control("palhint").text.clear();
  hidePanel(p, {"palhint", "palramp", "palnamebox", "palsavego", "palloadgo"});
}

void palsaveask(Desktop& p) { openPanel(p, kSavePrompt); }
void palloadask(Desktop& p) { openPanel(p, kLoadPrompt); }

void palsavego(Desktop& p) { paletteByName(p, savepalette); }
void palloadgo(Desktop& p) { paletteByName(p, getpalette); }

}  // namespace gp
