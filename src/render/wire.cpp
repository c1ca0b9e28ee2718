// The full wireframe paint, the repaint, and the moves that keep the scene in the frame of
// the focal point between paints.
#include "platform/numbers.h"
#include "engine/engine.h"
#include "render/projection.h"
#include "render/render.h"

namespace gp {

namespace {

// The twelve nudges of a degenerate view, each on the values the ones before left.
void nudgeView(ViewState& v) {
  if (v.focusx == v.perpx && v.focusy == v.perpy) v.perpx = v.perpx * 0.997;
  if (v.focusx == v.perpx && v.focusz == v.perpz) v.perpx = v.perpx * 0.998;
  if (v.focusy == v.perpy && v.focusz == v.perpz) v.perpy = v.perpy * 0.999;
  if (v.focusy == 0) v.focusy = 0.1;
  if (v.focusx == 0) v.focusx = 0.1;
  if (v.focusz == 0) v.focusz = 0.1;
  if (v.perpx == 0) v.perpx = 0.1;
  if (v.perpy == 0) v.perpy = 0.1;
  if (v.perpz == 0) v.perpz = 0.1;
  if (v.perpx / v.perpy == v.focusx / v.focusy) v.perpx = v.perpx * 0.997;
  if (v.perpx / v.perpz == v.focusx / v.focusz) v.perpx = v.perpx * 0.998;
  if (v.perpy / v.perpz == v.focusy / v.focusz) v.perpy = v.perpy * 0.999;
}

// Eye := eye - focal point, held relative from now on, and saved.
void makeEyeRelative(ViewState& v) {
  v.perpx = v.perpx - v.focusx;
  v.perpy = v.perpy - v.focusy;
  v.perpz = v.perpz - v.focusz;
  v.relflag = EyeFrame::Relative;
  v.perpxsave = v.perpx;
  v.perpysave = v.perpy;
  v.perpzsave = v.perpz;
}

using Axis = SceneStore::Slots SceneStore::*;

// Every point of the walk: working coordinates := (x, y, z) minus the focal point, and the
// clip anchor := the working coordinates.
void intoFocalFrame(Engine& e, Axis x, Axis y, Axis z) {
  SceneStore& s = e.scene;
  const ViewState& v = e.view;
  forEachScenePoint(s, [&](long i) {
    s.xw[i] = (s.*x)[i] - v.focusx;
    s.yw[i] = (s.*y)[i] - v.focusy;
    s.zw[i] = (s.*z)[i] - v.focusz;
    s.xc[i] = s.xw[i];
    s.yc[i] = s.yw[i];
    s.zc[i] = s.zw[i];
  });
}

// Moves every point of the walk by -movestep along one axis (working coordinate `w`, clip
// anchor `c`), then repaints.
void sceneMove(Engine& e, Axis w, Axis c) {
  SceneStore& s = e.scene;
  const double step = e.view.movestep;
  forEachScenePoint(s, [&](long i) {
    (s.*w)[i] = (s.*w)[i] - step;
    (s.*c)[i] = (s.*w)[i];
  });
  wireredraw(e);
}

}  // namespace

void wirepaint(Engine& e) {
  SceneStore& s = e.scene;
  ViewState& v = e.view;
  if (v.afterload == AfterLoad::Yes) {
    v.afterload = AfterLoad::No;
  } else {
    v.upready = UpPoint::Stale;
    if (v.automode == "AUTOMA") {
      nudgeView(v);
      v.perpxsave = v.perpx;
      v.perpysave = v.perpy;
      v.perpzsave = v.perpz;
      v.automode = "PROMPT";
    }
    v.mag = 10 * v.mag;
  }
  if (v.relflag == EyeFrame::Absolute) makeEyeRelative(v);
  intoFocalFrame(e, &SceneStore::xw, &SceneStore::yw, &SceneStore::zw);
  setpictureplane(e);
  projectup(e);
  if (s.viewmode == ViewMode::BeforeStart) e.window.refresh();
  drawgroups(e, e.paint.clipk, s.viewmode != ViewMode::ProjectOnly);
  v.centred = Centred::Pending;
  v.perpabsx = v.perpxsave + v.focusx;
  v.perpabsy = v.perpysave + v.focusy;
  v.perpabsz = v.perpzsave + v.focusz;
  v.magshown = v.mag * 0.1;

  e.window.viewPainted();
}

void wireredraw(Engine& e) {
  clearviewport(e, 2);
  setpictureplane(e);
  projectup(e);
  drawgroups(e, e.paint.clipk2, true);
}

void centerscene(Engine& e) {
  if (e.view.relflag == EyeFrame::Absolute) makeEyeRelative(e.view);
  intoFocalFrame(e, &SceneStore::xorig, &SceneStore::yorig, &SceneStore::zorig);
  wireredraw(e);
}

void scenemovex(Engine& e) { sceneMove(e, &SceneStore::xw, &SceneStore::xc); }
void scenemovey(Engine& e) { sceneMove(e, &SceneStore::yw, &SceneStore::yc); }
void scenemovez(Engine& e) { sceneMove(e, &SceneStore::zw, &SceneStore::zc); }

void restorescene(Engine& e) {
  SceneStore& s = e.scene;
  forEachScenePoint(s, [&](long i) {
    s.xw[i] = s.xorig[i];
    s.yw[i] = s.yorig[i];
    s.zw[i] = s.zorig[i];
  });
}

}  // namespace gp
