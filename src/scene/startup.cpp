// Start-up: the start configuration, the background, the three start groups; and the two
// buttons that load start groups or the cube file again.
#include <array>
#include <string>

#include "layout/layoutgirder.h"
#include "layout/layoutpanels.h"
#include "layout/layoutroof.h"
#include "platform/numbers.h"
#include "program.h"
#include "scene/cuberows.h"
#include "render/projection.h"
#include "scene/reader.h"
#include "scene/scene.h"

namespace gp {

namespace {

const char* const kUnusedViews[12] = {"HighZ(full)",  "HighZ(zoom)",  "FarX(full)",
                                      "FarX(zoom)",   "FarY(full)",   "FarY(zoom)",
                                      "Perspective1", "Perspective2", "Perspective3",
                                      "Perspective4", "Perspective5", "Perspective6"};

// Reads datah/start.txt whole; only then are its values stored. A fault is reported and
// changes nothing.
bool readStartConfiguration(Program& p) {
  const auto path = p.work.file("datah", "start.txt");
  try {
    ItemReader in(*path);
    std::string last;
    std::array<double, 9> view{};
    findkeyword(in, last, "DEFAULTVIEW:");
    for (double& v : view) v = in.readNumber();
    for (const char* keyword : kUnusedViews) {
      findkeyword(in, last, keyword);
      for (int i = 0; i < 9; ++i) in.readNumber();
    }
    findkeyword(in, last, "DEFAULTPAL:");
    const std::string palname = in.readText();
    findkeyword(in, last, "BACKGROUNDCOLOR:");
    const double r = in.readNumber(), g = in.readNumber(), b = in.readNumber();
    std::array<std::string, 3> groups;
    const char* const groupKeywords[3] = {"DISPLAYSTARTGROUP1:", "DISPLAYSTARTGROUP2:",
                                          "DISPLAYSTARTGROUP3:"};
    for (int i = 0; i < 3; ++i) {
      findkeyword(in, last, groupKeywords[i]);
      groups[static_cast<std::size_t>(i)] = in.readText();
    }
    in.close();

    ViewState& v = p.view;
    v.perpx = view[0];
    v.perpy = view[1];
    v.perpz = view[2];
    v.focusx = view[3];
    v.focusy = view[4];
    v.focusz = view[5];
    v.mag = view[6];
    v.vshift = view[7];
    v.hshift = view[8];
    SceneStore& s = p.scene;
    s.palname = palname;
    s.bgr = r;
    s.bgg = g;
    s.bgb = b;
    s.startgroup1 = groups[0];
    s.startgroup2 = groups[1];
    s.startgroup3 = groups[2];
    return true;
  } catch (const FileError& e) {
    p.report.error(std::string("cannot start: ") + e.what());
    return false;
  }
}

// Opens datah/<name> as file 1; a fault is reported with the name.
bool openFile1(Program& p, const std::string& name, const char* what) {
  const auto path = p.work.file("datah", name);
  if (!path) {
    p.report.error(std::string("cannot load ") + what + " \"" + name +
                   "\": not a plain file name");
    return false;
  }
  try {
    p.scene.file1 = ItemReader(*path);
  } catch (const FileError& e) {
    p.report.error(std::string("cannot load ") + what + ": " + e.what());
    return false;
  }
  return true;
}

enum class GroupReader { Element, CubeRows, None };

// Loads and paints one start group from the open file 1.
void loadStartGroup(Program& p) {
  SceneStore& s = p.scene;
  const std::string& prefix = s.groupprefix;
  GroupReader reader = GroupReader::None;
  bool read = true;
  if (prefix == "st") {
    reader = GroupReader::Element;
    s.loadmode = 1;
    read = readElement(p, s.file1);
  } else if (prefix == "ax" || prefix == "ay" || prefix == "az") {
    reader = GroupReader::CubeRows;
    const CubeAxis axis = prefix == "ax" ? CubeAxis::X : prefix == "ay" ? CubeAxis::Y : CubeAxis::Z;
    s.loadmode = cubeRowLoadmode(axis);
    read = cuberows(p, axis);
  }
  s.loadmode = 0;
  if (!read) {
    s.file1.close();
    return;
  }
  tranrun(p, s.file1);
  s.file1.close();
  p.view.automode = "AUTOMA";
  if (reader == GroupReader::Element) s.segmode = 1;
  if (reader == GroupReader::CubeRows) s.segmode = 2;
  getpalette(p);
  linegroups(p);
  s.viewmode = 2;
}

void hideLayoutWindows(Program& p) {
  p.layoutpanels().hide();
  p.layoutgirder().hide();
  p.layoutroof().hide();
}

}  // namespace

void loadstart(Program& p) {
  SceneStore& s = p.scene;
  if (s.startdone != 1) {
    if (!readStartConfiguration(p)) return;
    clearviewport(p, 1);
  }
  const std::string* const names[3] = {&s.startgroup1, &s.startgroup2, &s.startgroup3};
  for (int g = 0; g < 3; ++g) {
    const std::string& name = *names[g];
    if (!openFile1(p, name + ".txt", "start group")) continue;
    s.groupprefix = cutText(name, 2);
    s.groupno = g;
    if (s.groupprefix != "st" && s.groupprefix != "ax" && s.groupprefix != "ay" &&
        s.groupprefix != "az") {
      p.report.error("start group \"" + name +
                     "\" begins with none of st, ax, ay, az: no reader runs, its script "
                     "moves the store as it is");
    }
    loadStartGroup(p);
  }
}

void groupbtn_Click(Program& p) {
  hideLayoutWindows(p);
  p.scene.startdone = 1;
  loadstart(p);
}

void displaycubebtn_Click(Program& p) {
  hideLayoutWindows(p);
  SceneStore& s = p.scene;
  if (!openFile1(p, "az-cube.txt", "the cube file")) return;
  s.loadmode = 4;
  const bool read = cuberows(p, CubeAxis::Z);
  s.loadmode = 0;
  if (!read) {
    s.file1.close();
    return;
  }
  tranrun(p, s.file1);
  s.file1.close();
  p.view.automode = "AUTOMA";
  s.segmode = 2;
  getpalette(p);
  linegroups(p);
  s.viewmode = 2;
}

}  // namespace gp
