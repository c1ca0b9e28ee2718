// The placement handler: the state it hands to the element reader, the modes, the design
// record and its failures.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "layout/families.h"
#include "layout/layoutgirder.h"
#include "layout/layoutpanels.h"
#include "layout/layoutroof.h"
#include "layout/placement.h"
#include "mainwindow/tarvel.h"
#include "testutil.h"

namespace {

// An element of two points joined by one line: (1, 0, 0) shows a turn in plan, (0, 10, 0)
// shows a tilt about x.
const char* kTinyElement = R"("WIRECOLORS:",10,10,10,10,10,10,10
"STANDARD:"
1,1,0,0
2,0,10,0
9999,0,0,0
"LINEG1:"
1,2
9999,9999
"LINEG2:"
9999,9999
"LINEG3:"
9999,9999
"LINEG4:"
9999,9999
"LINEG5:"
9999,9999
"AUTOCUBE400:"
9999,0,0,0,0,0,0,0,0
"AUTOCUBE600:"
9999,0,0,0,0,0,0,0,0
"AUTOPLANE:"
9999,0,0,0,0,0,0
"AUTOFRAMING1:"
0,9999
"AUTOFRAMING2:"
0,9999
)";

class Placement : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.copyShippedData();
    p = gptest::makeProgram(dir);
    p->start();
    ASSERT_TRUE(p->report.messages().empty()) << p->report.messages().front();
  }

  // Replaces every placed element file by the two-point element.
  void useTinyElements() {
    for (const char* f : {"st-post.txt", "st-beam.txt", "st-roof.txt"}) {
      dir.write(std::string("datah/") + f, kTinyElement);
    }
    for (auto prefix : gp::panelPrefixes()) {
      for (const gp::PanelCut& c : gp::panelCuts()) {
        dir.write("datah/" + std::string(prefix) + std::string(c.suffix) + ".txt", kTinyElement);
      }
    }
  }

  gp::forms::Button& button(gp::forms::Window& w, const std::string& name) {
    auto* b = dynamic_cast<gp::forms::Button*>(w.find(name));
    EXPECT_NE(b, nullptr) << name;
    return *b;
  }
  void click(gp::forms::Button& b) { b.onClick(); }
  void clickGirder(const std::string& name) {
    click(p->tarvel().postbeambtn);
    click(button(p->layoutgirder(), name));
  }
  void clickPanel(gp::forms::Button& variant, const std::string& name) {
    click(variant);
    click(button(p->layoutpanels(), name));
  }
  void clickRoof(const std::string& name) {
    click(p->tarvel().roofbtn);
    click(button(p->layoutroof(), name));
  }
  void setFloor(const char* floor) {
    click(p->tarvel().floorbtn);
    ASSERT_TRUE(p->tarvel().floorlist.select(floor));
    p->tarvel().floorlist.onClick();
  }

  gptest::WorkDir dir;
  std::unique_ptr<gp::Program> p;
};

