// Helpers for the design file reader tests: acting on the main window as a user does,
// design records, small element files and a front end that looks into a run.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/tarvel.h"
#include "program.h"
#include "testutil.h"

namespace frtest {

// Clicks a shown control as a user does.
inline void click(gp::forms::Control& c) {
  ASSERT_TRUE(c.visible) << c.name() << " is hidden";
  ASSERT_TRUE(c.onClick) << c.name() << " has no handler";
  c.onClick();
}

// Picks a name in a shown file list as a user does.
inline void pick(gp::forms::FileList& list, const std::string& name) {
  ASSERT_TRUE(list.visible) << list.name() << " is hidden";
  ASSERT_TRUE(list.select(name)) << name << " is not in " << list.name();
  ASSERT_TRUE(list.onClick) << list.name() << " has no handler";
  list.onClick();
}

// The four reader runs, picked as a user does.
inline void wirePair(gp::Program& p, const std::string& first, const std::string& second) {
  click(p.tarvel().autowirebtn);
  pick(p.tarvel().autofile1, first);
  pick(p.tarvel().autofile2, second);
}
inline void solidPair(gp::Program& p, const std::string& first, const std::string& second) {
  click(p.tarvel().autosolidbtn);
  pick(p.tarvel().autofile3, first);
  pick(p.tarvel().autofile4, second);
}
inline void wireSingle(gp::Program& p, const std::string& name) {
  click(p.tarvel().autowiresingle);
  pick(p.tarvel().autofile, name);
}
inline void solidSingle(gp::Program& p, const std::string& name) {
  click(p.tarvel().autosolidsingle);
  pick(p.tarvel().autofile5, name);
}

// One design record line as the layout windows write it.
inline std::string rec(const std::string& kind, int elemno, double planx, double plany, int type,
                       int tilt, int orient, int gridx, int gridy, int faceclass) {
  auto n = [](double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  };
  return "\"" + kind + "\"," + std::to_string(elemno) + "," + n(planx) + "," + n(plany) + "," +
         std::to_string(type) + "," + std::to_string(tilt) + "," + std::to_string(orient) + "," +
         std::to_string(gridx) + "," + std::to_string(gridy) + "," + std::to_string(faceclass) +
         ",64\r\n";
}

// Reads nonuser/temp.txt and nonuser/temp2.txt and the strip the first time a run shows its
// progress, and keeps a copy of the strip at every flush.
class RunWatcher : public gp::FrontEnd {
 public:
  RunWatcher(gp::Program& p, const gptest::WorkDir& dir) : p_(p), dir_(dir) { p.frontEnd = this; }
  ~RunWatcher() override { p_.frontEnd = nullptr; }
  void refresh(gp::forms::Window&) override {}
  void flush(gp::forms::Control& c) override {
    if (flushes == 0) {
      temp = dir_.read("nonuser/temp.txt");
      temp2 = dir_.read("nonuser/temp2.txt");
      stripVisible = c.visible;
    }
    ++flushes;
    if (&c == &p_.tarvel().progressbar) strips.push_back(p_.tarvel().progressbar.image);
  }
  void quit() override {}

  int flushes = 0;
  std::string temp, temp2;
  bool stripVisible = false;
  std::vector<gp::Framebuffer> strips;

 private:
  gp::Program& p_;
  const gptest::WorkDir& dir_;
};

// A small element file of the "st" layout: one line from the origin to (length, 0, 8) in
// group 1, no faces.
inline std::string elementText(int length) {
  return "WIRECOLORS:,1,1,1,1,1,1,1\r\n"
         "STANDARD:\r\n1,0,0,0\r\n2," + std::to_string(length) + ",0,8\r\n9999,0,0,0\r\n"
         "LINEG1:\r\n1,2\r\n9999,9999\r\n"
         "LINEG2:\r\n9999,9999\r\nLINEG3:\r\n9999,9999\r\nLINEG4:\r\n9999,9999\r\n"
         "LINEG5:\r\n9999,9999\r\n"
         "AUTOCUBE400:\r\n9999,0,0,0,0,0,0,0,0\r\nAUTOCUBE600:\r\n9999,0,0,0,0,0,0,0,0\r\n"
         "AUTOPLANE:\r\n9999,0,0,0,0,0,0\r\nAUTOFRAMING1:\r\n0,9999\r\nAUTOFRAMING2:\r\n0,9999\r\n";
}

// The element files the readers load, each with a line of its own length.
inline std::vector<std::string> elementNames() {
  std::vector<std::string> names{"st-post.txt", "st-beam.txt", "st-roof.txt"};
  for (const char* colour : {"1or", "2or", "3or", "1yel", "2yel", "3yel", "2door", "4door"}) {
    for (const char* cut : {"full", "left", "righ", "both"}) {
      names.push_back(std::string("st-panels-") + colour + "-" + cut + ".txt");
    }
  }
  return names;
}

inline void writeElements(const gptest::WorkDir& dir) {
  int length = 20;
  for (const std::string& name : elementNames()) {
    dir.write("datah/" + name, elementText(length));
    length += 10;
  }
}

// A program started in `dir` on the shipped data set; element files already in `dir` are kept.
inline std::unique_ptr<gp::Program> readyProgram(const gptest::WorkDir& dir) {
  for (const char* folder : {"datah", "pals"}) {
    std::filesystem::path from = std::filesystem::path(GP_SOURCE_DIR) / "data" / folder;
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
      std::filesystem::path to = dir.root() / folder / entry.path().filename();
      if (!std::filesystem::exists(to)) std::filesystem::copy_file(entry.path(), to);
    }
  }
  auto p = gptest::makeProgram(dir);
  p->start();
  return p;
}

// Puts the eye plus the focal point at plan (ex, ey), the eye held relative to the focal point.
inline void eyeAt(gp::Program& p, double ex, double ey) {
  p.view.perpx = p.view.perpxsave = ex - p.view.focusx;
  p.view.perpy = p.view.perpysave = ey - p.view.focusy;
}

// One placement as a layout button or a reader makes it.
struct Placed {
  std::string kind, file;
  double cls = 0, tilt = 0, orient = 0, gridx = 0, gridy = 0, faceclass = 4, floorbase = 0;
  double paneltype = -1;  // -1: left as it was
};

// The lines that placing `placements` in this order draws, each with stbas and, when `solid`,
// hidpaint, in a program made like the one under test and given the view `view`.
std::vector<gp::RecordingCanvas::Line> referenceLines(const gptest::WorkDir& dir,
                                                      const gp::ViewState& view,
                                                      const std::vector<Placed>& placements,
                                                      bool solid, const std::string& designfile1 = "",
                                                      const std::string& designfile2 = "");

// Lines equal in order, coordinates and colour.
::testing::AssertionResult sameLines(const std::vector<gp::RecordingCanvas::Line>& a,
                                     const std::vector<gp::RecordingCanvas::Line>& b);

}  // namespace frtest
