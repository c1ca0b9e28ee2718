// The one parameter table of the shipped data set. Every data file is written from the values
// here: change a size, a colour or a layout in this file and run `datagen data` to write the
// set anew.
//
// Frames used below:
//  - World: the footprint is x -488..488, y -680..680, z up; floors are 128 high; post centres
//    lie at x = -480 + 192i, y = -672 + 192j, bay centres at (-384 + 192i, -576 + 192j).
//  - Element files are written in the frame that the placement transforms expect: a post is
//    tilted upright (file y becomes the height, file z becomes -y), a beam is moved as it is
//    (or turned 270 degrees for the beams along x), a panel is turned by its orientation and
//    stands on the -y side of the plane y = 0, a roof is moved as it is.
#pragma once

#include <array>
#include <string_view>

namespace datagen {

struct Rgb {
  int r, g, b;
};

// ---------------------------------------------------------------------------------------------
// Palette
//
// Colours come in families. A named family (the materials of the elements and start groups)
// takes four entries around its face colour c: c - 1 the same material a shade lighter (faces
// that the face classes lift, such as tops), c + 1 a shade darker (faces of elements turned 90
// or 270 degrees, faces the face classes lower, and the framing lines of the others), c + 2
// darker again (framing lines of those). The ramp families that follow take three entries:
// c, c + 1, c + 2. Families start at entry 1; the last two entries are white and black.

inline constexpr double kShadeLight = 1.22;  // c - 1 = base x kShadeLight
inline constexpr double kShade1 = 0.80;      // c + 1 = base x kShade1
inline constexpr double kShade2 = 0.60;      // c + 2 = base x kShade2
inline constexpr int kPaletteEntries = 236;

struct Family {
  std::string_view name;
  Rgb base;
};

inline constexpr std::array<Family, 21> kNamedFamilies{{
    {"frame", {132, 82, 40}},      // brown stiles and rails of the panels
    {"orange", {244, 142, 46}},    // orange panel infill
    {"yellow", {242, 208, 70}},    // yellow panel infill
    {"glazing", {170, 196, 214}},  // grey glazing of the panels
    {"leaf", {126, 132, 140}},     // door leaves
    {"wall", {224, 212, 184}},     // wall around the doors
    {"post", {140, 28, 26}},       // posts: the sides across file x
    {"postside", {112, 22, 20}},   //   the sides across file z
    {"postend", {186, 58, 50}},    //   the ends (the top once stood up)
    {"beam", {184, 50, 42}},       // beams: the sides across x
    {"beamtop", {222, 92, 80}},    //   top and bottom
    {"beamend", {150, 38, 32}},    //   the ends against the posts
    {"roof", {124, 74, 160}},      // roof plates: the top
    {"roofedge", {92, 52, 120}},   //   the edges and the underside
    {"grid", {96, 112, 132}},      // layout grid on the ground
    {"marker", {214, 150, 0}},     // bay markers
    {"xaxis", {200, 30, 30}},      // X axis
    {"yaxis", {20, 140, 40}},      // Y axis
    {"label", {40, 40, 120}},      // axis letters
    {"storey", {60, 90, 170}},     // the nine-storey cube
    {"ink", {40, 40, 40}},         // dark wires
}};

// The ramp that fills the families after the named ones: these greys, then every hue at every
// level, in that order. A level up to 1 darkens the hue (base x level); a level above 1 mixes
// it with white (level 1.5 is halfway to white).
inline constexpr std::array<int, 8> kGreyRamp{{24, 48, 80, 112, 144, 176, 208, 232}};
inline constexpr std::array<Rgb, 7> kRampHues{{{255, 0, 0},
                                               {255, 128, 0},
                                               {255, 255, 0},
                                               {0, 200, 0},
                                               {0, 200, 200},
                                               {0, 96, 255},
                                               {128, 0, 255}}};
inline constexpr std::array<double, 6> kRampLevels{{0.35, 0.55, 0.75, 1.0, 1.35, 1.65}};
// The last two entries, after the families.
inline constexpr Rgb kPaletteLast2[2] = {{255, 255, 255}, {0, 0, 0}};

inline constexpr std::string_view kPaletteName = "standard";

// ---------------------------------------------------------------------------------------------
// Frame of posts and beams

inline constexpr int kFloorHeight = 128;
inline constexpr int kPitch = 192;   // post grid
inline constexpr int kMember = 16;   // cross-section of posts and beams
inline constexpr int kBeamLength = kPitch - kMember;  // from the face of one post to the next
inline constexpr int kBeamBottom = kFloorHeight - kMember;

// ---------------------------------------------------------------------------------------------
// Wall panels

inline constexpr int kPanelLow = kMember;          // low-x end, at the face of the left post
inline constexpr int kPanelHigh = kPitch;          // high-x end, at the face of the right post
inline constexpr int kPanelHeight = kBeamBottom;   // under the beam
inline constexpr int kPanelThickness = 8;          // on the -y side of y = 0
inline constexpr int kCutLength = kPanelThickness; // a cut end makes room for the panel across
inline constexpr int kStile = 8;                   // width of the frame's stiles and rails
inline constexpr int kPanelRows = 3;               // rows of the panel front
inline constexpr int kPanelBays = 4;               // bays of the panel front

// A pattern drawn on a part of the panel front: `perRow` lines across each row (framing
// parallel to the rows) and `columns` bays along it.
struct Pattern {
  int perRow;
  int columns;
};
inline constexpr Pattern kTilePattern{1, kPanelBays};   // orange: square tiles
inline constexpr Pattern kBoardPattern{4, 1};           // yellow: horizontal boards
inline constexpr Pattern kGlazingPattern{1, kPanelBays}; // glazing: panes between mullions

struct DoorLayout {
  int leaves;
  int leafWidth;   // the leaves stand side by side, centred on the panel
  int leafHeight;  // from the sill
};

enum class PanelKind { Infill, Doors };

struct PanelVariant {
  std::string_view tag;     // the file name part: st-panels-<tag>-<cut>.txt
  PanelKind kind;
  std::string_view infill;  // family of the infill (Infill) or of the leaves (Doors)
  int solidRows;            // Infill: lowest rows filled, the rest glazed
  Pattern pattern;          // Infill: the infill's pattern
  DoorLayout doors;         // Doors
};

inline constexpr std::array<PanelVariant, 8> kPanelVariants{{
    {"1or", PanelKind::Infill, "orange", 1, kTilePattern, {}},
    {"2or", PanelKind::Infill, "orange", 2, kTilePattern, {}},
    {"3or", PanelKind::Infill, "orange", 3, kTilePattern, {}},
    {"1yel", PanelKind::Infill, "yellow", 1, kBoardPattern, {}},
    {"2yel", PanelKind::Infill, "yellow", 2, kBoardPattern, {}},
    {"3yel", PanelKind::Infill, "yellow", 3, kBoardPattern, {}},
    {"2door", PanelKind::Doors, "leaf", 0, {}, {2, 40, 84}},
    {"4door", PanelKind::Doors, "leaf", 0, {}, {4, 30, 84}},
}};

// Door panels stand on a sill as high as the frame's rails; the leaves show this many
// panels each (framing across the leaf).
inline constexpr int kLeafPanels = 2;

struct Cut {
  std::string_view tag;
  bool left;   // the low-x end is cut back by kCutLength
  bool right;  // the high-x end
};
inline constexpr std::array<Cut, 4> kCuts{{
    {"full", false, false},
    {"left", true, false},
    {"righ", false, true},
    {"both", true, true},
}};

// ---------------------------------------------------------------------------------------------
// Roof: one bay, from post centre line to post centre line, on top of the floor.

inline constexpr int kRoofLow = kMember / 2;             // 8
inline constexpr int kRoofHigh = kPitch + kMember / 2;   // 200
inline constexpr int kRoofBase = kFloorHeight;
inline constexpr int kRoofThickness = 10;
inline constexpr int kRoofRibs = 8;                      // standing seams along y

// ---------------------------------------------------------------------------------------------
// Start configuration

struct View {
  std::string_view keyword;
  double eye[3];
  double focus[3];
  double mag;     // as shown
  double vshift;
  double hshift;
};

inline constexpr View kDefaultView{"DEFAULTVIEW:", {1850, -1850, 830}, {0, 0, 280}, 0.056, 170,
                                   -270};

// Read by the program and not used; kept sensible for whoever edits the file or copies a
// view from it.
// "full" views show all nine storeys, "zoom" views the lowest floors; each is framed so that
// the structure fills most of the drawing area.
inline constexpr std::array<View, 12> kPresetViews{{
    {"HighZ(full)", {120, -160, 4200}, {0, 0, 0}, 0.029, 186, -281},
    {"HighZ(zoom)", {60, -80, 2400}, {0, 0, 0}, 0.036, 201, -280},
    {"FarX(full)", {3600, -40, 700}, {0, 0, 576}, 0.042, 206, -284},
    {"FarX(zoom)", {2200, -20, 300}, {0, 0, 200}, 0.049, 217, -283},
    {"FarY(full)", {-40, -3600, 700}, {0, 0, 576}, 0.039, 208, -285},
    {"FarY(zoom)", {-20, -2200, 300}, {0, 0, 200}, 0.061, 230, -286},
    {"Perspective1", {1850, -1850, 1600}, {0, 0, 400}, 0.032, 200, -270},
    {"Perspective2", {-1850, -1850, 830}, {0, 0, 280}, 0.033, 130, -296},
    {"Perspective3", {-1850, 1850, 830}, {0, 0, 280}, 0.033, 130, -268},
    {"Perspective4", {1850, 1850, 830}, {0, 0, 280}, 0.033, 130, -296},
    {"Perspective5", {1270, -1270, 300}, {0, 0, 600}, 0.028, 172, -264},
    {"Perspective6", {690, -1660, 2100}, {0, 0, 850}, 0.032, 296, -242},
}};

inline constexpr Rgb kBackground{236, 238, 242};

// The start groups, in the order they are drawn. The first two characters choose the reader.
inline constexpr std::string_view kGridGroup = "st-grid";
inline constexpr std::string_view kMarkerGroup = "ay-markers";
inline constexpr std::string_view kAxesGroup = "ax-axes";
inline constexpr std::string_view kCubeFile = "az-cube";

// Layout grid: the post lines of one floor, drawn on the ground past the outer posts.
inline constexpr int kGridColumns = 6;   // lines of constant x
inline constexpr int kGridRows = 8;      // lines of constant y
inline constexpr int kGridOvershoot = 64;

// Bay markers: flat squares in the bays whose row and column add up to an even number.
inline constexpr int kBayColumns = 5;    // bays along x
inline constexpr int kBayRows = 7;       // bays along y
inline constexpr int kMarkerSize = 64;
inline constexpr int kMarkerHeight = 4;

// Axes: dashes from the origin along +x and +y, and an upright letter past each end.
inline constexpr int kDashLength = 40;
inline constexpr int kDashStep = 64;
inline constexpr int kDashWidth = 6;
inline constexpr int kXDashes = 10;
inline constexpr int kYDashes = 13;
inline constexpr int kLetterSize = 72;    // stroke length
inline constexpr int kLetterStroke = 6;
inline constexpr int kLetterGap = 72;     // from the last dash to the letter's centre
inline constexpr int kLetterFacing = 45;  // the letters face the default eye (degrees about z)

// The cube file: the footprint, nine storeys high.
inline constexpr int kFootprintX = 488;
inline constexpr int kFootprintY = 680;
inline constexpr int kStoreys = 9;

}  // namespace datagen
