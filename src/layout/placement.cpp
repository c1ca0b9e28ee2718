#include "layout/placement.h"

#include <optional>
#include <string>

#include "layout/layoutpanels.h"
#include "mainwindow/tarvel.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "windows/desktop.h"
#include "render/render.h"
#include "scene/scene.h"

namespace gp {

namespace {

constexpr double kFloorHeight = 128;
constexpr int kLastFloor = 9;
constexpr int kRecordEnd = 64;  // the last field of every design record

// Appends the placement's record to its design file: the file written, or why it was not.
struct Recording {
  bool written = false;
  bool unchanged = true;  // not written, and the design file is as it was
  std::string file;       // as the user finds it, "designs/girders1.txt"
  std::string why;        // why it was not written
};

Recording recordPlacement(Desktop& p, const PlacementButton& button) {
  const std::string name = designFileName(p, button.family->window);
  Recording r{false, true, "designs/" + name, {}};
  auto path = p.work.file("designs", name);
  if (!path) {
    r.why = "\"" + name + "\" is no file name";
  } else if (std::optional<std::string> kind = notAPlainFile(*path)) {
    // Only a regular file of the designs folder is appended to; a symlink could lead anywhere,
    // and the design lists never show one.
    r.why = "it is " + *kind + "; records are written only to regular files in designs";
  } else if (Outcome appended = appendRecord(*path, designRecord(p, button)); !appended.ok()) {
    r.why = appended.why();
    r.unchanged = appended.leftUnchanged();
  } else {
    r.written = true;
  }
  return r;
}

// What became of a record that was not written.
std::string notRecorded(const Recording& r) {
  return r.unchanged ? "nothing was written to " + r.file + " (" + r.why + ")" : r.why;
}

// What the user placed, in their words.
std::string elementWord(const PlacementFamily& f) {
  switch (f.elementclass) {
    case 1: return "panel";
    case 2: return "post";
    case 5: return "roof piece";
    default: return "beam";
  }
}

// Tells the user what became of a placement that did not go through whole: whether the
// element was drawn and whether its record was written.
void reportPlacement(Desktop& p, const PlacementFamily& f, bool drawn,
                     const std::optional<Recording>& rec) {
  const std::string what = "the " + elementWord(f);
  if (drawn) {
    if (rec && !rec->written) {
      p.report.error(what + " is drawn, but not recorded: " + notRecorded(*rec));
    }
    return;
  }
  if (!rec) {
    p.report.error(what + " was not drawn, and nothing was recorded (record mode is off)");
  } else if (rec->written) {
    p.report.error(what + " was not drawn, but its record was written to " + rec->file);
  } else {
    p.report.error(what + " was not drawn and not recorded: " + notRecorded(*rec));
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
    p.report.error("choose a panel first, with one of the eight panel buttons of the main "
                   "window; nothing was placed");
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

  std::optional<Recording> recorded;
  if (p.modes.recordflag != RecordFlag::Off) recorded = recordPlacement(p, button);
  bool loaded = stbas(p.engine());
  if (!panel) s.tiltangle = 0;
  if (loaded && p.modes.drawmode == DrawMode::Solid) hidpaint(p.engine());
  reportPlacement(p, f, loaded, recorded);
}

}  // namespace gp