// What stbas sees for every family, read back from where it put the two points and from
// the placement state it leaves behind.
TEST_F(Placement, StateHandedToTheElementReaderForEachFamily) {
  useTinyElements();
  p->tarvel().wiresolid.text = "wireframe";
  p->tarvel().writefilebox.text = "off";
  const double rad = 3.14159 / 180;
  struct Case {
    gp::LayoutKind window;
    const char* name;
    const char* floor;
    const char* file;
    const char* kind;
    int cls, orient, faceclassb, gridx, gridy;
    double floorbase;
    double tilt;  // tilt that stbas applied, degrees
  };
  const Case cases[] = {
      {gp::LayoutKind::Girder, "postx0y16", "2", "st-post.txt", "girder", 2, 0, 4, 0, 16, 128, 90},
      {gp::LayoutKind::Girder, "beamx192y208", "1", "st-beam.txt", "girder", 3, 0, 4, 192, 208, 0, 0},
      {gp::LayoutKind::Girder, "vbeamx400y592", "9", "st-beam.txt", "girder", 4, 270, 1, 400, 592, 1024, 0},
      {gp::LayoutKind::Panels, "pan270x0y208", "1", "st-panels-1or-full.txt", "panel", 1, 270, 2, 0, 208, 0, 0},
      {gp::LayoutKind::Panels, "pan90x976y1152", "3", "st-panels-1or-full.txt", "panel", 1, 90, 2, 976, 1152, 256, 0},
      {gp::LayoutKind::Panels, "pan0x768y1344", "4", "st-panels-1or-full.txt", "panel", 1, 0, 4, 768, 1344, 384, 0},
      {gp::LayoutKind::Panels, "pan180x208y16", "5", "st-panels-1or-full.txt", "panel", 1, 180, 4, 208, 16, 512, 0},
      {gp::LayoutKind::Roof, "roofx768y1152", "2", "st-roof.txt", "roof", 5, 0, 4, 768, 1152, 128, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setFloor(c.floor);
    // Left-overs of an earlier reader or placement must not matter; only a panel placement
    // sets the panel type code.
    p->place.tiltangle = 45;
    p->place.orientangle = 33;
    p->place.paneltype = 19;
    switch (c.window) {
      case gp::LayoutKind::Girder: clickGirder(c.name); break;
      case gp::LayoutKind::Panels: clickPanel(p->tarvel().orange1btn, c.name); break;
      case gp::LayoutKind::Roof: clickRoof(c.name); break;
    }
    ASSERT_TRUE(p->report.messages().empty()) << p->report.messages().front();
    const gp::PlacementState& s = p->place;
    EXPECT_EQ(s.elementfile, c.file);
    EXPECT_EQ(s.elementkind, c.kind);
    EXPECT_EQ(s.elementclass, c.cls);
    EXPECT_EQ(s.orientangle, c.orient);
    EXPECT_EQ(s.faceclassa, 6);
    EXPECT_EQ(s.faceclassb, c.faceclassb);
    EXPECT_EQ(s.paneltype, c.window == gp::LayoutKind::Panels ? 1 : 19);
    EXPECT_EQ(s.floorbase, c.floorbase);
    EXPECT_EQ(s.tiltangle, 0);
    EXPECT_EQ(s.gridx, c.gridx - 488);
    EXPECT_EQ(s.gridy, c.gridy - 680);
    double gx = c.gridx - 488, gy = c.gridy - 680;
    double a = c.orient * rad, t = c.tilt * rad;
    const auto& sc = p->scene;
    if (c.cls == 1 || c.cls == 4) {
      EXPECT_NEAR(sc.xorig[1], std::cos(a) + gx, 1e-9);
      EXPECT_NEAR(sc.yorig[1], std::sin(a) + gy, 1e-9);
      EXPECT_NEAR(sc.zorig[1], c.floorbase, 1e-9);
    } else if (c.cls == 2) {
      EXPECT_NEAR(sc.xorig[2], gx, 1e-9);
      EXPECT_NEAR(sc.yorig[2], 10 * std::cos(t) + gy, 1e-9);
      EXPECT_NEAR(sc.zorig[2], 10 * std::sin(t) + c.floorbase, 1e-9);
    } else {
      EXPECT_NEAR(sc.xorig[2], gx, 1e-9);
      EXPECT_NEAR(sc.yorig[2], 10 + gy, 1e-9);
      EXPECT_NEAR(sc.zorig[2], c.floorbase, 1e-9);
    }
  }
}

// The modes are read afresh at each placement; texts other than the known ones leave the
// previous value in force.
TEST_F(Placement, ModesFromTheSettingBoxes) {
  struct Case {
    const char* record;
    const char* draw;
    const char* floor;
    double recordflag, drawmode;
    const char* floortext;
    double floorbase;
  };
  const Case cases[] = {
      {"on", "solid", "1", 1, 2, "1", 0},
      {"off", "wireframe", "9", 0, 1, "9", 1024},
      {"On", "Solid", "0", 0, 1, "9", 1024},
      {"on", "wireframe", "3", 1, 1, "3", 256},
      {"", " solid", "12", 1, 1, "3", 256},
      {"off", "solid", "5.5", 0, 2, "3", 256},
      {"off", "solid", " 7 ", 0, 2, "7", 768},
      {"off", "solid", "x", 0, 2, "7", 768},
      {"on", "solid", "2", 1, 2, "2", 128},
  };
  gp::Tarvel& t = p->tarvel();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.record) + "/" + c.draw + "/" + c.floor);
    t.writefilebox.text = c.record;
    t.wiresolid.text = c.draw;
    t.floor.text = c.floor;
    gp::getmodes(*p);
    EXPECT_EQ(p->modes.recordflag, c.recordflag);
    EXPECT_EQ(p->modes.drawmode, c.drawmode);
    EXPECT_EQ(p->modes.floortext, c.floortext);
    EXPECT_EQ(p->place.floorbase, c.floorbase);
  }
}

