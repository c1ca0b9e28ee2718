// Painting tests' fixture: faces placed by hand in a program whose palette entry i is drawn
// as colour i, a small box element placed from a real view, and the runs of colour and the
// paints of a recorded drawing.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "mainwindow/tarvel.h"
#include "platform/canvas.h"
#include "program.h"
#include "scene/scene.h"
#include "testutil.h"

namespace gptest {

using Lines = std::vector<gp::RecordingCanvas::Line>;

// Runs of equal colour in the order drawn: (colour, number of lines).
inline std::vector<std::pair<long, int>> colourRuns(const Lines& lines) {
  std::vector<std::pair<long, int>> runs;
  for (const auto& l : lines) {
    if (runs.empty() || runs.back().first != l.colour) runs.push_back({l.colour, 0});
    ++runs.back().second;
  }
  return runs;
}

// Whether `l` is one of the lines that clear the drawing area before a paint.
inline bool isClearLine(const gp::RecordingCanvas::Line& l) {
  return l.y1 == l.y2 && (l.x1 == 1 || l.x1 == 2) && l.x2 == 1450;
}

// The wire lines of each paint: the runs between clears.
inline std::vector<Lines> paints(const gp::RecordingCanvas& rec) {
  std::vector<Lines> runs;
  bool inRun = false;
  for (const auto& l : rec.lines) {
    if (isClearLine(l)) {
      inRun = false;
      continue;
    }
    if (!inRun) runs.emplace_back();
    inRun = true;
    runs.back().push_back(l);
  }
  return runs;
}

// The same lines in the same order and colours, their ends within a thousandth of a pixel;
// neither list empty.
inline void expectSameLines(const Lines& a, const Lines& b) {
  ASSERT_EQ(a.size(), b.size());
  ASSERT_FALSE(a.empty());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_NEAR(a[i].x1, b[i].x1, 1e-3) << i;
    EXPECT_NEAR(a[i].y1, b[i].y1, 1e-3) << i;
    EXPECT_NEAR(a[i].x2, b[i].x2, 1e-3) << i;
    EXPECT_NEAR(a[i].y2, b[i].y2, 1e-3) << i;
    EXPECT_EQ(a[i].colour, b[i].colour) << i;
  }
}

// A program whose palette entry i is drawn as colour i (red = i), with the eye at the origin
// and faces placed by hand: corners in 3-D for the depth keys, screen positions set directly.
struct PaintScene {
  gptest::WorkDir dir;
  std::unique_ptr<gp::Program> p = gptest::makeProgram(dir);
  gp::RecordingCanvas rec;
  int nextPoint = 1;

  PaintScene() {
    p->tarvel().viewport.setTap(&rec);
    for (int i = 1; i <= 236; ++i) p->scene.palr[i] = i;
  }
  gp::SceneStore& s() { return p->scene; }

  // Face `slot`: a unit square whose nearest corner lies `dist` from the eye along x, on the
  // screen the square (100, 100)..(200, 200).
  void face(int slot, double dist, double colour) {
    const int a = nextPoint;
    nextPoint += 4;
    const double yz[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    const double screen[4][2] = {{100, 100}, {200, 100}, {100, 200}, {200, 200}};
    for (int k = 0; k < 4; ++k) {
      s().xw[a + k] = dist;
      s().yw[a + k] = yz[k][0];
      s().zw[a + k] = yz[k][1];
      s().sx[a + k] = screen[k][0];
      s().sy[a + k] = screen[k][1];
    }
    s().facea[slot] = a;
    s().faceb[slot] = a + 1;
    s().facec[slot] = a + 2;
    s().faced[slot] = a + 3;
    s().facecol[slot] = colour;
  }
};

// A box element of side 100 at the origin: its eight corners, the edges of its sides y = 0
// and y = 100, the AUTOPLANE records `faces` and the framing lists `framing1`, `framing2`
// (each list's end record added).
inline std::string boxElement(const std::string& faces, const std::string& framing1,
                              const std::string& framing2) {
  return "WIRECOLORS:,1,1,1,1,1,1,1\r\nSTANDARD:\r\n"
         "1,0,0,0\r\n2,100,0,0\r\n3,0,0,100\r\n4,100,0,100\r\n"
         "5,0,100,0\r\n6,100,100,0\r\n7,0,100,100\r\n8,100,100,100\r\n9999,0,0,0\r\n"
         "LINEG1:\r\n1,2\r\n3,4\r\n1,3\r\n2,4\r\n5,6\r\n7,8\r\n5,7\r\n6,8\r\n9999,9999\r\n"
         "LINEG2:\r\n9999,9999\r\nLINEG3:\r\n9999,9999\r\nLINEG4:\r\n9999,9999\r\n"
         "LINEG5:\r\n9999,9999\r\nAUTOCUBE400:\r\n9999,0,0,0,0,0,0,0,0\r\n"
         "AUTOCUBE600:\r\n9999,0,0,0,0,0,0,0,0\r\nAUTOPLANE:\r\n" +
         faces + "9999,0,0,0,0,0,0\r\nAUTOFRAMING1:\r\n" + framing1 +
         "0,9999\r\nAUTOFRAMING2:\r\n" + framing2 + "0,9999\r\n";
}

// Places datah/st-box.txt as a girder of class 3 at the grid origin, with palette entry i
// drawn as 256 i, seen from the start eye looking at z 50 with magnification 0.1.
inline void placeBox(gp::Program& p) {
  for (int i = 1; i <= 236; ++i) p.scene.palg[i] = i;  // entry i drawn as 256 i
  p.view.perpx = 1850;
  p.view.perpy = -1850;
  p.view.perpz = 830;
  p.view.focusz = 50;
  p.view.mag = 0.1;
  p.place.elementfile = "st-box.txt";
  p.place.elementkind = "girder";
  p.place.elementclass = 3;
  p.place.gridx = 488;
  p.place.gridy = 680;
  EXPECT_TRUE(gp::stbas(p.engine()));
}

}  // namespace gptest
