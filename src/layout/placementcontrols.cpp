/*
 * Wires the main window's placement settings and its ten element buttons. The floor button opens a
 * list whose pick is copied into the floor box. The draw-mode and record-mode buttons flip their
 * boxes between two texts, which getmodes reads at each placement. Each of the eight panel buttons
 * stores its file-name prefix in the shared modes before showing the panels window, so
 * getpanelfile finds the variant there. The post-and-beam and roof buttons only show their
 * windows.
 */
#include "layout/placementcontrols.h"

#include <array>

#include "layout/layoutgirder.h"
#include "layout/layoutpanels.h"
#include "layout/layoutroof.h"
#include "layout/pictures.h"
#include "mainwindow/tarvel.h"
#include "windows/desktop.h"

namespace gp {

namespace {

constexpr Colour kLightCyan = rgb(128, 255, 255);

// Toggles `box` between its two texts; any other text is left alone.
void toggle(forms::TextBox& box, const char* a, const char* b) {
  if (box.text == a) {
    box.text = b;
  } else if (box.text == b) {
    box.text = a;
  }
}

}  // namespace

void attachPlacementControls(Tarvel& t) {
  Desktop& p = desktopOf(t);

  t.floorlabel.foreColour = rgb(255, 255, 255);
  t.floorlabel.backColour = rgb(128, 128, 128);
  for (forms::Button* b : {&t.floorbtn, &t.wiresolidbtn, &t.writefilebtn}) {
    b->backColour = kLightCyan;
  }

  t.floorbtn.onClick = [&t] { t.floorlist.visible = true; };
  t.floorlist.onClick = [&t] {
    // A click that selects no row leaves both the floor box and the open list as they are.
    if (t.floorlist.listIndex < 0) return;
    t.floor.text = t.floorlist.selected();
    t.floorlist.visible = false;
  };
  t.wiresolidbtn.onClick = [&t] { toggle(t.wiresolid, "solid", "wireframe"); };
  t.writefilebtn.onClick = [&t] { toggle(t.writefilebox, "on", "off"); };

  const std::array<std::pair<forms::Button*, const char*>, 8> panelButtons{{
      {&t.orange1btn, "st-panels-1or-"},
      {&t.orange2btn, "st-panels-2or-"},
      {&t.orange3btn, "st-panels-3or-"},
      {&t.yellow1btn, "st-panels-1yel-"},
      {&t.yellow2btn, "st-panels-2yel-"},
      {&t.yellow3btn, "st-panels-3yel-"},
      {&t.door2btn, "st-panels-2door-"},
      {&t.door4btn, "st-panels-4door-"},
  }};
  // Each picture is chosen by the button's name; a name that elementButtonPicture does not know
  // gives a null picture.
  for (forms::Button* b : {&t.orange1btn, &t.orange2btn, &t.orange3btn, &t.yellow1btn,
                           &t.yellow2btn, &t.yellow3btn, &t.door2btn, &t.door4btn,
                           &t.postbeambtn, &t.roofbtn}) {
    b->picture = elementButtonPicture(b->name());
  }
  for (const auto& [button, prefix] : panelButtons) {
    // The prefix is copied into each closure, so every button keeps its own; getpanelfile later
    // appends the cut's suffix and ".txt" to it.
    button->onClick = [&p, prefix = prefix] {
      p.modes.panelprefix = prefix;
      p.layoutpanels().show();
    };
  }
  t.postbeambtn.onClick = [&p] { p.layoutgirder().show(); };
  t.roofbtn.onClick = [&p] { p.layoutroof().show(); };
}

}  // namespace gp