// The type-code rule over all 32 panel files: each variant button with each cut loads its
// own shipped file and records its code.
TEST_F(Placement, EveryPanelVariantAndCut) {
  gp::Tarvel& t = p->tarvel();
  t.wiresolid.text = "wireframe";
  gp::forms::Button* variants[] = {&t.orange1btn, &t.orange2btn, &t.orange3btn, &t.yellow1btn,
                                   &t.yellow2btn, &t.yellow3btn, &t.door2btn,   &t.door4btn};
  gp::Layoutpanels& w = p->layoutpanels();
  gp::forms::Button* cuts[] = {nullptr, &w.snipleftbtn, &w.sniprighbtn, &w.snipbothbtn};
  const char* suffix[] = {"full", "left", "righ", "both"};
  std::string expected;
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 4; ++c) {
      click(*variants[r]);
      if (cuts[c]) click(*cuts[c]);
      click(button(w, "pan90x592y0"));
      int code = c == 3 ? 30 + r + 1 : 3 * r + c + 1;
      SCOPED_TRACE(code);
      EXPECT_EQ(p->place.elementfile,
                std::string(gp::panelPrefixes()[static_cast<std::size_t>(r)]) + suffix[c] + ".txt");
      EXPECT_EQ(p->place.paneltype, code);
      EXPECT_EQ(w.panelsnipper.text, "Full panel");
      EXPECT_TRUE(p->report.messages().empty());
      expected += "\"panel\",64,592,104," + std::to_string(code) + ",0,90,592,0,2,64\r\n";
    }
  }
  EXPECT_EQ(dir.read("designs/panels1.txt"), expected);
}

// Switching the floor between two clicks: the second record goes to the other floor's file
// and the element stands (new - old) x 128 higher.
TEST_F(Placement, FloorChangeBetweenClicks) {
  useTinyElements();
  setFloor("2");
  clickRoof("roofx192y384");
  double z2 = p->scene.zorig[1];
  setFloor("6");
  clickRoof("roofx192y384");
  EXPECT_DOUBLE_EQ(p->scene.zorig[1] - z2, 4 * 128);
  const std::string line = "\"roof\",10,296,488,0,0,0,192,384,4,64\r\n";
  EXPECT_EQ(dir.read("designs/roofs2.txt"), line);
  EXPECT_EQ(dir.read("designs/roofs6.txt"), line);
}

