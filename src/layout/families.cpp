/*
 * Holds the tables behind the layout windows: eight placement families, two button rectangles that
 * break their family's pattern, eight panel prefixes and four panel cuts. placementButtons expands
 * the families of one window into named buttons with grid, plan and element numbers. The panel
 * helpers convert between a prefix plus cut suffix, a numeric type code and an element file name.
 * Every lookup is a linear search over these fixed arrays.
 */
#include "layout/families.h"

#include <array>

namespace gp {

namespace {

constexpr Colour kPostColour = rgb(128, 0, 0);
constexpr Colour kBeamColour = rgb(255, 128, 128);
constexpr Colour kPanelColour = rgb(255, 192, 128);
constexpr Colour kRoofColour = rgb(192, 192, 255);

// clang-format off
constexpr std::array<PlacementFamily, 8> kFamilies{{
  // prefix    window               n1  x0   nx  y0   ny  file           kind      tilt orient class fcb type  dx    dy    left  top   pitch w    h    colour
  {"post",   LayoutKind::Girder,  1,   0,   6, 16,  8, "st-post.txt", "girder", 90,  0,     2,   4,  41,   8,    -8,  480,  480, 1200, 255, 255, kPostColour},
  {"beam",   LayoutKind::Girder,  49,  0,   6, 16,  7, "st-beam.txt", "girder", 0,   0,     3,   4,  42,   8,    88,  720,  480, 1200, 975, 255, kBeamColour},
  {"vbeam",  LayoutKind::Girder,  91,  16,  5, 16,  8, "st-beam.txt", "girder", 0,   270,   4,   1,  43,   88,   -8,  480,  720, 1200, 255, 975, kBeamColour},
  {"pan270", LayoutKind::Panels,  1,   0,   6, 208, 7, "",            "panel",  0,   270,   1,   2,  -1,   0,  -104,  840,  840,  960, 495, 195, kPanelColour},
  {"pan90",  LayoutKind::Panels,  43,  16,  6, 0,   7, "",            "panel",  0,   90,    1,   2,  -1,   0,   104,  840, 1200,  960, 495, 195, kPanelColour},
  {"pan0",   LayoutKind::Panels,  85,  0,   5, 0,   8, "",            "panel",  0,   0,     1,   4,  -1,   104,   0,  360, 1320,  960, 195, 495, kPanelColour},
  {"pan180", LayoutKind::Panels,  125, 208, 5, 16,  8, "",            "panel",  0,   180,   1,   4,  -1,  -104,   0,  720, 1320,  960, 195, 495, kPanelColour},
  {"roof",   LayoutKind::Roof,    1,   0,   5, 0,   7, "st-roof.txt", "roof",   0,   0,     5,   4,  0,    104, 104,  720,  720,  840, 735, 735, kRoofColour},
}};
// clang-format on

// The two buttons that do not follow their family's rectangle.
struct RectException {
  std::string_view name;
  forms::Rect rect;
};
constexpr std::array<RectException, 2> kRectExceptions{{
    {"beamx960y400", {3000, 6480, 1095, 255}},
    {"pan90x400y1152", {6600, 3120, 615, 195}},
}};

// Entry r is row r + 1 of the type-code table used by panelTypeCode and panelElementFile.
constexpr std::array<std::string_view, 8> kPanelPrefixes{
    "st-panels-1or-",  "st-panels-2or-",  "st-panels-3or-",   "st-panels-1yel-",
    "st-panels-2yel-", "st-panels-3yel-", "st-panels-2door-", "st-panels-4door-",
};

// The first three suffixes give the column order for codes 1 to 24; "both" is handled separately.
constexpr std::array<PanelCut, 4> kPanelCuts{{
    {"Full panel", "full"},
    {"snip left side", "left"},
    {"snip right side", "righ"},
    {"snip both sides", "both"},
}};

}  // namespace

std::string_view designKindWord(LayoutKind kind) {
  switch (kind) {
    case LayoutKind::Girder: return "girders";
    case LayoutKind::Panels: return "panels";
    case LayoutKind::Roof: return "roofs";
  }
  // Reached only for a value outside the three enumerators; it gives an empty word.
  return {};
}

std::span<const PlacementFamily> placementFamilies() { return kFamilies; }

// Families are scanned in table order and only those of `window` are kept. Within a family, x is
// the outer loop and y the inner one, so the buttons come out in element-number order.
std::vector<PlacementButton> placementButtons(LayoutKind window) {
  std::vector<PlacementButton> buttons;
  for (const PlacementFamily& f : kFamilies) {
    if (f.window != window) continue;
    for (int ix = 0; ix < f.countX; ++ix) {
      for (int iy = 0; iy < f.countY; ++iy) {
        PlacementButton b;
        b.family = &f;
        b.gridx = f.firstX + kGridStep * ix;
        b.gridy = f.firstY + kGridStep * iy;
        b.name = std::string(f.prefix) + "x" + std::to_string(b.gridx) + "y" +
                 std::to_string(b.gridy);
        // Numbers run down the y values first. For the beam family (first number 49, 7 y values),
        // ix 1 and iy 2 give gridx 192, gridy 400, number 58, name beamx192y400, plan (200, 488)
        // and rectangle left 3120, top 1680.
        b.number = f.firstNumber + ix * f.countY + iy;
        b.planx = b.gridx + f.planDx;
        b.plany = b.gridy + f.planDy;
        // Grid y runs to the right across the window, grid x downward.
        b.rect = {f.firstLeft + f.pitch * iy, f.firstTop + f.pitch * ix, f.width, f.height};
        // A name listed in kRectExceptions replaces the computed rectangle whole; all other fields
        // keep the family pattern.
        for (const RectException& e : kRectExceptions) {
          if (e.name == b.name) b.rect = e.rect;
        }
        buttons.push_back(std::move(b));
      }
    }
  }
  return buttons;
}

std::span<const std::string_view> panelPrefixes() { return kPanelPrefixes; }

std::span<const PanelCut> panelCuts() { return kPanelCuts; }

// The cut text must match exactly, including case.
std::string_view snipSuffix(std::string_view cutText) {
  for (const PanelCut& c : kPanelCuts) {
    if (c.text == cutText) return c.suffix;
  }
  return {};
}

// Codes 1 to 24 come three per prefix row, in the order full, left, righ; "both" gives 30 + row
// instead. For example, st-panels-2door- (row 7) with righ gives 3*6 + 3 = 21, and with both gives
// 37. A known prefix with an unknown suffix still returns 0.
int panelTypeCode(std::string_view prefix, std::string_view suffix) {
  for (std::size_t r = 0; r < kPanelPrefixes.size(); ++r) {
    if (kPanelPrefixes[r] != prefix) continue;
    int row = static_cast<int>(r) + 1;
    if (suffix == "both") return 30 + row;
    for (int c = 1; c <= 3; ++c) {
      if (kPanelCuts[static_cast<std::size_t>(c - 1)].suffix == suffix) return 3 * (row - 1) + c;
    }
    return 0;
  }
  return 0;
}

// The inverse of panelTypeCode. Code 21 gives row (20 / 3) + 1 = 7 and suffix index 20 % 3 = 2,
// which is righ; code 34 gives row 4 with both. Codes 25 to 30 and anything above 38 give an empty
// name.
std::string panelElementFile(int code) {
  int row = 0;
  std::string_view suffix;
  if (code >= 1 && code <= 24) {
    row = (code - 1) / 3 + 1;
    suffix = kPanelCuts[static_cast<std::size_t>((code - 1) % 3)].suffix;
  } else if (code >= 31 && code <= 38) {
    row = code - 30;
    suffix = "both";
  } else {
    return {};
  }
  return std::string(kPanelPrefixes[static_cast<std::size_t>(row - 1)]) + std::string(suffix) +
         ".txt";
}

}  // namespace gp
