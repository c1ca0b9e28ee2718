// The view state and the painters' shared scratch values.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "state/store.h"

namespace gp {

// The flags of the view state, stored as the numbers the old program compared.
// relflag: whether the eye is held relative to the focal point.
struct EyeFrame {
  static constexpr double Absolute = 0, Relative = 1;
};
// upready: whether the up point has been projected for the current view.
struct UpPoint {
  static constexpr double Stale = 0, Ready = 1;
};
// centred: the view steps' once-only centring after a full paint.
struct Centred {
  static constexpr double Pending = 0, Done = 1;
};
// afterload: a load has restored the saved eye, so the next full paint skips its set-up.
struct AfterLoad {
  static constexpr double No = 0, Yes = 1;
};

struct ViewState {
  double perpx = 0, perpy = 0, perpz = 0;     // eye: absolute, or relative while relflag = 1
  double focusx = 0, focusy = 0, focusz = 0;  // focal point, absolute
  double mag = 0;                             // as shown, or ten times that after a paint
  double vshift = 0, hshift = 0;
  double perpxsave = 0, perpysave = 0, perpzsave = 0;
  double perpabsx = 0, perpabsy = 0, perpabsz = 0;
  double magshown = 0;
  double upready = 0, centred = 0, relflag = 0, afterload = 0;
  std::string automode;
  double movestep = 0;
  double imgshown = 0;

  // The picture plane: a point of it and its centre, set from the relative eye.
  double qx = 0, qy = 0, qz = 0;
  double cenx = 0, ceny = 0, cenz = 0;

  // View panel: the absolute eye after a step, the step increments, the direction of the last
  // vertical focus step and the rotation side that Default view resets.
  double perpshowx = 0, perpshowy = 0, perpshowz = 0;
  double focusstep = 0, magstep = 0, shiftstep = 0, focusdir = 0;
  double rotside = 0;
  // Rotation: the eye x and y as a step last read them back from the boxes (or a side's limit).
  double rotlastx = 0, rotlasty = 0;
  // A value stored as the text typed into its box stays that text while it holds the number
  // read from it; the focal point and the shifts are shown from it.
  struct TypedText {
    std::string text;
    double number = 0;
    bool held = false;

    bool operator==(const TypedText&) const = default;
  };
  TypedText focusxtext, focusytext, focusztext, vshifttext, hshifttext;

  bool operator==(const ViewState&) const = default;
};

struct PainterScratch {
  using FaceSlots = Slots;
  static constexpr std::size_t kFaceRows = 6;
  static constexpr std::size_t kRoom = SlotBlock::roomFor(kFaceRows, kFaceSlots + 1);
  explicit PainterScratch(pages::Spares* spares = nullptr) : block(kRoom, spares) {}
  // A copy carves its rows from a block of its own, then takes the values.
  PainterScratch(const PainterScratch& other) : PainterScratch(other.block.spares()) { *this = other; }
  PainterScratch& operator=(const PainterScratch&) = default;
  PainterScratch(PainterScratch&&) noexcept = default;
  PainterScratch& operator=(PainterScratch&&) noexcept = default;
  SlotBlock block{kRoom};
  FaceSlots faces() { return block.row(kFaceSlots + 1, kFaceSlots); }

  // Per face slot: corner distances from the eye and the sort key.
  FaceSlots dista = faces(), distb = faces(), distc = faces(), distd = faces();
  FaceSlots depthkey = faces();
  // Per sort position (a non-empty face slot number): the face painted there.
  FaceSlots paintorder = faces();
  // Colours (palette indices) of the face being painted and of its framing.
  double hatchcol = 0, framecol = 0, framelinecol = 0;
  double framepending = 0;  // 1 while the face's second framing set is still to come
  // The two sides of the framing set being drawn (point slots).
  double side1start = 0, side1end = 0, side2start = 0, side2end = 0;
  // The projection's working values: the point slot being projected, the clip counters of
  // the full paint and of the repaint, the line group being drawn and its palette index.
  double pt = 0;
  double clipk = 0, clipk2 = 0;
  double grp = 0, colidx = 0;

  bool operator==(const PainterScratch&) const = default;
};

// What the painting tools keep between their operations.
struct ToolValues {
  // The painter the painter choice runs: 1 nearest corner, 2 farthest corner, 3 mean.
  double paintmode = 0;
  // The operation the face-number panel runs: 1 paint the face, 2 outline it.
  double facepaintmode = 0;
  // The density of the next fill: "J", "J1", "J2"; empty when none is chosen.
  std::string fillmode;
  double fillfacenum = 0;
  // The range records of the colour-macro section read last (entries 1..50).
  static constexpr int kMacroRecords = 50;
  using MacroTable = std::array<double, kMacroRecords + 1>;
  MacroTable cmfirst{}, cmlast{}, cmstep{}, cmcol{}, cmincr{};

  bool operator==(const ToolValues&) const = default;
};

// Names kept by the capture commands: the name typed at the last capture and its view file;
// the name last picked in the image list and what Display image worked out from it.
struct CaptureNames {
  std::string capname, capviewfile;
  std::string imagefile, imagebase, imageext, imageviewfile, imagebmpfile;

  bool operator==(const CaptureNames&) const = default;
};

}  // namespace gp