// hidpaint runs once after stbas in solid mode only. The settings at start are solid mode
// on floor 1 with record mode on.
TEST_F(Placement, SolidModePaintsFacesWireframeDoesNot) {
  gp::RecordingCanvas wire, solid;
  p->tarvel().viewport.setTap(&solid);
  clickRoof("roofx384y576");
  click(p->tarvel().wiresolidbtn);
  click(p->tarvel().writefilebtn);
  p->tarvel().viewport.setTap(&wire);
  clickRoof("roofx384y576");
  p->tarvel().viewport.setTap(nullptr);
  EXPECT_TRUE(p->report.messages().empty());
  EXPECT_EQ(dir.read("designs/roofs1.txt"), "\"roof\",18,488,680,0,0,0,384,576,4,64\r\n");
  ASSERT_FALSE(wire.lines.empty());
  ASSERT_GT(solid.lines.size(), wire.lines.size());
  // The solid placement starts with the same wireframe.
  for (std::size_t i = 0; i < wire.lines.size(); ++i) {
    EXPECT_EQ(solid.lines[i].x1, wire.lines[i].x1);
    EXPECT_EQ(solid.lines[i].y2, wire.lines[i].y2);
    EXPECT_EQ(solid.lines[i].colour, wire.lines[i].colour);
  }
}

// Record mode off touches no design file: the folder need not exist, and nothing is created
// or reported; every kind is still placed and drawn.
TEST_F(Placement, RecordModeOffNeedsNoDesignsFolder) {
  std::filesystem::remove_all(dir.path("designs"));
  click(p->tarvel().writefilebtn);
  click(p->tarvel().wiresolidbtn);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    gp::RecordingCanvas tap;
    p->tarvel().viewport.setTap(&tap);
    if (k == 0) clickGirder("postx192y208");
    if (k == 1) clickPanel(p->tarvel().door4btn, "pan0x192y192");
    if (k == 2) clickRoof("roofx192y192");
    p->tarvel().viewport.setTap(nullptr);
    EXPECT_FALSE(tap.lines.empty());
  }
  EXPECT_TRUE(p->report.messages().empty());
  EXPECT_FALSE(std::filesystem::exists(dir.path("designs")));
}

// A missing element file: reported, the record written before stays, nothing is painted
// (not even the faces of the element placed before it).
TEST_F(Placement, MissingElementFileIsReportedAndTheRecordStays) {
  clickRoof("roofx192y192");
  ASSERT_TRUE(p->report.messages().empty());
  std::filesystem::remove(dir.path("datah/st-roof.txt"));
  gp::RecordingCanvas tap;
  p->tarvel().viewport.setTap(&tap);
  clickRoof("roofx0y0");
  p->tarvel().viewport.setTap(nullptr);
  ASSERT_EQ(p->report.messages().size(), 2u);
  EXPECT_NE(p->report.messages()[0].find("st-roof.txt"), std::string::npos);
  EXPECT_EQ(p->report.messages()[1],
            "the roof piece was not drawn, but its record was written to designs/roofs1.txt");
  EXPECT_EQ(dir.read("designs/roofs1.txt"), "\"roof\",9,296,296,0,0,0,192,192,4,64\r\n"
                                            "\"roof\",1,104,104,0,0,0,0,0,4,64\r\n");
  EXPECT_TRUE(tap.lines.empty());
  EXPECT_EQ(p->place.tiltangle, 0);
}

