// The element files of the older cube layout and of the curved-element layout, written from
// the parameters at the top of this file.
#include "olderfiles.h"

#include <array>
#include <string>
#include <vector>

#include "datagen.h"
#include "model.h"

namespace datagen {

namespace {

// ---------------------------------------------------------------------------------------------
// Parameters

// The stepped tower: square tiers of equal blocks, centred on the origin, one tier a section
// (the fourth at most 100 blocks), each block as high as a floor.
struct Tier {
  int blocks;  // blocks along x and along y
  int size;    // edge of a block in plan
  int height;
  const char* family;
};
constexpr std::array<Tier, 3> kTowerTiers{{
    {5, 128, 128, "storey"},
    {3, 128, 128, "yaxis"},
    {1, 128, 128, "marker"},
}};
// The spire on top: blocks stacked one on another, each narrower.
constexpr std::array<int, 3> kSpireWidths{{48, 32, 16}};
constexpr int kSpireHeight = 96;
constexpr const char* kSpireFamily = "xaxis";
constexpr int kTierFraming = 2;  // framing lines across the sides of every block

// A curved-element file: the fineness and the records, each two arcs of ten fields.
struct ArcSpec {
  double start, sweep, radA, radB, cx, cy, cz, tw0, twstep, twrad;
};
struct CurveSpec {
  ArcSpec arc1, arc2;
};

// A barrel vault along x, laid across the X axis: semicircular arches (from 90 degrees round
// to -90) in the planes x = -384, -256, ... 384.
constexpr int kVaultBays = 6;
constexpr int kVaultBay = 128;
constexpr int kVaultRise = 360;      // radius A, along z
constexpr int kVaultHalfSpan = 300;  // radius B, along y
constexpr int kVaultFineness = 17;

// A strip bent as an S, laid across the Y axis, 320 wide in y: a convex quarter circle
// falling from z 700 to 400, then a concave one down to 100.
constexpr int kBendRadius = 300;
constexpr int kBendHalfWidth = 160;
constexpr int kBendFineness = 13;

// A ring about the z axis whose inner and outer edges rise and fall in opposite phase, so
// that the strip twists twice round the ring.
constexpr int kRingInner = 300;
constexpr int kRingOuter = 440;
constexpr int kRingHeight = 320;
constexpr int kRingTwist = 70;
constexpr int kRingFineness = 73;  // 5 degrees apart round the full circle
constexpr int kRingTwistStep = 10;

// ---------------------------------------------------------------------------------------------
// The older cube layout

struct Block {
  Box box;
  int colour;
};

std::string blockRecord(int tag, const Block& b) {
  return record({num(tag), num(b.box.lo.x), num(b.box.lo.y), num(b.box.lo.z), num(b.box.hi.x),
                 num(b.box.hi.y), num(b.box.hi.z), "0", num(b.colour)});
}

std::string towerFile() {
  std::array<std::vector<Block>, 4> sections;
  int base = 0;
  for (std::size_t t = 0; t < kTowerTiers.size(); ++t) {
    const Tier& tier = kTowerTiers[t];
    const int half = tier.blocks * tier.size / 2;
    for (int j = 0; j < tier.blocks; ++j) {
      for (int i = 0; i < tier.blocks; ++i) {
        const int x = -half + i * tier.size, y = -half + j * tier.size;
        sections[t].push_back({{{x, y, base}, {x + tier.size, y + tier.size, base + tier.height}},
                               colourOf(tier.family)});
      }
    }
    base += tier.height;
  }
  for (int w : kSpireWidths) {
    sections[3].push_back({{{-w / 2, -w / 2, base}, {w / 2, w / 2, base + kSpireHeight}},
                           colourOf(kSpireFamily)});
    base += kSpireHeight;
  }

  std::string s = quoted("Older cube layout: a stepped tower of three tiers and a spire") + "\n";
  s += "WIRECOLORS:\n";
  s += record({num(colourOf("storey")), num(colourOf("yaxis")), num(colourOf("marker")),
               num(colourOf(kSpireFamily))});
  std::string framing;
  for (std::size_t k = 0; k < sections.size(); ++k) {
    s += "AUTOCUBE" + std::to_string(2 * k) + "00:\n";
    for (std::size_t n = 0; n < sections[k].size(); ++n) {
      s += blockRecord(static_cast<int>(n + 1), sections[k][n]);
      // The four sides of the tiers' blocks (faces 1..4 in the block's first slots).
      if (k < kTowerTiers.size()) {
        const int first = static_cast<int>(2000 * k + 10 * n + 1);
        for (int f = 0; f < 4; ++f) framing += record({num(first + f), num(kTierFraming)});
      }
    }
    s += record({"9999", "0", "0", "0", "0", "0", "0", "0", "0"});
  }
  s += "AUTOFRAMING1:\n" + framing + record({"0", "9999"});
  s += "AUTOFRAMING2:\n" + record({"0", "9999"});
  s += "TRAN\nSTOP\n";
  return s;
}

// ---------------------------------------------------------------------------------------------
// Curved elements

std::string arcItems(const ArcSpec& a) {
  return num(a.start) + ", " + num(a.sweep) + ", " + num(a.radA) + ", " + num(a.radB) + ", " +
         num(a.cx) + ", " + num(a.cy) + ", " + num(a.cz) + ", " + num(a.tw0) + ", " +
         num(a.twstep) + ", " + num(a.twrad);
}

std::string curveFile(const std::string& title, const char* family, int fineness,
                      const std::vector<CurveSpec>& curves) {
  std::string s = datagen::quoted(title) + "\n";
  s += "WIRECOLORS:\n" + record({num(colourOf(family))});
  s += "CURVFINENESS:\n" + record({num(fineness)});
  s += "CURVDATA:\n";
  for (std::size_t i = 0; i < curves.size(); ++i) {
    s += record({num(static_cast<double>(i + 1)), arcItems(curves[i].arc1),
                 arcItems(curves[i].arc2)});
  }
  std::string end = "9999";
  for (int k = 0; k < 20; ++k) end += ", 0";
  s += end + "\n";
  s += "TRAN\nSTOP\n";
  return s;
}

std::string vaultFile() {
  std::vector<CurveSpec> curves;
  for (int i = 0; i < kVaultBays; ++i) {
    const double x0 = -kVaultBays * kVaultBay / 2 + i * kVaultBay;
    const ArcSpec arch{90, 180, kVaultRise, kVaultHalfSpan, x0, 0, 0, 0, 0, 0};
    ArcSpec next = arch;
    next.cx = x0 + kVaultBay;
    curves.push_back({arch, next});
  }
  return curveFile("Curved element across X: a barrel vault of six bays", "roof",
                   kVaultFineness, curves);
}

std::string bendFile() {
  const double r = kBendRadius, w = kBendHalfWidth;
  // Convex: centre (-300, 400), from the top (0 degrees) round to 90. Concave: centre
  // (300, 400), from 270 degrees back to 180.
  const ArcSpec convex{0, -90, r, r, -r, -w, 400, 0, 0, 0};
  const ArcSpec concave{270, 90, r, r, r, -w, 400, 0, 0, 0};
  ArcSpec convex2 = convex, concave2 = concave;
  convex2.cy = concave2.cy = w;
  return curveFile("Curved element across Y: a strip bent as an S", "beam", kBendFineness,
                   {{convex, convex2}, {concave, concave2}});
}

std::string ringFile() {
  const ArcSpec inner{0, 360, kRingInner, kRingInner, 0, 0, kRingHeight, 0, kRingTwistStep,
                      kRingTwist};
  ArcSpec outer = inner;
  outer.radA = outer.radB = kRingOuter;
  outer.tw0 = 180;  // opposite phase: the strip turns about its middle line
  return curveFile("Curved element across Z: a ring twisted twice", "label", kRingFineness,
                   {{inner, outer}});
}

}  // namespace

std::vector<ToolElement> toolElementFiles() {
  return {{"old-tower.txt", ToolReader::OlderCubes, towerFile()},
          {"curv-vault.txt", ToolReader::CurvesAcrossX, vaultFile()},
          {"curv-bend.txt", ToolReader::CurvesAcrossY, bendFile()},
          {"curv-ring.txt", ToolReader::CurvesAcrossZ, ringFile()}};
}

}  // namespace datagen
