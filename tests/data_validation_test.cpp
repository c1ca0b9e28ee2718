// The shipped data set, loaded through the program's own readers: every file reads without a
// report, keeps the rules that the painters rely on, and places where the layout windows
// expect it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "datagen.h"
#include "olderfiles.h"
#include "mainwindow/tarvel.h"
#include "platform/itemstream.h"
#include "program.h"
#include "render/filltools.h"
#include "render/projection.h"
#include "render/render.h"
#include "scene/cuberows.h"
#include "scene/reader.h"
#include "scene/scene.h"
#include "testutil.h"

namespace {

using gp::Program;
using gp::SceneStore;

// ---------------------------------------------------------------------------------------------
// Placing elements as the layout windows do

enum class Family { Post, Beam, VBeam, Roof, Pan270, Pan90, Pan0, Pan180 };

struct Placement {
  Family family;
  int gridx, gridy;
  std::string panelFile{};  // panels only
  int paneltype = 0;      // panels only
};

int orientationOf(Family f) {
  switch (f) {
    case Family::VBeam: case Family::Pan270: return 270;
    case Family::Pan90: return 90;
    case Family::Pan180: return 180;
    default: return 0;
  }
}

// Sets the whole placement state as the family's button does, then loads and places.
void place(Program& p, const Placement& e, int floor, bool solid) {
  gp::PlacementState& s = p.place;
  s.faceclassa = 6;
  s.floorbase = (floor - 1) * 128;
  s.gridx = e.gridx;
  s.gridy = e.gridy;
  s.tiltangle = 0;
  s.orientangle = orientationOf(e.family);
  s.faceclassb = 4;
  switch (e.family) {
    case Family::Post:
      s.elementfile = "st-post.txt", s.elementkind = "girder", s.elementclass = 2;
      s.tiltangle = 90;
      break;
    case Family::Beam:
      s.elementfile = "st-beam.txt", s.elementkind = "girder", s.elementclass = 3;
      break;
    case Family::VBeam:
      s.elementfile = "st-beam.txt", s.elementkind = "girder", s.elementclass = 4;
      s.faceclassb = 1;
      break;
    case Family::Roof:
      s.elementfile = "st-roof.txt", s.elementkind = "roof", s.elementclass = 5;
      break;
    default:
      s.elementfile = e.panelFile, s.elementkind = "panel", s.elementclass = 1;
      s.paneltype = e.paneltype;
      if (s.orientangle == 90 || s.orientangle == 270) s.faceclassb = 2;
      break;
  }
  EXPECT_TRUE(gp::stbas(p.engine()));
  s.tiltangle = 0;
  if (solid) gp::hidpaint(p.engine());
}

struct Box {
  std::array<double, 3> lo{1e18, 1e18, 1e18}, hi{-1e18, -1e18, -1e18};
};

// The box of the points the placement moved (the element's own points, 1..nseg1).
Box placedBox(const SceneStore& s) {
  Box b;
  for (long i = 1; i <= static_cast<long>(s.nseg1); ++i) {
    const double v[3] = {s.xorig[i], s.yorig[i], s.zorig[i]};
    for (int k = 0; k < 3; ++k) {
      b.lo[k] = std::min(b.lo[k], v[k]);
      b.hi[k] = std::max(b.hi[k], v[k]);
    }
  }
  return b;
}

Box placedBox(Program& p, const Placement& e, int floor = 1) {
  place(p, e, floor, false);
  return placedBox(p.scene);
}

constexpr double kTol = 0.01;  // the program's pi leaves quarter turns a hair off

double overlapVolume(const Box& a, const Box& b) {
  double v = 1;
  for (int k = 0; k < 3; ++k) v *= std::max(0.0, std::min(a.hi[k], b.hi[k]) - std::max(a.lo[k], b.lo[k]));
  return v;
}

// The two boxes share part of a face: they meet along one axis and overlap along the others.
bool touch(const Box& a, const Box& b) {
  int meeting = 0, overlapping = 0;
  for (int k = 0; k < 3; ++k) {
    double gap = std::max(a.lo[k], b.lo[k]) - std::min(a.hi[k], b.hi[k]);
    if (std::abs(gap) < kTol) ++meeting;
    else if (gap < 0) ++overlapping;
  }
  return meeting == 1 && overlapping == 2;
}

std::string panelFile(const char* variant, const char* cut) {
  return datagen::panelFileName(variant, cut);
}

// The panel type code of a variant and a cut, as the panels window computes it.
int panelCode(const std::string& file) {
  static const char* const kVariants[] = {"1or", "2or", "3or", "1yel", "2yel", "3yel", "2door", "4door"};
  static const char* const kCuts[] = {"full", "left", "righ"};
  for (int r = 0; r < 8; ++r) {
    if (file == panelFile(kVariants[r], "both")) return 30 + r + 1;
    for (int c = 0; c < 3; ++c) {
      if (file == panelFile(kVariants[r], kCuts[c])) return 3 * r + c + 1;
    }
  }
  return 0;
}

// A placement that shows the element of `file` whole on floor 1: the post, the beam and the
// roof from their own buttons, a panel from a button facing the eye with its type code.
Placement placementOf(const std::string& file) {
  if (file == "st-post.txt") return {Family::Post, 192, 400, "", 0};
  if (file == "st-beam.txt") return {Family::Beam, 192, 400, "", 0};
  if (file == "st-roof.txt") return {Family::Roof, 192, 384, "", 0};
  return {Family::Pan0, 192, 384, file, panelCode(file)};
}

bool emptyFace(const SceneStore& s, std::size_t f) {
  return s.facea[f] == 0 && s.faceb[f] == 0 && s.facec[f] == 0 && s.faced[f] == 0;
}

// ---------------------------------------------------------------------------------------------
// Rules on what a load leaves in the store

struct Rgb {
  int r, g, b;
};

Rgb entryRgb(const SceneStore& s, double index) {
  auto i = static_cast<std::size_t>(index);
  return {static_cast<int>(s.palr[i]), static_cast<int>(s.palg[i]), static_cast<int>(s.palb[i])};
}

double distance(Rgb a, Rgb b) {
  return std::sqrt(double((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                          (a.b - b.b) * (a.b - b.b)));
}

struct V3 {
  double x, y, z;
};
V3 at(const SceneStore& s, double slot) {
  auto i = static_cast<std::size_t>(slot);
  return {s.xorig[i], s.yorig[i], s.zorig[i]};
}
V3 minus(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double length(V3 a) { return std::sqrt(dot(a, a)); }

// Two sides run the same way: parallel and pointing alike.
bool sameWay(V3 u, V3 v) {
  double lu = length(u), lv = length(v);
  return lu > 0 && lv > 0 && dot(u, v) > (1 - 1e-9) * lu * lv;
}

// Checks the rules of DESIGN section 6 on the faces and lines of the store (slots `first` ..
// `first + span - 1` of faces). `what` names the file in messages.
void expectFaceRules(const SceneStore& s, const std::string& what, long first, long span,
                     int lineGroupsFrom, int lineGroupsTo) {
  std::set<long> ends;
  for (int g = lineGroupsFrom; g <= lineGroupsTo; ++g) {
    if (s.grpn[g] == 0) continue;
    for (long n = static_cast<long>(s.grpfirst[g]); n <= static_cast<long>(s.grplast[g]); ++n) {
      ends.insert(static_cast<long>(s.linestart[n]));
      ends.insert(static_cast<long>(s.lineend[n]));
    }
  }
  const Rgb background{static_cast<int>(s.bgr), static_cast<int>(s.bgg), static_cast<int>(s.bgb)};
  for (long f = first; f < first + span; ++f) {
    const double corners[4] = {s.facea[f], s.faceb[f], s.facec[f], s.faced[f]};
    if (corners[0] == 0 && corners[1] == 0 && corners[2] == 0 && corners[3] == 0) continue;
    SCOPED_TRACE(what + " face " + std::to_string(f));
    for (double c : corners) {
      EXPECT_TRUE(ends.count(static_cast<long>(c))) << "corner " << c << " ends no drawn line";
    }
    const V3 a = at(s, corners[0]), b = at(s, corners[1]), c = at(s, corners[2]),
             d = at(s, corners[3]);
    EXPECT_TRUE(sameWay(minus(b, a), minus(d, c))) << "a-b and c-d run apart";
    EXPECT_TRUE(sameWay(minus(c, a), minus(d, b))) << "a-c and b-d run apart";
    // Colour c, its light shade and its two dark shades lie in the palette file's entries and
    // can be told apart.
    const double col = s.facecol[f];
    ASSERT_GE(col - 1, 1);
    ASSERT_LE(col + 2, 236);
    EXPECT_GT(distance(entryRgb(s, col - 1), entryRgb(s, col)), 10);
    EXPECT_GT(distance(entryRgb(s, col), entryRgb(s, col + 1)), 10);
    EXPECT_GT(distance(entryRgb(s, col + 1), entryRgb(s, col + 2)), 10);
    // Framing: whole counts, and lines no closer than 4 units on the face.
    const double counts[2] = {s.framing1[f], s.framing2[f]};
    const double across[2] = {length(minus(c, a)), length(minus(b, a))};
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(counts[k], std::floor(counts[k]));
      EXPECT_GE(counts[k], 0);
      if (counts[k] > 0) {
        EXPECT_GE(across[k] / counts[k], 4) << "framing set " << k + 1;
      }
    }
  }
  for (int g = 1; g <= 10; ++g) {
    if (s.grpn[g] == 0) continue;
    SCOPED_TRACE(what + " line group " + std::to_string(g));
    ASSERT_GE(s.grpcol[g], 1);
    ASSERT_LE(s.grpcol[g], 236);
    EXPECT_GT(distance(entryRgb(s, s.grpcol[g]), background), 80)
        << "wire colour too close to the background";
  }
}

class ShippedData : public ::testing::Test {
 protected:
  void SetUp() override { dir_.copyShippedData(); }
  std::unique_ptr<Program> started() {
    auto p = gptest::makeProgram(dir_);
    gp::loadstart(p->engine());
    return p;
  }
  gptest::WorkDir dir_;
};

void expectNoReport(const Program& p, const std::string& what) {
  EXPECT_TRUE(p.report.messages().empty())
      << what << ": " << (p.report.messages().empty() ? "" : p.report.messages().front());
}

// ---------------------------------------------------------------------------------------------

TEST_F(ShippedData, StartsInTheDefaultViewWithItsPaletteBackgroundAndThreeStartGroups) {
  auto p = started();
  expectNoReport(*p, "start-up");
  const gp::ViewState& v = p->view;
  EXPECT_EQ(v.perpabsx, 1850);
  EXPECT_EQ(v.perpabsy, -1850);
  EXPECT_EQ(v.perpabsz, 830);
  EXPECT_EQ(v.focusz, 280);
  EXPECT_NEAR(v.magshown, 0.056, 1e-12);
  EXPECT_EQ(v.vshift, 170);
  EXPECT_EQ(v.hshift, -270);
  const SceneStore& s = p->scene;
  EXPECT_EQ(s.palname, "standard");
  EXPECT_EQ(std::filesystem::file_size(dir_.path("pals/standard.pal")), 236u * 8u);

  // Each start group has a reader by its prefix; at least one is a cube-row file.
  int cubeRows = 0;
  for (const std::string& g : {s.startgroup1, s.startgroup2, s.startgroup3}) {
    std::string prefix = g.substr(0, 2);
    EXPECT_TRUE(prefix == "st" || prefix == "ax" || prefix == "ay" || prefix == "az") << g;
    cubeRows += prefix != "st";
  }
  EXPECT_GE(cubeRows, 1);

  // The grid, the markers and both axes all show in the picture, each in its wire colour,
  // on the background.
  const gp::Framebuffer& image = p->tarvel().viewport.image;
  const std::vector<gp::Colour> colours = gptest::colours(image);
  auto shown = [&](int index) {
    Rgb c = entryRgb(s, index);
    return std::count(colours.begin(), colours.end(), gp::rgb(c.r, c.g, c.b));
  };
  for (const char* family : {"grid", "marker", "xaxis", "yaxis", "label"}) {
    EXPECT_GT(shown(datagen::colourOf(family)), 100) << family;
  }
  EXPECT_EQ(image.pixel(448, 100), gp::rgb(static_cast<int>(s.bgr), static_cast<int>(s.bgg),
                                           static_cast<int>(s.bgb)));
}

TEST_F(ShippedData, StartGroupsAndTheCubeReadThroughTheirReadersAndKeepTheRules) {
  struct Case {
    const char* file;
    int reader;  // 0 element layout, 1..3 cube rows along x, y, z
  };
  const std::vector<Case> cases{{"st-grid.txt", 0}, {"ay-markers.txt", 2}, {"ax-axes.txt", 1},
                                {"az-cube.txt", 3}};
  auto p = started();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    gp::ItemReader in(dir_.path(std::string("datah/") + c.file));
    bool read = false;
    if (c.reader == 0) {
      p->scene.loadmode = 1;
      read = gp::readElement(p->engine(), in);
    } else {
      const gp::CubeAxis axis = c.reader == 1 ? gp::CubeAxis::X
                                : c.reader == 2 ? gp::CubeAxis::Y : gp::CubeAxis::Z;
      p->scene.loadmode = gp::cubeRowLoadmode(axis);
      read = gp::readCubeRows(p->engine(), in, axis);
    }
    p->scene.loadmode = 0;
    ASSERT_TRUE(read);
    EXPECT_TRUE(gp::tranrun(p->engine(), in)) << "the script must run to STOP";
    expectNoReport(*p, c.file);
    gp::linegroups(p->engine());
    expectFaceRules(p->scene, c.file, 1, gp::kClearedSlots, c.reader == 0 ? 1 : 6,
                    c.reader == 0 ? 5 : 9);
  }

  // The cube file stands nine storeys high over the footprint.
  gp::displaycubebtn_Click(*p);
  expectNoReport(*p, "Display cube");
  const SceneStore& s = p->scene;
  EXPECT_EQ(s.grpn[6], 12 * 9);
  Box b;
  for (long i = 1; i <= 90; ++i) {
    if (i % 10 == 9 || i % 10 == 0) continue;  // the two points at the origin of each cube
    const double v[3] = {s.xorig[i], s.yorig[i], s.zorig[i]};
    for (int k = 0; k < 3; ++k) b.lo[k] = std::min(b.lo[k], v[k]), b.hi[k] = std::max(b.hi[k], v[k]);
  }
  EXPECT_EQ(b.lo, (std::array<double, 3>{-488, -680, 0}));
  EXPECT_EQ(b.hi, (std::array<double, 3>{488, 680, 9 * 128}));
}

TEST_F(ShippedData, ToolElementFilesLoadThroughTheirReadersInsideTheDefaultView) {
  const std::vector<datagen::ToolElement> files = datagen::toolElementFiles();
  ASSERT_EQ(files.size(), 4u);
  for (const datagen::ToolElement& f : files) {
    SCOPED_TRACE(f.name);
    auto p = started();
    p->place.elementfile = f.name;
    bool loaded = false;
    switch (f.reader) {
      case datagen::ToolReader::OlderCubes: loaded = gp::cubebas4(p->engine()); break;
      case datagen::ToolReader::CurvesAcrossX: loaded = gp::curvxbas(p->engine()); break;
      case datagen::ToolReader::CurvesAcrossY: loaded = gp::curvybas(p->engine()); break;
      case datagen::ToolReader::CurvesAcrossZ: loaded = gp::curvzbas(p->engine()); break;
    }
    ASSERT_TRUE(loaded);
    expectNoReport(*p, f.name);
    const SceneStore& s = p->scene;
    // The point slots that hold points, the two points at the origin of each cube left out.
    std::vector<long> drawn;
    if (f.reader == datagen::ToolReader::OlderCubes) {
      const double counts[4] = {s.nseg1, s.nseg2, s.nseg3, s.nseg4};
      for (int k = 0; k < 4; ++k) {
        EXPECT_GT(counts[k], 0) << "section " << k;
        for (long i = 2000L * k + 1; i <= 2000L * k + static_cast<long>(counts[k]); ++i) {
          if (i % 10 != 9 && i % 10 != 0) drawn.push_back(i);
        }
      }
      // No cube of the fourth section in the slots of the solid painter's framing points.
      EXPECT_LE(s.nseg4, 1000);
      expectFaceRules(s, f.name, 1, gp::kClearedSlots, 6, 9);
    } else {
      EXPECT_GT(s.nsingle, 0);
      EXPECT_EQ(s.grpn[10], p->curves.cvcount * (3 * p->curves.cvfine - 2));
      for (long i = 1; i <= static_cast<long>(s.nsingle); ++i) drawn.push_back(i);
      expectFaceRules(s, f.name, 1, 0, 10, 10);  // the wire colour
    }
    // Drawn at a size that shows it: wider and taller than a sixth of the drawing area.
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (long i : drawn) {
      left = std::min(left, s.sx[i]), right = std::max(right, s.sx[i]);
      top = std::min(top, s.sy[i]), bottom = std::max(bottom, s.sy[i]);
    }
    EXPECT_GT(right - left, 897 / 6);
    EXPECT_GT(bottom - top, 581 / 6);
    for (long i : drawn) {
      EXPECT_GE(s.sx[i], 0) << "point " << i;
      EXPECT_LT(s.sx[i], 897) << "point " << i;
      EXPECT_GE(s.sy[i], 0) << "point " << i;
      EXPECT_LT(s.sy[i], 581) << "point " << i;
    }
  }
}

TEST_F(ShippedData, ElementFilesKeepTheRulesOfPlacedElements) {
  const std::vector<std::string> files = datagen::elementFileNames();
  ASSERT_EQ(files.size(), 35u);
  auto p = started();
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    place(*p, placementOf(file), 1, true);
    expectNoReport(*p, file);
    const SceneStore& s = p->scene;
    EXPECT_GE(s.nseg1, 4);
    EXPECT_LE(s.nseg1, 100) << "points beyond slot 100 are not placed";
    EXPECT_EQ(s.nseg3 + s.nseg4 + s.grpn[6] + s.grpn[7], 0) << "no cubes";
    int faces = 0;
    for (long f = 1; f <= gp::kClearedSlots; ++f) {
      if (emptyFace(s, f)) continue;
      ++faces;
      EXPECT_LE(f, 100) << "faces beyond slot 100 are not painted";
    }
    EXPECT_GE(faces, 6);
    expectFaceRules(s, file, 1, 100, 1, 5);
  }
}