// A placement whose element cannot be drawn says whether its record was written.
TEST_F(Placement, AnElementNotDrawnSaysWhatBecameOfItsRecord) {
  struct Case {
    const char* name;
    const char* record;  // the record mode box
    bool designsFolder;
    const char* said;    // the placement's own message, after the reader's
    bool fileThere;      // the design file afterwards, holding the one record
  };
  const Case cases[] = {
      {"recorded", "on", true,
       "the post was not drawn, but its record was written to designs/girders1.txt", true},
      {"record mode off", "off", true,
       "the post was not drawn, and nothing was recorded (record mode is off)", true},
      {"record failed too", "on", false,
       "the post was not drawn and not recorded: nothing was written to designs/girders1.txt "
       "(cannot open ", false},
  };
  std::filesystem::remove(dir.path("datah/st-post.txt"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p->report.clear();
    if (!c.designsFolder) std::filesystem::remove_all(dir.path("designs"));
    p->tarvel().writefilebox.text = c.record;
    clickGirder("postx0y16");
    ASSERT_EQ(p->report.messages().size(), 2u);
    EXPECT_NE(p->report.messages()[0].find("st-post.txt"), std::string::npos);
    EXPECT_EQ(p->report.messages()[1].rfind(c.said, 0), 0u) << p->report.messages()[1];
    EXPECT_EQ(dir.read("designs/girders1.txt"),
              c.fileThere ? "\"girder\",1,8,8,41,90,0,0,16,4,64\r\n" : "");
  }
}

// An element that loads with a note (a point list without its end record) is placed and
// drawn: the note is reported and, in solid mode, its faces are still painted.
TEST_F(Placement, ElementLoadedWithANoteIsStillPaintedSolid) {
  std::string roof = dir.read("datah/st-roof.txt");
  const std::string end = "9999, 0, 0, 0";
  const std::size_t at = roof.find(end);
  ASSERT_NE(at, std::string::npos);
  std::string points;
  for (int i = 23; i <= 10000; ++i) points += i > 23 ? "\n0, 0, 0, 0" : "0, 0, 0, 0";
  roof.replace(at, end.size(), points);
  dir.write("datah/st-roof.txt", roof);
  p->tarvel().writefilebox.text = "off";
  std::size_t counts[2] = {};
  const char* modes[2] = {"wireframe", "solid"};
  for (int m = 0; m < 2; ++m) {
    SCOPED_TRACE(modes[m]);
    p->report.clear();
    p->tarvel().wiresolid.text = modes[m];
    gp::RecordingCanvas tap;
    p->tarvel().viewport.setTap(&tap);
    clickRoof("roofx384y576");
    p->tarvel().viewport.setTap(nullptr);
    ASSERT_EQ(p->report.messages().size(), 1u);
    EXPECT_NE(p->report.messages()[0].find("no end record"), std::string::npos);
    counts[m] = tap.lines.size();
  }
  EXPECT_GT(counts[0], 0u);
  EXPECT_GT(counts[1], counts[0]);
}

// A design file that cannot be opened or written is reported; the element is still drawn;
// nothing is created in its place and no earlier line is lost.
TEST_F(Placement, DesignFileFailuresAreReported) {
  p->tarvel().wiresolid.text = "wireframe";
  // No designs folder: the program does not create it.
  std::filesystem::remove_all(dir.path("designs"));
  auto before = p->tarvel().viewport.image.pixels();
  clickGirder("postx0y16");
  ASSERT_EQ(p->report.messages().size(), 1u);
  EXPECT_EQ(p->report.messages()[0].rfind("the post is drawn, but not recorded: nothing was "
                                          "written to designs/girders1.txt (cannot open ",
                                          0),
            0u)
      << p->report.messages()[0];
  EXPECT_FALSE(std::filesystem::exists(dir.path("designs")));
  EXPECT_NE(p->tarvel().viewport.image.pixels(), before);

  // A device that could be opened but not written, by a symlink.
  p->report.clear();
  std::filesystem::create_directories(dir.path("designs"));
  std::filesystem::create_symlink("/dev/full", dir.path("designs/girders1.txt"));
  clickGirder("postx0y16");
  ASSERT_EQ(p->report.messages().size(), 1u);
  EXPECT_NE(p->report.messages()[0].find("not recorded: nothing was written"), std::string::npos);

  // A name that is a folder.
  p->report.clear();
  std::filesystem::create_directories(dir.path("designs/roofs1.txt"));
  clickRoof("roofx0y0");
  ASSERT_EQ(p->report.messages().size(), 1u);
  EXPECT_EQ(p->report.messages()[0],
            "the roof piece is drawn, but not recorded: nothing was written to designs/roofs1.txt "
            "(it is a folder; records are written only to regular files in designs)");
}

// A design file name that is a symlink is never appended to, wherever it leads (outside the
// working folder, to another design file, to nothing yet): refused, reported, the file it
// leads to as it was (or still absent), and the element drawn as after any failed record.
TEST_F(Placement, SymlinkedDesignFilesAreRefused) {
  namespace fs = std::filesystem;
  p->tarvel().wiresolid.text = "wireframe";
  const std::string kept = "\"girder\",5,8,776,41,90,0,0,784,4,64\r\n";
  gptest::WorkDir outside;  // a folder beside the working folder
  struct Case {
    const char* what;
    fs::path target;  // where the symlink leads
    bool exists;
  };
  const Case cases[] = {
      {"a file outside the working folder", outside.path("girders.txt"), true},
      {"another design file", dir.path("designs/girders2.txt"), true},
      {"a file not there yet", outside.path("new.txt"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.exists) std::ofstream(c.target, std::ios::binary) << kept;
    fs::remove(dir.path("designs/girders1.txt"));
    fs::create_symlink(c.target, dir.path("designs/girders1.txt"));
    p->report.clear();
    gp::RecordingCanvas tap;
    p->tarvel().viewport.setTap(&tap);
    clickGirder("postx0y16");
    p->tarvel().viewport.setTap(nullptr);
    ASSERT_EQ(p->report.messages().size(), 1u);
    EXPECT_EQ(p->report.messages()[0],
              "the post is drawn, but not recorded: nothing was written to designs/girders1.txt "
              "(it is a symlink; records are written only to regular files in designs)");
    EXPECT_FALSE(tap.lines.empty());
    EXPECT_TRUE(fs::is_symlink(dir.path("designs/girders1.txt")));
    if (c.exists) {
      std::ifstream in(c.target, std::ios::binary);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), kept);
    } else {
      EXPECT_FALSE(fs::exists(c.target));
    }
  }
}

