// The fill tool and the colour macros: faces of the current scene hatched on the drawing area
// in palette colours the user chooses, between the screen positions that the last paint left
// at their corners. Nothing is projected and no geometry changes.
#pragma once

#include <optional>

#include "state/store.h"

namespace gp {

struct Engine;

// Hatch steps: the fill tool by fillmode ("J", "J1", "J2"), the typed colour macro and the
// colour macros of datah/cmacro.txt.
constexpr int kFillSteps = 500, kFillSteps1 = 2000, kFillSteps2 = 8000;
constexpr int kTypedMacroSteps = 1200;
constexpr int kFileMacroSteps = 600;

// The most faces one colour-macro range, and one section of the macro file in all, may
// visit: as many as the face table has slots. Beyond that (a huge span, a step far below 1,
// many such ranges) the operation is refused before anything is drawn.
constexpr long kMaxRangeFaces = kFaceSlots + 1;

// Fills face fillfacenum in palette colour framecol with both hatch passes at the density of
// fillmode, which is emptied first. No density chosen, a face outside the face table, an
// empty face, corners outside the point slots or a colour outside the palette table draw
// nothing and are reported.
void fillface(Engine& e);

// The colour of a macro's faces: started from the first colour C and the increment I at
// C - 1, C + 1 or C by the sign of I; each face adds I, then exactly 0 becomes 1 and exactly
// 237 becomes 236.
class RunningColour {
 public:
  RunningColour(double colour, double incr);
  // The colour of the next face.
  double next();

 private:
  double value_;
  double incr_;
};

// The typed colour macro over the faces first, first + step, ... not past last: sweep 1 draws
// the first hatch pass of every face in its running colour, then sweep 2 starts the colour
// again and draws the second pass, 1200 steps each. framecol holds each face's colour.
void colourmacro(Engine& e, double first, double last, double step, double colour, double incr);

// Reads the section of datah/cmacro.txt named by the placement state's elementfile (the
// first item equal to it; from the first item when it is empty) into cmfirst .. cmincr,
// entries 1 on, up to and including its end record (first field kEndRecord). Returns the
// number of ranges. A fault (no file, no section, a field that is no number, a record cut
// short, no end record within 50 records) is reported and leaves the tables as they were.
std::optional<int> readcmacro(Engine& e);

// Reads the section and paints every range in file order, each face both hatch passes in
// 600 steps before the next face, in the range's running colour.
void runcmacro(Engine& e);

}  // namespace gp
