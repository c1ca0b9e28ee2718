#include "layout/placement.h"

#include "layout/layoutpanels.h"
#include "mainwindow/tarvel.h"
#include "platform/numbers.h"
#include "windows/desktop.h"
#include "render/render.h"
#include "scene/scene.h"

namespace gp {

namespace {

constexpr double kFloorHeight = 128;
constexpr int kLastFloor = 9;
constexpr int kRecordEnd = 64;  // the last field of every design record

void recordPlacement(Desktop& p, const PlacementButton& button) {
  std::string name = designFileName(p, button.family->window);
  auto path = p.work.file("designs", name);
  if (!path) {
    p.report.error("the placement is not recorded: \"" + name + "\" is no file name");
    return;
  }
  if (Outcome appended = appendRecord(*path, designRecord(p, button)); !appended.ok()) {
    p.report.error("the placement is not recorded: " + appended.why());
  }
}

}  // namespace

void getmodes(Desktop& p) {
  Tarvel& t = p.tarvel();
  if (t.writefilebox.text == "on") {
    p.modes.recordflag = RecordFlag::On;
  } else if (t.writefilebox.text == "off") {
    p.modes.recordflag = RecordFlag::Off;
  }
  if (t.wiresolid.text == "wireframe") {
    p.modes.drawmode = DrawMode::Wireframe;
  } else if (t.wiresolid.text == "solid") {
    p.modes.drawmode = DrawMode::Solid;
  }
  p.modes.floorvalue = leadingNumber(t.floor.text);
  for (int n = 1; n <= kLastFloor; ++n) {
    if (p.modes.floorvalue == n) {
      p.modes.floortext = std::to_string(n);
      p.place.floorbase = (n - 1) * kFloorHeight;
    }
  }
}

bool getpanelfile(Desktop& p) {
  forms::ComboBox& snipper = p.layoutpanels().panelsnipper;
  std::string cut = snipper.text;
  std::string_view suffix = snipSuffix(cut);
  // A cut lasts one placement, also one that is refused.
  snipper.text = "Full panel";
  snipper.select("Full panel");
  if (suffix.empty()) {
    p.report.error("\"" + cut +
                   "\" is no cut: choose Full panel, snip left side, snip right side or snip "
                   "both sides; nothing was placed");
    return false;
  }
  int code = panelTypeCode(p.modes.panelprefix, suffix);
  if (code == 0) {
    p.report.error("choose a panel variant first; nothing was placed");
    return false;
  }
  p.place.elementfile = p.modes.panelprefix + std::string(suffix) + ".txt";
  p.place.paneltype = code;
  getmodes(p);
  return true;
}

std::string designFileName(const Desktop& p, LayoutKind kind) {
  return std::string(designKindWord(kind)) + p.modes.floortext + ".txt";
}

std::vector<Field> designRecord(const Desktop& p, const PlacementButton& button) {
  const PlacementFamily& f = *button.family;
  const PlacementState& s = p.place;
  double typecode = f.typecode < 0 ? s.paneltype : f.typecode;
  return {Field::text(s.elementkind),      Field::number(button.number),
          Field::number(button.planx),     Field::number(button.plany),
          Field::number(typecode),         Field::number(s.tiltangle),
          Field::number(s.orientangle),    Field::number(s.gridx),
          Field::number(s.gridy),          Field::number(s.faceclassb),
          Field::number(kRecordEnd)};
}

void placeElement(Desktop& p, const PlacementButton& button) {
  const PlacementFamily& f = *button.family;
  PlacementState& s = p.place;
  bool panel = f.window == LayoutKind::Panels;
  if (panel) {
    if (!getpanelfile(p)) return;
    s.tiltangle = 0;
    s.elementkind = std::string(f.elementkind);
  } else {
    getmodes(p);
    s.elementfile = std::string(f.elementfile);
    s.elementkind = std::string(f.elementkind);
    s.tiltangle = f.tiltangle;
  }
  s.orientangle = f.orientangle;
  s.elementclass = f.elementclass;
  s.gridx = button.gridx;
  s.gridy = button.gridy;
  s.faceclassa = 6;
  s.faceclassb = f.faceclassb;

  if (p.modes.recordflag != RecordFlag::Off) recordPlacement(p, button);
  bool loaded = stbas(p.engine());
  if (!panel) s.tiltangle = 0;
  if (loaded && p.modes.drawmode == DrawMode::Solid) hidpaint(p.engine());
}

}  // namespace gp
