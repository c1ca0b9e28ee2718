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
      depthkey = p_.paint.depthkey;
      stripVisible = c.visible;
    }
    ++flushes;
    if (&c == &p_.tarvel().progressbar) strips.push_back(p_.tarvel().progressbar.image);
  }
  void quit() override {}

  int flushes = 0;
  std::string temp, temp2;
  std::vector<double> depthkey;
  bool stripVisible = false;
  std::vector<gp::Framebuffer> strips;

 private:
  gp::Program& p_;
  const gptest::WorkDir& dir_;
};

}  // namespace frtest