TEST_F(ShippedData, ColourMacroSectionsReadWithoutReportAndPaintTheirElementsFaces) {
  // The file's sections by its layout: a title, then a name and its records up to the end
  // record, again and again. Every element file has one.
  std::set<std::string> sections;
  {
    gp::ItemReader in(dir_.path("datah/cmacro.txt"));
    in.readText();
    while (!in.atEnd()) {
      const std::string name = in.readText();
      EXPECT_TRUE(sections.insert(name).second) << name << " has two sections";
      while (in.readNumbers(5)[0] != 9999) {
      }
    }
  }
  const std::vector<std::string> files = datagen::elementFileNames();
  EXPECT_EQ(sections, std::set<std::string>(files.begin(), files.end()));

  auto p = started();
  for (const std::string& file : sections) {
    SCOPED_TRACE(file);
    place(*p, placementOf(file), 1, true);
    const auto ranges = gp::readcmacro(p->engine());
    expectNoReport(*p, file);
    ASSERT_TRUE(ranges.has_value());
    EXPECT_GE(*ranges, 1);
    // Every range paints placed faces of the element, in colours of the palette file.
    const SceneStore& s = p->scene;
    const gp::ToolValues& t = p->tool;
    for (int r = 1; r <= *ranges; ++r) {
      SCOPED_TRACE("range " + std::to_string(r));
      ASSERT_NE(t.cmstep[r], 0);
      EXPECT_EQ(t.cmstep[r], std::floor(t.cmstep[r]));
      gp::RunningColour colour(t.cmcol[r], t.cmincr[r]);
      int faces = 0;
      for (double f = t.cmfirst[r]; t.cmstep[r] > 0 ? f <= t.cmlast[r] : f >= t.cmlast[r];
           f += t.cmstep[r]) {
        ASSERT_GE(f, 1);
        ASSERT_LE(f, 100);
        const auto k = static_cast<std::size_t>(f);
        EXPECT_FALSE(emptyFace(s, k)) << "face " << f << " is empty";
        const double c = colour.next();
        EXPECT_GE(c, 1) << "face " << f;
        EXPECT_LE(c, 236) << "face " << f;
        ++faces;
      }
      EXPECT_GE(faces, 1);
    }
    gp::runcmacro(p->engine());
    expectNoReport(*p, file);
  }
}

