// A full floor of the shipped data set as design files: every girder button of floor 1 and
// every panel button (the panel variant changing from family to family) clicked with record
// mode on, 130 girder and 164 panel records; and longer files cycled from them.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench_program.h"
#include "layout/families.h"
#include "layout/layoutgirder.h"
#include "layout/layoutpanels.h"
#include "mainwindow/tarvel.h"
#include "platform/forms.h"
#include "program.h"

namespace gpbench {

inline void clickNamed(gp::forms::Window& w, std::string_view name) {
  if (gp::forms::Control* c = w.find(name)) gp::forms::runClick(*c);
}

// Places every element of floor 1 in wireframe, recording girders1.txt and panels1.txt.
inline void placeFullFloor(gp::Program& p) {
  gp::Tarvel& t = p.tarvel();
  if (t.writefilebox.text != "on") gp::forms::runClick(t.writefilebtn);
  if (t.wiresolid.text != "wireframe") gp::forms::runClick(t.wiresolidbtn);
  gp::forms::runClick(t.postbeambtn);
  for (const gp::PlacementButton& b : gp::placementButtons(gp::LayoutKind::Girder)) {
    clickNamed(p.layoutgirder(), b.name);
  }
  const std::map<std::string_view, gp::forms::Button*> variants{
      {"pan270", &t.orange1btn}, {"pan90", &t.yellow2btn}, {"pan0", &t.door2btn},
      {"pan180", &t.door4btn}};
  std::string_view family;
  for (const gp::PlacementButton& b : gp::placementButtons(gp::LayoutKind::Panels)) {
    if (b.family->prefix != family) {
      family = b.family->prefix;
      gp::forms::runClick(*variants.at(family));
    }
    clickNamed(p.layoutpanels(), b.name);
  }
}

// A started program whose folder holds the full floor (girders1.txt, panels1.txt) and files
// of `count` records cycled from each (girdersN.txt, panelsN.txt for N = count).
struct FloorProgram : StartedProgram {
  explicit FloorProgram(const std::vector<int>& cycled = {}) {
    placeFullFloor(p);
    for (int count : cycled) {
      cycle("girders1.txt", "girders" + std::to_string(count) + ".txt", count);
      cycle("panels1.txt", "panels" + std::to_string(count) + ".txt", count);
    }
    p.report.clear();
  }

  void cycle(const std::string& from, const std::string& to, int count) {
    std::ifstream in(folder.root() / "designs" / from, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
    std::string out;
    for (int i = 0; i < count && !lines.empty(); ++i) out += lines[i % lines.size()];
    folder.write("designs/" + to, out);
  }

  // The solid girder+panel reader on two files.
  void solidPair(const std::string& first, const std::string& second) {
    gp::Tarvel& t = p.tarvel();
    gp::forms::runClick(t.autosolidbtn);
    t.autofile3.select(first);
    gp::forms::runClick(t.autofile3);
    t.autofile4.select(second);
    gp::forms::runClick(t.autofile4);
  }
  // The solid single-file reader on one file.
  void solidSingle(const std::string& name) {
    gp::Tarvel& t = p.tarvel();
    gp::forms::runClick(t.autosolidsingle);
    t.autofile5.select(name);
    gp::forms::runClick(t.autofile5);
  }
};

}  // namespace gpbench
