// The cube-row readers: files of boxes in rows stepped along x, y or z.
#pragma once

#include "platform/itemstream.h"
#include "scene/reader.h"

namespace gp {

struct Engine;

// The axis along which a reader steps its rows.
using CubeAxis = Axis;

// The load mode that makes each reader read a file its caller opened: 2, 3, 4.
double cubeRowLoadmode(CubeAxis axis);

// Reads the sections of a cube-row file from `in` (open, positioned before WIRECOLORS:).
// When the whole file reads without fault the store is cleared and filled and the result is
// true; on a fault nothing changes, the fault is reported and the result is false. `in` is
// left after the second framing list, where the transformation script follows.
[[nodiscard]] bool readCubeRows(Engine& e, ItemReader& in, CubeAxis axis);

// The most range records one framing list may hold; a file with a longer list is refused.
inline constexpr long kFramingRecordLimit = 1'000'000;

// Reads one framing list (`list` names its keyword in messages) from `in`: range records of
// from, to, value up to the end record (value kEndRecord), at most kFramingRecordLimit of
// them. Each sets `counts` (framing1 or framing2) of the faces from, from + 10, ... not beyond
// to, and facenum to the face after its range; the end record sets nothing. The writes are
// staged in `w`.
void stageFramingList(ItemReader& in, SceneWrites& w, SceneStore& s, SceneStore::Slots& counts,
                      const char* list);

// With loadmode 2 (axbas), 3 (aybas) or 4 (azbas) read the caller's open file1; otherwise
// open datah/<elementfile>, read, run its transformation script, close, segmode := 2 and
// paint through linegroups. The result tells whether the sections were read.
[[nodiscard]] bool cuberows(Engine& e, CubeAxis axis);

void axbas(Engine& e);
void aybas(Engine& e);
void azbas(Engine& e);

}  // namespace gp
