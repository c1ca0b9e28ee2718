// The placement handler shared by every button of the layout windows, the mode reading
// and the design record.
#pragma once

#include <string>
#include <vector>

#include "layout/families.h"
#include "platform/itemstream.h"

namespace gp {

class Desktop;

// Reads record mode, draw mode and floor from the main window's setting boxes into
// recordflag, drawmode, floorvalue, floortext and floorbase.
void getmodes(Desktop& p);

// The panels window's first step: the element file and type code from the variant and the
// cut, the cut back to "Full panel", then the modes. False, reported, when the cut text or
// the variant names no panel file: the placement is refused.
[[nodiscard]] bool getpanelfile(Desktop& p);

// One placement: modes, placement state, design record in record mode, stbas, the tilt
// reset for girders and roofs, hidpaint in solid mode.
void placeElement(Desktop& p, const PlacementButton& button);

// The eleven fields of the design record of `button` from the placement state just set.
std::vector<Field> designRecord(const Desktop& p, const PlacementButton& button);

// The design file of a window's kind and the current floor: "girders1.txt" ...
std::string designFileName(const Desktop& p, LayoutKind kind);

}  // namespace gp
