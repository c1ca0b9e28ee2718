// The placement buttons of the three layout windows, generated from one family table.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/forms.h"

namespace gp {

enum class LayoutKind { Girder, Panels, Roof };

// The word of a layout window's design files: "girders", "panels", "roofs".
std::string_view designKindWord(LayoutKind kind);

// One button family: every button of a family differs only in its grid position and
// element number. Grid values run in steps of 192.
struct PlacementFamily {
  std::string_view prefix;       // button names are <prefix>x<gridx>y<gridy>
  LayoutKind window;
  int firstNumber;               // element number of the first button
  int firstX, countX;            // grid x values
  int firstY, countY;            // grid y values
  std::string_view elementfile;  // empty: the panel variant and cut decide
  std::string_view elementkind;
  int tiltangle, orientangle, elementclass, faceclassb;
  int typecode;                  // record field 5; negative: the panel type code
  int planDx, planDy;            // record fields 3 and 4: gridx + planDx, gridy + planDy
  // Button rectangle in twips: the first button's corner, the step between neighbours.
  int firstLeft, firstTop, pitch, width, height;
  Colour colour;
};

constexpr int kGridStep = 192;

// The eight families, in element-number order within each window.
std::span<const PlacementFamily> placementFamilies();

struct PlacementButton {
  std::string name;
  const PlacementFamily* family;
  int number;        // record field 2
  int gridx, gridy;  // record fields 8 and 9
  int planx, plany;  // record fields 3 and 4
  forms::Rect rect;
};

// The buttons of one window in element-number order.
std::vector<PlacementButton> placementButtons(LayoutKind window);

// The eight panel prefixes, row 1 to 8 of the type-code table.
std::span<const std::string_view> panelPrefixes();
// The cut texts of the panels window and their file suffixes: "Full panel" -> "full" ...
struct PanelCut {
  std::string_view text;
  std::string_view suffix;
};
std::span<const PanelCut> panelCuts();
// The snip suffix of a cut text; empty for any text that is none of the four.
std::string_view snipSuffix(std::string_view cutText);
// The panel type code of a prefix and suffix; 0 when either is unknown.
int panelTypeCode(std::string_view prefix, std::string_view suffix);
// The element file of a panel type code ("st-panels-2door-righ.txt" for 21); empty for a
// code that names none.
std::string panelElementFile(int code);

}  // namespace gp
