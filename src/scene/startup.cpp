// Start-up: the start configuration, the background, the three start groups; and the two
// buttons that load start groups or the cube file again.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/numbers.h"
#include "engine/engine.h"
#include "render/projection.h"
#include "scene/cuberows.h"
#include "scene/reader.h"
#include "scene/scene.h"

namespace gp {

namespace {

const char* const kUnusedViews[12] = {
    "HighZ(full)",  "HighZ(zoom)",  "FarX(full)",   "FarX(zoom)",   "FarY(full)",   "FarY(zoom)",
    "Perspective1", "Perspective2", "Perspective3", "Perspective4", "Perspective5", "Perspective6"};

// Reads datah/start.txt whole; only then are its values stored. A fault is reported and
// changes nothing.
bool readStartConfiguration(Engine& e) {
  const auto path = e.work.file("datah", "start.txt");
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
    const char* const groupKeywords[3] = {
        "DISPLAYSTARTGROUP1:", "DISPLAYSTARTGROUP2:", "DISPLAYSTARTGROUP3:"};
    for (int i = 0; i < 3; ++i) {
      findkeyword(in, last, groupKeywords[i]);
      groups[static_cast<std::size_t>(i)] = in.readText();
    }
    in.close();

    ViewState& v = e.view;
    v.perpx = view[0];
    v.perpy = view[1];
    v.perpz = view[2];
    v.focusx = view[3];
    v.focusy = view[4];
    v.focusz = view[5];
    v.mag = view[6];
    v.vshift = view[7];
    v.hshift = view[8];
    SceneStore& s = e.scene;
    s.palname = palname;
    s.bgr = r;
    s.bgg = g;
    s.bgb = b;
    s.startgroup1 = groups[0];
    s.startgroup2 = groups[1];
    s.startgroup3 = groups[2];
    return true;
  } catch (const FileError& err) {
    e.report.error(std::string("cannot start: ") + err.what());
    return false;
  }
}

// Opens datah/<name> as file 1; a fault is reported with the name.
bool openFile1(Engine& e, const std::string& name, std::string_view what) {
  std::optional<ItemReader> in = openDataFile(e, name, what);
  if (!in) return false;
  e.file1 = std::move(*in);
  return true;
}

// Loads and paints a group from the open file 1 with the reader of `loadmode` (1 the element
// reader, 2, 3, 4 the cube-row readers, 0 none); then its script, the palette and the paint.
// A file that the reader refuses is closed and changes nothing.
void loadGroup(Engine& e, double loadmode) {
  SceneStore& s = e.scene;
  s.loadmode = loadmode;
  bool read = true;
  if (loadmode == LoadMode::Element) read = readElement(e, e.file1);
  if (loadmode >= LoadMode::RowsX) {
    read = readCubeRows(e, e.file1,
                        loadmode == LoadMode::RowsX   ? CubeAxis::X
                        : loadmode == LoadMode::RowsY ? CubeAxis::Y
                                        : CubeAxis::Z);
  }
  s.loadmode = LoadMode::Standalone;
  if (!read) {
    e.file1.close();
    return;
  }
  (void)tranrun(e, e.file1);  // a failing script is reported; the group is still drawn
  e.file1.close();
  e.view.automode = "AUTOMA";
  if (loadmode == LoadMode::Element) s.segmode = SegMode::Segments134;
  if (loadmode >= LoadMode::RowsX) s.segmode = SegMode::AllSegments;
  if (Outcome loaded = getpalette(e); !loaded.ok()) e.report.error(loaded.why());
  linegroups(e);
  s.viewmode = ViewMode::Started;
}

// The load mode of a start group's reader by the first two characters of its name; 0 for
// none.
double groupLoadmode(const std::string& prefix) {
  if (prefix == "st") return LoadMode::Element;
  if (prefix == "ax") return LoadMode::RowsX;
  if (prefix == "ay") return LoadMode::RowsY;
  if (prefix == "az") return LoadMode::RowsZ;
  return LoadMode::Standalone;
}

}  // namespace

void loadstart(Engine& e) {
  SceneStore& s = e.scene;
  if (s.startdone != StartDone::Yes) {
    if (!readStartConfiguration(e)) return;
    clearviewport(e, 1);
  }
  const std::string* const names[3] = {&s.startgroup1, &s.startgroup2, &s.startgroup3};
  if (names[0]->empty() && names[1]->empty() && names[2]->empty()) {
    // Only a start configuration that was never read leaves all three unnamed.
    e.report.error("no start groups to show: the start configuration was not read");
    return;
  }
  for (int g = 0; g < 3; ++g) {
    const std::string& name = *names[g];
    if (!openFile1(e, name + ".txt", "start group")) continue;
    s.groupprefix = cutText(name, 2);
    s.groupno = g;
    const double loadmode = groupLoadmode(s.groupprefix);
    if (loadmode == LoadMode::Standalone) {
      e.report.error("start group \"" + name +
                     "\" begins with none of st, ax, ay, az: no reader runs, its script "
                     "moves the store as it is");
    }
    loadGroup(e, loadmode);
  }
}

void reloadStartGroups(Engine& e) {
  e.scene.startdone = StartDone::Yes;
  loadstart(e);
}

void loadCubeFile(Engine& e) {
  if (!openFile1(e, "az-cube.txt", "the cube file")) return;
  loadGroup(e, LoadMode::RowsZ);
}

}  // namespace gp
