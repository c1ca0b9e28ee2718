#include "datagen.h"

#include <cmath>
#include <numbers>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "model.h"
#include "olderfiles.h"

namespace datagen {

// ---------------------------------------------------------------------------------------------
// Palette

namespace {

constexpr int kNamed = static_cast<int>(kNamedFamilies.size());
constexpr int kRampFamilies =
    static_cast<int>(kGreyRamp.size() + kRampHues.size() * kRampLevels.size());
static_assert(4 * kNamed + 3 * kRampFamilies + 2 == kPaletteEntries,
              "families and the last two fill the palette");
// The first entry of the ramp families.
constexpr int kFirstRamp = 1 + 4 * kNamed;

int clampComponent(double v) {
  long r = std::lround(v);
  return static_cast<int>(r < 0 ? 0 : (r > 255 ? 255 : r));
}

Rgb scaled(Rgb c, double f) {
  return {clampComponent(c.r * f), clampComponent(c.g * f), clampComponent(c.b * f)};
}

Rgb atLevel(Rgb hue, double level) {
  if (level <= 1.0) return scaled(hue, level);
  double w = level - 1.0;  // share of white
  return {clampComponent(hue.r + (255 - hue.r) * w), clampComponent(hue.g + (255 - hue.g) * w),
          clampComponent(hue.b + (255 - hue.b) * w)};
}

}  // namespace

std::array<Rgb, kPaletteEntries> palette() {
  std::vector<Rgb> ramp;
  for (int g : kGreyRamp) ramp.push_back({g, g, g});
  for (Rgb hue : kRampHues) {
    for (double level : kRampLevels) ramp.push_back(atLevel(hue, level));
  }
  std::array<Rgb, kPaletteEntries> pal{};
  std::size_t i = 0;
  for (const Family& f : kNamedFamilies) {
    pal[i++] = scaled(f.base, kShadeLight);
    pal[i++] = f.base;
    pal[i++] = scaled(f.base, kShade1);
    pal[i++] = scaled(f.base, kShade2);
  }
  for (Rgb b : ramp) {
    pal[i++] = b;
    pal[i++] = scaled(b, kShade1);
    pal[i++] = scaled(b, kShade2);
  }
  pal[i++] = kPaletteLast2[0];
  pal[i++] = kPaletteLast2[1];
  return pal;
}

int colourOf(std::string_view family) {
  for (std::size_t k = 0; k < kNamedFamilies.size(); ++k) {
    if (kNamedFamilies[k].name == family) return 2 + 4 * static_cast<int>(k);
  }
  throw std::logic_error("no colour family " + std::string(family));
}

int greyColour(int grey) { return kFirstRamp + 3 * grey; }

int rampColour(int hue, int level) {
  return kFirstRamp + 3 * (static_cast<int>(kGreyRamp.size()) +
                           hue * static_cast<int>(kRampLevels.size()) + level);
}

namespace {

// Face colour, its first and its second shade.
int shade1(std::string_view family) { return colourOf(family) + 1; }
int shade2(std::string_view family) { return colourOf(family) + 2; }

std::string paletteBytes() {
  std::string bytes;
  auto put16 = [&bytes](int v) {
    bytes += static_cast<char>(v & 0xff);
    bytes += static_cast<char>((v >> 8) & 0xff);
  };
  for (Rgb c : palette()) {
    put16(0);
    put16(c.b);
    put16(c.g);
    put16(c.r);
  }
  return bytes;
}

// ---------------------------------------------------------------------------------------------
// Elements

// Wire colours of groups 1..7; a group the element leaves empty takes the colour of group 1.
constexpr std::array<int, 7> wires(int g1, int g2, int g3, int g4, int g5) {
  auto or1 = [g1](int g) { return g != 0 ? g : g1; };
  return {g1, or1(g2), or1(g3), or1(g4), or1(g5), g1, g1};
}

const Framing kOutline{1, 1};
const Framing kNone{0, 0};

// A post: 16 by 16 in x and z, 128 long in y. The tilt stands it up (file y becomes the
// height, file z the world's -y), centred on its plan point.
std::string post() {
  Element e;
  const int side = colourOf("post"), across = colourOf("postside"), end = colourOf("postend");
  // The faces seen from the usual eye (low y, high x and the top once stood up) come first,
  // so that they win ties in the painter's order.
  e.box({0, 0, 0}, {kMember, kFloorHeight, kMember}, {side, end, side, end, across, across},
        kOutline, 1, {6, 3, 2, 1, 4, 5});
  e.setWireColours(wires(shade2("post"), 0, 0, 0, 0));
  return e.text("Post: 16 by 16 and 128 long along y; stood upright by its placement");
}

// A beam from the face of one post to the next (y 0..176), under the top of the floor.
std::string beam() {
  Element e;
  const int side = colourOf("beam"), top = colourOf("beamtop"), end = colourOf("beamend");
  e.box({0, 0, kBeamBottom}, {kMember, kBeamLength, kFloorHeight},
        {side, end, side, end, top, top}, kOutline, 1, {6, 3, 4, 2, 1, 5});
  e.setWireColours(wires(shade2("beam"), 0, 0, 0, 0));
  return e.text("Beam: 16 by 16 and 176 long along y between two posts; z 112..128");
}

// A roof plate over one bay, from post centre line to post centre line, with standing seams.
std::string roof() {
  Element e;
  const int c = colourOf("roof"), edge = colourOf("roofedge");
  const int lo = kRoofLow, hi = kRoofHigh, z0 = kRoofBase, z1 = kRoofBase + kRoofThickness;
  e.faceZ(z1, lo, hi, lo, hi, 6, c, {1, kRoofRibs}, 1);
  e.faceY(lo, lo, hi, z0, z1, 4, edge, kOutline, 1);
  e.faceX(hi, lo, hi, z0, z1, 3, edge, kOutline, 1);
  e.faceX(lo, lo, hi, z0, z1, 1, edge, kOutline, 1);
  e.faceY(hi, lo, hi, z0, z1, 2, edge, kOutline, 1);
  e.faceZ(z0, lo, hi, lo, hi, 5, edge, kNone, 1);
  for (int k = 1; k < kRoofRibs; ++k) {
    int x = lo + (hi - lo) * k / kRoofRibs;
    e.line(2, {x, lo, z1}, {x, hi, z1});
  }
  e.setWireColours(wires(shade2("roof"), shade1("roof"), 0, 0, 0));
  return e.text("Roof: a plate over one bay; x and y 8..200 between post centre lines; z 128..138");
}

// Lines that divide the rectangle x0..x1, z0..z1 of the plane y into `columns` bays and `rows`
// rows, as the framing of a face with those counts shows them.
void patternLines(Element& e, int group, int y, int x0, int x1, int z0, int z1, int rows,
                  int columns) {
  for (int k = 1; k < columns; ++k) {
    int x = x0 + (x1 - x0) * k / columns;
    if ((x1 - x0) * k % columns != 0) throw std::logic_error("bay lines off the unit grid");
    e.line(group, {x, y, z0}, {x, y, z1});
  }
  for (int k = 1; k < rows; ++k) {
    int z = z0 + (z1 - z0) * k / rows;
    if ((z1 - z0) * k % rows != 0) throw std::logic_error("row lines off the unit grid");
    e.line(group, {x0, y, z}, {x1, y, z});
  }
}

std::string panel(const PanelVariant& v, const Cut& cut) {
  Element e;
  const int x0 = kPanelLow + (cut.left ? kCutLength : 0);
  const int x1 = kPanelHigh - (cut.right ? kCutLength : 0);
  const int yf = -kPanelThickness, yb = 0;  // front and back
  const int h = kPanelHeight, s = kStile;
  const int frame = colourOf("frame");

  // The front first (lower face slots win ties in the painter's order), the parts of the
  // front side by side so that none lies over another.
  if (v.kind == PanelKind::Infill) {
    const int rowHeight = (h - 2 * s) / kPanelRows;
    const int zs = s + v.solidRows * rowHeight;  // top of the infill
    const int lines = v.solidRows * v.pattern.perRow;
    e.faceY(yf, x0 + s, x1 - s, s, zs, 4, colourOf(v.infill), {lines, v.pattern.columns}, 2);
    patternLines(e, 2, yf, x0 + s, x1 - s, s, zs, lines, v.pattern.columns);
    if (v.solidRows < kPanelRows) {
      const int glazedRows = (kPanelRows - v.solidRows) * kGlazingPattern.perRow;
      e.faceY(yf, x0 + s, x1 - s, zs, h - s, 4, colourOf("glazing"),
              {glazedRows, kGlazingPattern.columns}, 3);
      patternLines(e, 3, yf, x0 + s, x1 - s, zs, h - s, glazedRows, kGlazingPattern.columns);
    }
  } else {
    const DoorLayout& d = v.doors;
    const int width = d.leaves * d.leafWidth;
    const int start = (kPanelLow + kPanelHigh) / 2 - width / 2, end = start + width;
    if (start < x0 + s || end > x1 - s) throw std::logic_error("door leaves outside the frame");
    const int top = s + d.leafHeight;
    for (int k = 0; k < d.leaves; ++k) {
      int lx = start + k * d.leafWidth;
      e.faceY(yf, lx, lx + d.leafWidth, s, top, 4, colourOf(v.infill), {kLeafPanels, 1}, 4);
    }
    const int wall = colourOf("wall");
    e.faceY(yf, x0 + s, start, s, top, 4, wall, kNone, 5);
    e.faceY(yf, end, x1 - s, s, top, 4, wall, kNone, 5);
    e.faceY(yf, x0 + s, x1 - s, top, h - s, 4, wall, kNone, 5);
    // The panel's own lines between the leaves' panels, as their framing shows them.
    for (int k = 0; k < d.leaves; ++k) {
      int lx = start + k * d.leafWidth;
      patternLines(e, 4, yf, lx, lx + d.leafWidth, s, top, kLeafPanels, 1);
    }
  }
  e.faceY(yf, x0 + s, x1 - s, 0, s, 4, frame, kOutline, 1);    // bottom rail or sill
  e.faceY(yf, x0, x0 + s, 0, h, 4, frame, kOutline, 1);          // left stile
  e.faceY(yf, x1 - s, x1, 0, h, 4, frame, kOutline, 1);          // right stile
  e.faceY(yf, x0 + s, x1 - s, h - s, h, 4, frame, kOutline, 1);  // top rail
  // The thickness: top, ends, bottom.
  e.faceZ(h, x0, x1, yf, yb, 6, frame, kNone, 1);
  e.faceX(x0, yf, yb, 0, h, 1, frame, kNone, 1);
  e.faceX(x1, yf, yb, 0, h, 3, frame, kNone, 1);
  e.faceZ(0, x0, x1, yf, yb, 5, frame, kNone, 1);

  const int infillWire = v.kind == PanelKind::Infill ? shade1(v.infill) : shade2(v.infill);
  e.setWireColours(wires(shade2("frame"), infillWire, shade2("glazing"), shade2("leaf"),
                         shade2("wall")));
  std::string title = "Wall panel " + std::string(v.tag) + " cut " + std::string(cut.tag) +
                      ": x " + num(x0) + ".." + num(x1) + " on the -y side of y = 0; z 0.." +
                      num(h);
  return e.text(title);
}

// ---------------------------------------------------------------------------------------------
// Start configuration, start groups and the cube file

std::string viewRecord(const View& v) {
  return record({num(v.eye[0]), num(v.eye[1]), num(v.eye[2]), num(v.focus[0]), num(v.focus[1]),
                 num(v.focus[2]), num(v.mag), num(v.vshift), num(v.hshift)});
}

std::string startFile() {
  std::string s = quoted("Start configuration: views; palette; background; start groups") + "\n";
  s += std::string(kDefaultView.keyword) + "\n" + viewRecord(kDefaultView);
  for (const View& v : kPresetViews) s += std::string(v.keyword) + "\n" + viewRecord(v);
  s += "DEFAULTPAL:\n" + quoted(kPaletteName) + "\n";
  s += "BACKGROUNDCOLOR:\n" + record({num(kBackground.r), num(kBackground.g), num(kBackground.b)});
  s += "DISPLAYSTARTGROUP1:\n" + quoted(kGridGroup) + "\n";
  s += "DISPLAYSTARTGROUP2:\n" + quoted(kMarkerGroup) + "\n";
  s += "DISPLAYSTARTGROUP3:\n" + quoted(kAxesGroup) + "\n";
  return s;
}

// The layout grid: drawn from the first post, then moved into place by its script.
std::string gridGroup() {
  Element e;
  const int o = kGridOvershoot;
  const int xs = kPitch * (kGridColumns - 1), ys = kPitch * (kGridRows - 1);
  for (int i = 0; i < kGridColumns; ++i) e.line(1, {kPitch * i, -o, 0}, {kPitch * i, ys + o, 0});
  for (int j = 0; j < kGridRows; ++j) e.line(2, {-o, kPitch * j, 0}, {xs + o, kPitch * j, 0});
  e.setWireColours(wires(colourOf("grid"), colourOf("grid"), 0, 0, 0));
  const int firstX = -kFootprintX + kMember / 2, firstY = -kFootprintY + kMember / 2;
  std::string script = "TRAN\nTRANSLATE:\n";
  script += record({"1", num(static_cast<double>(e.points().size())), num(firstX), num(firstY), "0"});
  script += record({"9999", "0", "0", "0", "0"});
  script += "TRAN\nSTOP\n";
  e.setScript(script);
  return e.text("Start group: the layout grid of the post lines on the ground");
}

// Bay markers: rows of flat squares along y, in every other bay.
std::string markerGroup() {
  CubeRowFile f;
  int c = colourOf("marker");
  f.setWireColours({c, c, c, c});
  const int half = kMarkerSize / 2;
  for (int i = 0; i < kBayColumns; ++i) {
    const int cx = -kFootprintX + kMember / 2 + kPitch / 2 + kPitch * i;
    const int cy = -kFootprintY + kMember / 2 + kPitch / 2 + kPitch * (i % 2);
    const int count = (kBayRows - i % 2 + 1) / 2;
    f.setRow(i, {{{cx - half, cy - half, 0}, {cx + half, cy + half, kMarkerHeight}},
                 2 * kPitch, count, 0, c});
  }
  f.setScript("TRAN\nSTOP\n");
  return f.text("Start group: bay markers; rows stepped along y");
}

// The axes: dashes along x, a second row of dashes turned onto y by the script, and upright
// letters X and Y past their ends, each stroke a single cube stood up and turned by the script.
std::string axesGroup() {
  CubeRowFile f;
  f.setWireColours({colourOf("xaxis"), colourOf("yaxis"), colourOf("ink"), colourOf("label")});
  const int w = kDashWidth / 2;
  const Box dash{{kDashStep - kDashLength, -w, 0}, {kDashStep, w, kDashWidth}};
  f.setRow(0, {dash, kDashStep, kXDashes, 0, colourOf("xaxis")});
  f.setRow(2, {dash, kDashStep, kYDashes, 0, colourOf("yaxis")});

  // Strokes: a box along x centred on the origin, tilted up by `tilt` degrees in the x-z
  // plane and moved to (u, 0, v) in the letter's own plane.
  struct Stroke {
    int length, tilt, u, v;
  };
  const int L = kLetterSize;
  const int armU = static_cast<int>(std::lround(L / 4.0 * std::cos(std::numbers::pi / 3)));
  const int armV = static_cast<int>(std::lround(L / 4.0 * std::sin(std::numbers::pi / 3)));
  const std::vector<Stroke> letterX{{L, 60, 0, 0}, {L, 120, 0, 0}};
  const std::vector<Stroke> letterY{{L / 2, 90, 0, -L / 4}, {L / 2, 60, armU, armV},
                                    {L / 2, 120, -armU, armV}};
  const int sw = kLetterStroke / 2;
  std::string tilts;
  int slot = 6001;
  auto addLetter = [&](const std::vector<Stroke>& strokes) {
    int first = slot;
    for (const Stroke& s : strokes) {
      f.addSingle({{-s.length / 2, -sw, -sw}, {s.length / 2, sw, sw}}, 0, colourOf("label"));
      tilts += record({num(slot), num(slot + 9), num(-s.tilt), num(s.u), "0", num(s.v)});
      slot += 10;
    }
    return std::pair{first, slot - 1};
  };
  auto [x0, x1] = addLetter(letterX);
  auto [y0, y1] = addLetter(letterY);
  const int xEnd = kDashStep * kXDashes, yEnd = kDashStep * kYDashes;
  const int height = L / 2 + kLetterStroke;
  std::string script = "TRAN\nYROTATETRANSLATE:\n" + tilts + record({"9999", "0", "0", "0", "0", "0"});
  script += "TRAN\nZROTATETRANSLATE:\n";
  script += record({"2001", num(2000 + 10 * kYDashes), "90", "0", "0", "0"});
  script += record({num(x0), num(x1), num(kLetterFacing), num(xEnd + kLetterGap), "0", num(height)});
  script += record({num(y0), num(y1), num(kLetterFacing), "0", num(yEnd + kLetterGap), num(height)});
  script += record({"9999", "0", "0", "0", "0", "0"});
  script += "TRAN\nSTOP\n";
  f.setScript(script);
  return f.text("Start group: the X and Y axes from the origin; rows stepped along x");
}

std::string cubeFile() {
  CubeRowFile f;
  int c = colourOf("storey");
  f.setWireColours({c, c, c, c});
  f.setRow(0, {{{-kFootprintX, -kFootprintY, 0}, {kFootprintX, kFootprintY, kFloorHeight}},
               kFloorHeight, kStoreys, 0, c});
  f.setScript("TRAN\nSTOP\n");
  return f.text("The cube: nine storeys over the footprint; rows stepped along z");
}

}  // namespace

std::string panelFileName(std::string_view variant, std::string_view cut) {
  return "st-panels-" + std::string(variant) + "-" + std::string(cut) + ".txt";
}

std::vector<std::string> elementFileNames() {
  std::vector<std::string> names{"st-post.txt", "st-beam.txt", "st-roof.txt"};
  for (const PanelVariant& v : kPanelVariants) {
    for (const Cut& c : kCuts) names.push_back(panelFileName(v.tag, c.tag));
  }
  return names;
}

std::vector<DataFile> dataSet() {
  std::vector<DataFile> files;
  auto datah = [&files](std::string name, std::string bytes) {
    files.push_back({"datah", std::move(name), std::move(bytes)});
  };
  datah("start.txt", startFile());
  datah(std::string(kGridGroup) + ".txt", gridGroup());
  datah(std::string(kMarkerGroup) + ".txt", markerGroup());
  datah(std::string(kAxesGroup) + ".txt", axesGroup());
  datah(std::string(kCubeFile) + ".txt", cubeFile());
  datah("st-post.txt", post());
  datah("st-beam.txt", beam());
  datah("st-roof.txt", roof());
  for (const PanelVariant& v : kPanelVariants) {
    for (const Cut& c : kCuts) datah(panelFileName(v.tag, c.tag), panel(v, c));
  }
  datah("cmacro.txt", cmacroFile());
  for (ToolElement& f : toolElementFiles()) datah(std::move(f.name), std::move(f.bytes));
  files.push_back({"pals", std::string(kPaletteName) + ".pal", paletteBytes()});
  return files;
}

std::optional<std::string> writeDataSet(const std::filesystem::path& root) {
  for (const DataFile& f : dataSet()) {
    std::error_code ec;
    std::filesystem::create_directories(root / f.folder, ec);
    if (ec) return "cannot create " + (root / f.folder).string() + ": " + ec.message();
    std::ofstream out(root / f.folder / f.name, std::ios::binary | std::ios::trunc);
    out.write(f.bytes.data(), static_cast<std::streamsize>(f.bytes.size()));
    out.close();
    if (!out) return "cannot write " + (root / f.folder / f.name).string();
  }
  return std::nullopt;
}

}  // namespace datagen
