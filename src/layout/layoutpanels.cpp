/*
 * Builds the panels layout window. It has axis labels and arrows, fourteen filled grid bars,
 * yellow bay markers and the 164 panel placement buttons. A cut selector sits along the top: three
 * picture buttons and the panelsnipper combo box. The buttons and the combo's list both write the
 * chosen cut text into panelsnipper.text, which starts as "Full panel". Every text written is one
 * of the panelCuts texts.
 */
#include "layout/layoutpanels.h"
#include "windows/desktop.h"

#include <array>
#include <string>

#include "layout/decorations.h"
#include "layout/pictures.h"

namespace gp {

namespace {

constexpr Colour kBackground = rgb(192, 192, 255);
constexpr Colour kDarkRed = rgb(128, 0, 0);
constexpr Colour kBarFill = rgb(255, 128, 128);
constexpr Colour kBarBorder = rgb(192, 0, 0);
constexpr Colour kYellow = rgb(255, 255, 0);
constexpr Colour kCutButton = rgb(153, 180, 251);

// Grid bars: six of constant plan x (drawn across), eight of constant plan y (drawn down).
constexpr std::array<BoxSpec, 14> kBars{{
    {"beamshape1", {600, 1080, 6765, 180}},  {"beamshape2", {600, 2040, 6765, 180}},
    {"beamshape3", {600, 3000, 6885, 180}},  {"beamshape4", {600, 3960, 6765, 180}},
    {"beamshape5", {720, 4920, 6765, 180}},  {"beamshape6", {720, 5880, 6765, 180}},
    {"beamshape7", {600, 1080, 180, 4845}},  {"beamshape8", {1560, 1155, 180, 4845}},
    {"beamshape9", {2520, 1080, 180, 4845}}, {"beamshape10", {3480, 1080, 180, 4845}},
    {"beamshape11", {4440, 1110, 180, 4890}}, {"beamshape12", {5400, 1080, 180, 4845}},
    {"beamshape13", {6360, 1155, 180, 4845}}, {"beamshape14", {7320, 1080, 180, 4965}},
}};

}  // namespace

Layoutpanels::Layoutpanels(Desktop& program)
    : forms::Window(program, "layoutpanels", "Panels Layout", kSize),
      Label1(*this, "Label1", {1800, 360, 255, 375}, "Y"),
      Label2(*this, "Label2", {0, 2160, 255, 375}, "X"),
      snipleftbtn(*this, "snipleftbtn", {2520, 0, 735, 375}),
      sniprighbtn(*this, "sniprighbtn", {3720, 0, 735, 375}),
      snipbothbtn(*this, "snipbothbtn", {4920, 0, 735, 375}),
      Label3(*this, "Label3", {2280, 480, 1095, 255}, "  snip left"),
      Label4(*this, "Label4", {3600, 480, 1095, 255}, "snip right"),
      Label5(*this, "Label5", {4920, 480, 1095, 255}, "snip both"),
      panelsnipper(*this, "panelsnipper", {6120, 0, 1455, 315}) {
  backColour = kBackground;
  // A foreground of -1 gives the axis labels the front end's own text colour.
  styleLabels({&Label1, &Label2}, 12, -1, kBackground);
  // The three captions under the cut buttons are centred 9.75-point black bold.
  styleLabels({&Label3, &Label4, &Label5}, 9.75, rgb(0, 0, 0), kBackground, true);

  for (forms::Button* b : {&snipleftbtn, &sniprighbtn, &snipbothbtn}) b->backColour = kCutButton;
  snipleftbtn.picture = snipleftPicture();
  sniprighbtn.picture = sniprighPicture();
  snipbothbtn.picture = snipbothPicture();
  // Sets both the text and the list selection, so the two agree after a picture-button click.
  auto setCut = [this](const char* cut) {
    panelsnipper.text = cut;
    panelsnipper.select(cut);
  };
  snipleftbtn.onClick = [setCut] { setCut("snip left side"); };
  sniprighbtn.onClick = [setCut] { setCut("snip right side"); };
  snipbothbtn.onClick = [setCut] { setCut("snip both sides"); };

  // The list holds the four cut texts in panelCuts order, so a list pick always yields one of
  // them.
  for (const PanelCut& c : panelCuts()) panelsnipper.addItem(std::string(c.text));
  panelsnipper.text = "Full panel";
  panelsnipper.select("Full panel");
  // Picking an item only changes the text.
  panelsnipper.onClick = [this] {
    // With a negative listIndex, meaning no item is selected, the text is left as it was.
    if (panelsnipper.listIndex >= 0) panelsnipper.text = panelsnipper.selected();
  };

  // Drawn before the markers, arrows and buttons, so those are added after the bars.
  addBoxes(*this, kBars, kBarBorder, kBarFill);
  // A bay marker in every bay (row i, column j) with i + j even, numbered row by row.
  int marker = 0;
  // The 5 by 7 bays give 18 markers: rows 0, 2 and 4 have four each, rows 1 and 3 have three. Row
  // 0 gets Shape1 to Shape4 at x 960, 2880, 4800 and 6720, y 1440.
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 7; ++j) {
      if ((i + j) % 2 != 0) continue;
      make<forms::FrameShape>("Shape" + std::to_string(++marker),
                              forms::Rect{960 + 960 * j, 1440 + 960 * i, 255, 255}, kYellow);
    }
  }
  addAxisArrows(*this, {120, 480, 1560, 2040}, kDarkRed, 2);
  // placements must stay unchanged from now on, because each button's click handler points into
  // it.
  addPlacementButtons(*this, LayoutKind::Panels, placements);
}

}  // namespace gp
