/*
 * Turns a record read from a design file into placement state and draws the element it names.
 * placeFields and passPairRecord copy a record's fields into the placement state,
 * elementFromRecord picks the element file and class from kind and type code, and
 * drawRecordElement places that element and, in a solid run, paints it.
 */
#include "filereader/recordelement.h"

#include <cmath>
#include <string>

#include "filereader/progress.h"
#include "layout/families.h"
#include "platform/files.h"
#include "render/render.h"
#include "scene/scene.h"
#include "windows/desktop.h"

namespace gp {

void placeFields(PlacementState& s, const DesignRecord& r) {
  s.tiltangle = r.tilt;
  s.orientangle = r.orient;
  s.gridx = r.gridx;
  s.gridy = r.gridy;
  s.faceclassb = r.faceclass;
}

void passPairRecord(Desktop& p, const LineRecord& t) {
  PlacementState& s = p.place;
  s.elementkind = t.rec.kind;
  p.reader.tempelemno = t.rec.elemno;
  p.reader.temptype = t.rec.type;
  placeFields(s, t.rec);
  s.floorbase = t.floorbase;
}

void elementFromRecord(Desktop& p, std::string_view kind, double code) {
  PlacementState& s = p.place;
  if (kind == "roof") {
    s.elementfile = "st-roof.txt";
    s.elementclass = 5;
  } else if (kind == "girder") {
    // Girder codes 41 to 43 name a post (class 2) or a beam (class 3 or 4); any other girder code
    // keeps the previous file and class.
    if (code == 41) {
      s.elementfile = "st-post.txt";
      s.elementclass = 2;
    } else if (code == 42) {
      s.elementfile = "st-beam.txt";
      s.elementclass = 3;
    } else if (code == 43) {
      s.elementfile = "st-beam.txt";
      s.elementclass = 4;
    }
  } else if (kind == "panel") {
    // Only a whole code of the panel table names a panel.
    if (code == std::floor(code) && code >= 1 && code <= 38) {
      std::string file = panelElementFile(static_cast<int>(code));
      if (!file.empty()) s.elementfile = file;
    }
    s.elementclass = 1;
  }
}

double& field5Value(Desktop& p, std::string_view kind) {
  if (kind == "panel") return p.place.paneltype;
  if (kind == "roof") return p.reader.rooftype;
  // Any kind other than panel or roof, girder included, writes typecode.
  return p.reader.typecode;
}

bool drawRecordElement(Desktop& p, ProgressStrip* solidStrip) {
  // The strip is marked before any check, so a skipped or failing record still advances it.
  if (solidStrip) solidStrip->mark();
  const std::string& file = p.place.elementfile;
  if (file.empty()) return true;
  auto path = p.work.file("datah", file);
  if (!path) {
    p.report.error("element file \"" + file + "\" is not a plain file name; the design is not drawn whole");
    return false;
  }
  if (!isRegularFile(*path)) {
    p.report.error("cannot open " + shownName(*path) + ": no such regular file; the design is not drawn whole");
    return false;
  }
  // A refused element is reported by stbas; a load that went through with a note is no failure.
  if (!stbas(p.engine())) return false;
  if (solidStrip) hidpaint(p.engine());
  return true;
}

}  // namespace gp