TEST_F(ShippedData, PlacesEveryElementAtTheEdgesOfThePlanOnFloorsOneNineAndTenWithoutReport) {
  // The first and the last button of every family, and every panel file in one of the four
  // orientations.
  std::vector<Placement> placements{
      {Family::Post, 0, 16, "", 0},      {Family::Post, 960, 1360, "", 0},
      {Family::Beam, 0, 16, "", 0},      {Family::Beam, 960, 1168, "", 0},
      {Family::VBeam, 16, 16, "", 0},    {Family::VBeam, 784, 1360, "", 0},
      {Family::Roof, 0, 0, "", 0},       {Family::Roof, 768, 1152, "", 0},
  };
  const Placement corners[4] = {{Family::Pan270, 0, 208, "", 0},
                                {Family::Pan90, 976, 1152, "", 0},
                                {Family::Pan0, 768, 0, "", 0},
                                {Family::Pan180, 208, 1360, "", 0}};
  int k = 0;
  for (const std::string& file : datagen::elementFileNames()) {
    if (file.rfind("st-panels-", 0) != 0) continue;
    Placement e = corners[k++ % 4];
    e.panelFile = file;
    e.paneltype = panelCode(file);
    placements.push_back(e);
  }
  auto p = started();
  for (int floor : {1, 9, 10}) {
    for (bool solid : {false, true}) {
      for (const Placement& e : placements) {
        SCOPED_TRACE(p->place.elementfile + " on floor " + std::to_string(floor));
        place(*p, e, floor, solid);
        expectNoReport(*p, e.panelFile);
        // Within the footprint (panels on its outer faces stand out by their thickness) and
        // within the floor (the roof on top of it).
        Box b = placedBox(p->scene);
        const double base = (floor - 1) * 128;
        EXPECT_GE(b.lo[0], -488 - 8 - kTol);
        EXPECT_LE(b.hi[0], 488 + 8 + kTol);
        EXPECT_GE(b.lo[1], -680 - 8 - kTol);
        EXPECT_LE(b.hi[1], 680 + 8 + kTol);
        EXPECT_GE(b.lo[2], base - kTol);
        EXPECT_LE(b.hi[2], base + 128 + 16);
      }
    }
  }
}

