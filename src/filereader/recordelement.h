// From a record to the placement state: its placement fields, the element its kind and type
// code name, and the drawing of that element.
#pragma once

#include <string_view>

#include "filereader/recordlines.h"

namespace gp {

class Desktop;
class ProgressStrip;
struct PlacementState;

// Sets tiltangle, orientangle, gridx, gridy and faceclassb from fields 6 to 10 of `r`.
void placeFields(PlacementState& s, const DesignRecord& r);

// Sets elementkind, tempelemno, temptype, the placement fields and floorbase from a record of
// a girder+panel run read back.
void passPairRecord(Desktop& p, const LineRecord& t);

// Sets elementfile and elementclass for a record of `kind` with type `code`; a kind or code
// that names no element keeps them (a panel record still sets class 1).
void elementFromRecord(Desktop& p, std::string_view kind, double code);

// Where field 5 of a record goes in a file of that kind: typecode, paneltype or rooftype.
double& field5Value(Desktop& p, std::string_view kind);

// Draws the element the placement state names: marks it on `solidStrip` when there is one,
// places it with stbas and then, in a solid run, paints it with hidpaint. A record that names
// no element (no element file set yet) is skipped; an element file that is missing or refused
// is reported and false returned, which ends the run.
[[nodiscard]] bool drawRecordElement(Desktop& p, ProgressStrip* solidStrip);

}  // namespace gp
