/*
 * Builds the reference drawings that the reader tests compare against, and compares two recorded
 * line lists. referenceLines starts a program in the work folder and gives it the view and both
 * design file names. It then taps its viewport and, for each Placed entry in order, fills the
 * placement state and calls stbas, plus hidpaint when solid. It hands back every line drawn.
 * sameLines then checks a run's lines against such a reference, one line at a time.
 */
#include "filereader_fixture.h"

#include "render/render.h"
#include "scene/scene.h"

namespace frtest {

std::vector<gp::RecordingCanvas::Line> referenceLines(const gptest::WorkDir& dir,
                                                      const gp::ViewState& view,
                                                      const std::vector<Placed>& placements,
                                                      bool solid, const std::string& designfile1,
                                                      const std::string& designfile2) {
  auto p = readyProgram(dir);
  p->view = view;
  gp::RecordingCanvas tap;
  // The tap goes in before the first placement so every stbas and hidpaint line is caught; it is
  // taken out before returning so the viewport never keeps the address of this local canvas.
  p->tarvel().viewport.setTap(&tap);
  p->reader.designfile1 = designfile1;
  p->reader.designfile2 = designfile2;
  for (const Placed& e : placements) {
    gp::PlacementState& s = p->place;
    s.elementkind = e.kind;
    s.elementfile = e.file;
    s.elementclass = e.cls;
    s.tiltangle = e.tilt;
    s.orientangle = e.orient;
    s.gridx = e.gridx;
    s.gridy = e.gridy;
    s.faceclassb = e.faceclass;
    s.floorbase = e.floorbase;
    // A paneltype of -1 keeps whatever the previous placement or the started program left in the
    // placement state.
    if (e.paneltype != -1) s.paneltype = e.paneltype;
    EXPECT_TRUE(gp::stbas(p->engine()));
    if (solid) gp::hidpaint(p->engine());
  }
  p->tarvel().viewport.setTap(nullptr);
  return tap.lines;
}

::testing::AssertionResult sameLines(const std::vector<gp::RecordingCanvas::Line>& a,
                                     const std::vector<gp::RecordingCanvas::Line>& b) {
  // Sizes are compared first, so a count mismatch reports only the two counts, e.g. "12 lines
  // against 14".
  if (a.size() != b.size()) {
    return ::testing::AssertionFailure() << a.size() << " lines against " << b.size();
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto& x = a[i];
    const auto& y = b[i];
    // Only the two end points and the colour decide equality; the first differing line is reported
    // with its index and both values.
    if (x.x1 != y.x1 || x.y1 != y.y1 || x.x2 != y.x2 || x.y2 != y.y2 || x.colour != y.colour) {
      return ::testing::AssertionFailure()
             << "line " << i << ": (" << x.x1 << ", " << x.y1 << ", " << x.x2 << ", " << x.y2
             << ", " << x.colour << ") against (" << y.x1 << ", " << y.y1 << ", " << y.x2 << ", "
             << y.y2 << ", " << y.colour << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace frtest
