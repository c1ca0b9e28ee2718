/*
 * Mode switches, the clearing of a loaded scene, and the line-group table that turns each group's
 * line count into a run of consecutive line numbers before the wire paint.
 */
#include "platform/numbers.h"
#include "engine/engine.h"
#include "render/render.h"
#include "scene/scene.h"

namespace gp {

void modea1(Engine& e) { e.scene.viewmode = ViewMode::ProjectOnly; }
void modea2(Engine& e) { e.scene.viewmode = ViewMode::Started; }
void modeb1(Engine& e) { e.view.imgshown = 1; }
void modeb2(Engine& e) { e.view.imgshown = 2; }

void clearscene(Engine& e) {
  SceneStore& s = e.scene;
  for (int g = 1; g <= kGroups; ++g) s.grpn[g] = 0;
  s.nseg1 = s.nseg2 = s.nseg3 = s.nseg4 = s.nsingle = 0;
  for (SceneStore::Slots* a :
       {&s.xw, &s.yw, &s.zw, &s.xorig, &s.yorig, &s.zorig, &s.facea, &s.facec, &s.faceb,
        &s.faced, &s.framing1, &s.framing2, &s.faceside, &s.faceturn, &s.facekind, &s.facecol,
        &s.cubeturn}) {
    // Only slots 1 up to each row's split are zeroed, so slot 0 and anything above the split keep
    // their values.
    a->clear();  // slots 1..7000
  }
  s.cubecol.clear();  // slots 1..700
}

void linegroups(Engine& e) {
  SceneStore& s = e.scene;
  s.grpfirst[1] = 1;
  s.grplast[1] = s.grpn[1];
  double sum = s.grpn[1];
  for (int g = 2; g <= kGroups; ++g) {
    s.grpfirst[g] = sum + 1;
    sum += s.grpn[g];
    s.grplast[g] = sum;
  }
  // Before the first start group is painted, the saved perpendicular is not restored.
  if (s.viewmode == ViewMode::ProjectOnly || s.viewmode == ViewMode::Started) {
    ViewState& v = e.view;
    v.perpx = v.perpxsave;
    v.perpy = v.perpysave;
    v.perpz = v.perpzsave;
    v.upready = UpPoint::Stale;
    v.afterload = AfterLoad::Yes;
  }
  wirepaint(e);
}

}  // namespace gp