TEST_F(ShippedData, PostsBeamsPanelsAndRoofsMeetWithoutGapsOrOverlaps) {
  auto p = started();
  const int X = 384, Y = 592;  // a post of the girder window, inside the plan
  const Box post = placedBox(*p, {Family::Post, X, Y});
  const Box postY = placedBox(*p, {Family::Post, X, Y + 192});
  const Box postX = placedBox(*p, {Family::Post, X + 192, Y});
  const Box postXY = placedBox(*p, {Family::Post, X + 192, Y + 192});

  // The post stands on its plan point (X + 8, Y - 8), 16 square and one floor high.
  for (int k = 0; k < 2; ++k) EXPECT_NEAR(post.hi[k] - post.lo[k], 16, kTol);
  EXPECT_NEAR((post.lo[0] + post.hi[0]) / 2, X + 8 - 488, kTol);
  EXPECT_NEAR((post.lo[1] + post.hi[1]) / 2, Y - 8 - 680, kTol);
  EXPECT_NEAR(post.lo[2], 0, kTol);
  EXPECT_NEAR(post.hi[2], 128, kTol);

  // A beam runs from the face of one post to the next, flush with the posts' sides and tops.
  const Box beam = placedBox(*p, {Family::Beam, X, Y});
  EXPECT_TRUE(touch(beam, post));
  EXPECT_TRUE(touch(beam, postY));
  EXPECT_NEAR(beam.lo[1], post.hi[1], kTol);
  EXPECT_NEAR(beam.hi[1], postY.lo[1], kTol);
  EXPECT_NEAR(beam.lo[0], post.lo[0], kTol);
  EXPECT_NEAR(beam.hi[0], post.hi[0], kTol);
  EXPECT_NEAR(beam.hi[2], post.hi[2], kTol);
  const Box vbeam = placedBox(*p, {Family::VBeam, X + 16, Y});
  EXPECT_NEAR(vbeam.lo[0], post.hi[0], kTol);
  EXPECT_NEAR(vbeam.hi[0], postX.lo[0], kTol);
  EXPECT_NEAR(vbeam.lo[1], post.lo[1], kTol);
  EXPECT_NEAR(vbeam.hi[1], post.hi[1], kTol);
  EXPECT_NEAR(vbeam.lo[2], beam.lo[2], kTol);
  EXPECT_NEAR(vbeam.hi[2], beam.hi[2], kTol);

  // A roof covers its bay from post centre line to post centre line, on top of the floor, and
  // meets the roofs of the neighbouring bays edge to edge.
  const Box roof = placedBox(*p, {Family::Roof, X, Y - 16});
  EXPECT_NEAR(roof.lo[0], (post.lo[0] + post.hi[0]) / 2, kTol);
  EXPECT_NEAR(roof.hi[0], (postX.lo[0] + postX.hi[0]) / 2, kTol);
  EXPECT_NEAR(roof.lo[1], (post.lo[1] + post.hi[1]) / 2, kTol);
  EXPECT_NEAR(roof.hi[1], (postY.lo[1] + postY.hi[1]) / 2, kTol);
  EXPECT_NEAR(roof.lo[2], post.hi[2], kTol);
  const Box roofY = placedBox(*p, {Family::Roof, X, Y - 16 + 192});
  const Box roofX = placedBox(*p, {Family::Roof, X + 192, Y - 16});
  EXPECT_TRUE(touch(roof, roofY));
  EXPECT_TRUE(touch(roof, roofX));

  // Panels of the bay between the four posts: each stands against the posts' faces of its
  // side, from post face to post face, from the floor up to the underside of the beams.
  const std::string full = panelFile("1or", "full");
  struct Wall {
    Family family;
    int gx, gy;
    const Box* from;  // the two posts it spans
    const Box* to;
    int along;        // the axis it spans
    int across;       // the axis it stands against
    bool lowSide;     // it stands on the low side of the posts' line
  };
  const std::vector<Wall> walls{
      {Family::Pan90, X + 16, Y - 16, &post, &postY, 1, 0, false},
      {Family::Pan270, X + 192, Y + 192, &postX, &postXY, 1, 0, true},
      {Family::Pan180, X + 208, Y, &post, &postX, 0, 1, false},
      {Family::Pan0, X, Y + 192 - 16, &postY, &postXY, 0, 1, true},
  };
  for (const Wall& w : walls) {
    SCOPED_TRACE("panel at " + std::to_string(orientationOf(w.family)));
    const Box b = placedBox(*p, {w.family, w.gx, w.gy, full, 1});
    EXPECT_NEAR(b.lo[w.along], w.from->hi[w.along], kTol);
    EXPECT_NEAR(b.hi[w.along], w.to->lo[w.along], kTol);
    if (w.lowSide) {
      EXPECT_NEAR(b.hi[w.across], w.from->lo[w.across], kTol);
    } else {
      EXPECT_NEAR(b.lo[w.across], w.from->hi[w.across], kTol);
    }
    EXPECT_NEAR(b.lo[2], 0, kTol);
    EXPECT_NEAR(b.hi[2], beam.lo[2], kTol);
    EXPECT_LT(overlapVolume(b, *w.from), 1);
    EXPECT_LT(overlapVolume(b, *w.to), 1);
    EXPECT_LT(overlapVolume(b, beam), 1);
  }
}