// Design files are only appended to: whatever a user left in them stays byte for byte.
TEST_F(Placement, RecordsAreAppendedToWhatIsThere) {
  p->tarvel().wiresolid.text = "wireframe";
  const std::string edited = "\"girder\",5,8,776,41,90,0,0,784,4,64\r\n\r\n  user note\n";
  dir.write("designs/girders1.txt", edited);
  clickGirder("postx0y16");
  clickGirder("postx0y16");
  const std::string line = "\"girder\",1,8,8,41,90,0,0,16,4,64\r\n";
  EXPECT_EQ(dir.read("designs/girders1.txt"), edited + line + line);
}

// A cut typed into the combo box that is none of its four items: refused before anything is
// recorded or drawn, reported, and the cut is back at "Full panel".
TEST_F(Placement, UnknownCutIsRefused) {
  p->tarvel().wiresolid.text = "wireframe";
  clickPanel(p->tarvel().yellow2btn, "pan0x0y0");  // type code 13
  std::string file = p->place.elementfile;
  gp::Layoutpanels& w = p->layoutpanels();
  auto before = p->tarvel().viewport.image.pixels();
  for (const char* typed : {"snip left", "full panel", "", "Full panel  "}) {
    SCOPED_TRACE(typed);
    p->report.clear();
    w.panelsnipper.text = typed;
    click(button(w, "pan180x976y1360"));
    EXPECT_EQ(p->report.messages().size(), 1u);
    EXPECT_EQ(w.panelsnipper.text, "Full panel");
    EXPECT_EQ(p->place.paneltype, 13);
    EXPECT_EQ(p->place.elementfile, file);
  }
  EXPECT_EQ(p->tarvel().viewport.image.pixels(), before);
  EXPECT_EQ(dir.read("designs/panels1.txt"), "\"panel\",85,104,0,13,0,0,0,0,4,64\r\n");
}

// A panel placement with no variant chosen names no element file: refused, reported.
TEST_F(Placement, PanelWithoutVariantIsRefused) {
  gp::Layoutpanels& w = p->layoutpanels();
  w.panelsnipper.text = "snip both sides";
  click(button(w, "pan0x0y0"));
  EXPECT_EQ(p->report.messages().size(), 1u);
  EXPECT_EQ(w.panelsnipper.text, "Full panel");
  EXPECT_FALSE(dir.exists("designs/panels1.txt"));
}

}  // namespace
