// The scene store: point slots, lines, line groups, faces, per-cube values, palette,
// background colour, the modes of the readers and the placement state.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace gp {

constexpr int kPointSlots = 10000;  // slots 0..10000
constexpr int kLineSlots = 20000;   // lines 0..20000
constexpr int kFaceSlots = 10000;   // faces 0..10000
constexpr int kClearedSlots = 7000; // readers clear slots 1..7000
constexpr int kPaletteSize = 256;   // palette entries 0..256

struct SceneStore {
  using Slots = std::vector<double>;
  static Slots points() { return Slots(kPointSlots + 1, 0.0); }

  // Point slots.
  Slots xorig = points(), yorig = points(), zorig = points();
  Slots xw = points(), yw = points(), zw = points();
  Slots xc = points(), yc = points(), zc = points();
  Slots rx = points(), ry = points(), rz = points(), rdist = points(), rcos = points();
  Slots pv = points(), ph = points();
  Slots sx = points(), sy = points();

  // Lines.
  Slots linestart = Slots(kLineSlots + 1, 0.0), lineend = Slots(kLineSlots + 1, 0.0);

  // Line groups 1..10 (index 0 unused); first and last lines 0..255.
  std::array<double, 11> grpn{};
  std::array<double, 11> grpcol{};
  std::array<double, 256> grpfirst{}, grplast{};

  // Faces.
  Slots facea = points(), faceb = points(), facec = points(), faced = points();
  Slots facecol = points(), framing1 = points(), framing2 = points();
  Slots facekind = points(), faceturn = points(), faceside = points();

  // Per cube number.
  Slots cubeturn = points(), cubecol = points();

  // Reader working values.
  double cubept1 = 0, cubept2 = 0, facenum = 0;
  // The turn and colour of the cube-row reader's last row record.
  double rowturn = 0, rowcol = 0;

  // Start groups: the three names from the start configuration, and the prefix and index
  // of the group being loaded.
  std::string startgroup1, startgroup2, startgroup3;
  std::string groupprefix;
  double groupno = 0;

  // Segment counts.
  double nseg1 = 0, nseg2 = 0, nseg3 = 0, nseg4 = 0, nsingle = 0;

  // Palette and background colour.
  std::array<double, kPaletteSize + 1> palr{}, palg{}, palb{};
  double bgr = 0, bgg = 0, bgb = 0;
  std::string palname;

  // Modes.
  double segmode = 0, loadmode = 0, viewmode = 0, startdone = 0;
};

// What the layout windows and the design file reader set before each placement.
struct PlacementState {
  std::string elementfile;
  std::string elementkind;
  double elementclass = 0;
  double tiltangle = 0;
  double orientangle = 0;
  double gridx = 0, gridy = 0;
  double floorbase = 0;
  double paneltype = 0;
  double faceclassa = 0, faceclassb = 0;
};

}  // namespace gp