TEST_F(ShippedData, CutPanelsMeetFullPanelsAtInsideCorners) {
  // The four walls inside one bay (posts at grid x 384 and 576, grid y 592 and 784), and at
  // each corner which end of a wall lies in the corner: "left" is the low-x end of the file,
  // so for a wall turned by its orientation the ends swap as the file's x axis turns.
  const int X = 384, Y = 592;
  struct Wall {
    Family family;
    int gx, gy;
  };
  const Wall lowX{Family::Pan90, X + 16, Y - 16}, highX{Family::Pan270, X + 192, Y + 192},
      lowY{Family::Pan180, X + 208, Y}, highY{Family::Pan0, X, Y + 192 - 16};
  struct Corner {
    const char* name;
    Wall cut, full;
    const char* end;  // the end of `cut` that lies in the corner
  };
  const std::vector<Corner> corners{
      {"low x, low y: the wall along x", lowY, lowX, "righ"},
      {"low x, low y: the wall along y", lowX, lowY, "left"},
      {"low x, high y: the wall along x", highY, lowX, "left"},
      {"low x, high y: the wall along y", lowX, highY, "righ"},
      {"high x, low y: the wall along x", lowY, highX, "left"},
      {"high x, low y: the wall along y", highX, lowY, "righ"},
      {"high x, high y: the wall along x", highY, highX, "righ"},
      {"high x, high y: the wall along y", highX, highY, "left"},
  };
  auto p = started();
  auto box = [&](const Wall& w, const char* cut) {
    return placedBox(*p, {w.family, w.gx, w.gy, panelFile("2yel", cut), panelCode(panelFile("2yel", cut))});
  };
  for (const Corner& c : corners) {
    SCOPED_TRACE(c.name);
    const Box full = box(c.full, "full");
    // Two full walls overlap in the corner by the wall thickness squared.
    EXPECT_GT(overlapVolume(box(c.cut, "full"), full), 8 * 8 * 100);
    // Cut at the corner's end, or at both ends, they meet without overlap.
    for (const char* cut : {c.end, "both"}) {
      const Box b = box(c.cut, cut);
      EXPECT_LT(overlapVolume(b, full), 1) << cut;
      EXPECT_TRUE(touch(b, full)) << cut;
    }
    // Cut at the other end they still overlap.
    const char* other = std::string(c.end) == "left" ? "righ" : "left";
    EXPECT_GT(overlapVolume(box(c.cut, other), full), 8 * 8 * 100) << other;
  }
}

