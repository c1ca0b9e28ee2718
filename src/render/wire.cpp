// The full wireframe paint, the repaint, and the moves that keep the scene in the frame of
// the focal point between paints.
#include "platform/numbers.h"
#include "program.h"
#include "mainwindow/tarvel.h"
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
  v.relflag = 1;
  v.perpxsave = v.perpx;
  v.perpysave = v.perpy;
  v.perpzsave = v.perpz;
}

using Axis = SceneStore::Slots SceneStore::*;

// Every point of the walk: working coordinates := (x, y, z) minus the focal point, and the
// clip anchor := the working coordinates.
void intoFocalFrame(Program& p, Axis x, Axis y, Axis z) {
  SceneStore& s = p.scene;
  const ViewState& v = p.view;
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
void sceneMove(Program& p, Axis w, Axis c) {
  SceneStore& s = p.scene;
  const double step = p.view.movestep;
  forEachScenePoint(s, [&](long i) {
    (s.*w)[i] = (s.*w)[i] - step;
    (s.*c)[i] = (s.*w)[i];
  });
  wireredraw(p);
}

}  // namespace

void wirepaint(Program& p) {
  SceneStore& s = p.scene;
  ViewState& v = p.view;
  if (v.afterload == 1) {
    v.afterload = 0;
  } else {
    v.upready = 0;
    if (v.automode == "AUTOMA") {
      nudgeView(v);
      v.perpxsave = v.perpx;
      v.perpysave = v.perpy;
      v.perpzsave = v.perpz;
      v.automode = "PROMPT";
    }
    v.mag = 10 * v.mag;
  }
  if (v.relflag == 0) makeEyeRelative(v);
  intoFocalFrame(p, &SceneStore::xw, &SceneStore::yw, &SceneStore::zw);
  setpictureplane(p);
  projectup(p);
  if (s.viewmode == 0) p.tarvel().refresh();
  drawgroups(p, p.paint.clipk, s.viewmode != 1);
  v.centred = 0;
  v.perpabsx = v.perpxsave + v.focusx;
  v.perpabsy = v.perpysave + v.focusy;
  v.perpabsz = v.perpzsave + v.focusz;
  v.magshown = v.mag * 0.1;

  Tarvel& t = p.tarvel();
  t.perptxtx.text = numberText(v.perpabsx);
  t.perptxty.text = numberText(v.perpabsy);
  t.perptxtz.text = numberText(v.perpabsz);
  t.focustxtx.text = shownText(v.focusxtext, v.focusx);
  t.focustxty.text = shownText(v.focusytext, v.focusy);
  t.focustxtz.text = shownText(v.focusztext, v.focusz);
  t.magtxt.text = numberText(v.magshown);
  t.verttxt.text = cutText(shownText(v.vshifttext, v.vshift), 5);
  t.horiztxt.text = cutText(shownText(v.hshifttext, v.hshift), 5);
}

void wireredraw(Program& p) {
  clearviewport(p, 2);
  setpictureplane(p);
  projectup(p);
  drawgroups(p, p.paint.clipk2, true);
}

void centerscene(Program& p) {
  if (p.view.relflag == 0) makeEyeRelative(p.view);
  intoFocalFrame(p, &SceneStore::xorig, &SceneStore::yorig, &SceneStore::zorig);
  wireredraw(p);
}

void scenemovex(Program& p) { sceneMove(p, &SceneStore::xw, &SceneStore::xc); }
void scenemovey(Program& p) { sceneMove(p, &SceneStore::yw, &SceneStore::yc); }
void scenemovez(Program& p) { sceneMove(p, &SceneStore::zw, &SceneStore::zc); }

void restorescene(Program& p) {
  SceneStore& s = p.scene;
  forEachScenePoint(s, [&](long i) {
    s.xw[i] = s.xorig[i];
    s.yw[i] = s.yorig[i];
    s.zw[i] = s.zorig[i];
  });
}

}  // namespace gp