TEST_F(ShippedData, PresetViewsOfTheStartFileFrameTheStructure) {
  // "full" views and the perspectives show all nine storeys of the cube file, "zoom" views
  // at least the ground storey, each inside the drawing area.
  const char* const keywords[] = {"HighZ(full)",  "HighZ(zoom)",  "FarX(full)",   "FarX(zoom)",
                                  "FarY(full)",   "FarY(zoom)",   "Perspective1", "Perspective2",
                                  "Perspective3", "Perspective4", "Perspective5", "Perspective6"};
  gp::ItemReader in(dir_.path("datah/start.txt"));
  std::string last;
  for (const char* keyword : keywords) {
    SCOPED_TRACE(keyword);
    gp::findkeyword(in, last, keyword);
    std::array<double, 9> view{};
    for (double& x : view) x = in.readNumber();
    const double dx = view[0] - view[3], dy = view[1] - view[4];
    EXPECT_GT(std::hypot(dx, dy), 1) << "an eye straight above the focal point has no up";

    // The cube shown, then the view applied as SET applies one.
    auto p = started();
    gp::displaycubebtn_Click(*p);
    gp::ViewState& v = p->view;
    v.relflag = 0;
    gp::restorescene(p->engine());
    v.perpx = view[0], v.perpy = view[1], v.perpz = view[2];
    v.focusx = view[3], v.focusy = view[4], v.focusz = view[5];
    v.mag = view[6], v.vshift = view[7], v.hshift = view[8];
    v.perpxsave = v.perpx, v.perpysave = v.perpy, v.perpzsave = v.perpz;
    gp::clearviewport(p->engine(), 1);
    gp::wirepaint(p->engine());
    expectNoReport(*p, keyword);
    const bool zoom = std::string(keyword).find("zoom") != std::string::npos;
    const long storeys = zoom ? 1 : 9;
    const SceneStore& s = p->scene;
    for (long i = 1; i <= 10 * storeys; ++i) {
      if (i % 10 == 9 || i % 10 == 0) continue;  // the two points at the origin of each cube
      EXPECT_GE(s.sx[i], 0) << "corner " << i;
      EXPECT_LT(s.sx[i], 897) << "corner " << i;
      EXPECT_GE(s.sy[i], 0) << "corner " << i;
      EXPECT_LT(s.sy[i], 581) << "corner " << i;
    }
  }
}

}  // namespace
