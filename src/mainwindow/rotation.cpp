#include "mainwindow/rotation.h"

#include <array>
#include <optional>
#include <string>

#include "layout/pictures.h"
#include "mainwindow/tarvel.h"
#include "mainwindow/viewpanel.h"
#include "platform/numbers.h"
#include "windows/desktop.h"

namespace gp {

namespace {

constexpr double kLimit = 1800;

// A side of the square: the eye coordinate it moves, the sign of a step, and the limit that
// ends it (reached or passed).
struct Side {
  bool movesX;
  double sign;
  double limit;
};

// Indexed by side number 1 to 4.
constexpr std::array<Side, 5> kSides{{
    {true, 0, 0},
    {true, -1, -kLimit},
    {false, 1, kLimit},
    {true, 1, kLimit},
    {false, -1, -kLimit},
}};

enum class Travel { Leftward, Rightward };

int nextSide(int side, Travel sense) {
  if (sense == Travel::Leftward) return side % 4 + 1;  // 1, 2, 3, 4, 1 ...
  return (side + 2) % 4 + 1;                           // 1, 4, 3, 2, 1 ...
}

int walkedSide(double rotside) {
  return rotside == 1 || rotside == 2 || rotside == 3 || rotside == 4 ? static_cast<int>(rotside)
                                                                      : 1;
}

double lastRead(const ViewState& s, int side) {
  return kSides[static_cast<std::size_t>(side)].movesX ? s.rotlastx : s.rotlasty;
}

bool ended(const ViewState& s, int side) {
  const Side& d = kSides[static_cast<std::size_t>(side)];
  const double v = lastRead(s, side);
  return d.sign < 0 ? v <= d.limit : v >= d.limit;
}

// The eye x and y as the boxes show them: their leading numbers, 0 when there is none.
void readBack(Desktop& p) {
  Tarvel& t = p.tarvel();
  p.view.rotlastx = leadingNumber(t.perptxtx.text);
  p.view.rotlasty = leadingNumber(t.perptxty.text);
}

// The side change at the end of `side`: the read-back value and its box take the limit.
int changeSide(Desktop& p, int side, Travel sense) {
  const Side& d = kSides[static_cast<std::size_t>(side)];
  Tarvel& t = p.tarvel();
  if (d.movesX) {
    p.view.rotlastx = d.limit;
    t.perptxtx.text = numberText(d.limit);
  } else {
    p.view.rotlasty = d.limit;
    t.perptxty.text = numberText(d.limit);
  }
  const int next = nextSide(side, sense);
  p.view.rotside = next;
  return next;
}

void step(Desktop& p, Travel sense) {
  Tarvel& t = p.tarvel();
  ViewState& s = p.view;
  if (sense == Travel::Leftward) {
    t.rotleftbtn.visible = true;
    t.rotrightbtn.visible = false;
    t.activaterightbtn.visible = true;
  } else {
    t.rotleftbtn.visible = false;
    t.rotrightbtn.visible = true;
  }
  const double increment = readIncrement(t.rotincbox, 100);
  readBack(p);
  int side = walkedSide(s.rotside);
  // Ends after a step that leaves its side unfinished. A side ends only where its coordinate
  // reaches a limit, and one step cannot take a coordinate from one limit to the other, so
  // a click carries over at most a few corners.
  for (;;) {
    while (ended(s, side)) side = changeSide(p, side, sense);
    const Side& d = kSides[static_cast<std::size_t>(side)];
    if (d.movesX) {
      s.perpx = s.perpx + d.sign * increment;
      s.perpxsave = s.perpx;
    } else {
      s.perpy = s.perpy + d.sign * increment;
      s.perpysave = s.perpy;
    }
    stepRepaint(p, ViewRow::Rotation);
    readBack(p);
    if (!ended(s, side)) return;
    side = changeSide(p, side, sense);
  }
}

}  // namespace

void activateleftbtn_Click(Desktop& p) {
  Tarvel& t = p.tarvel();
  const std::array<forms::TextBox*, 4> boxes{&t.perptxtz, &t.magtxt, &t.verttxt, &t.horiztxt};
  std::array<ViewEntry, 4> read;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    std::optional<ViewEntry> e = viewEntryFromText(boxes[i]->text);
    if (!e) {
      p.report.error("the rotation controls are not activated: " + notANumber(t, *boxes[i]));
      return;
    }
    read[i] = *e;
  }
  p.view.rotside = 1;
  t.activateleftbtn.visible = false;
  t.rotincbtn.visible = true;
  t.rotleftbtn.visible = true;
  t.rotrightbtn.visible = false;
  ViewEntries v;
  v.perpx = ViewEntry{1850, std::nullopt};
  v.perpy = ViewEntry{-1850, std::nullopt};
  v.perpz = read[0];
  v.focusx = ViewEntry{0, std::nullopt};
  v.focusy = ViewEntry{0, std::nullopt};
  v.focusz = ViewEntry{180, std::nullopt};
  v.mag = read[1];
  v.vshift = read[2];
  v.hshift = read[3];
  fullRedrawRelative(p, v, ViewRow::Activate);
}

void rotleftbtn_Click(Desktop& p) { step(p, Travel::Leftward); }
void rotrightbtn_Click(Desktop& p) { step(p, Travel::Rightward); }

void activaterightbtn_Click(Desktop& p) {
  ViewState& s = p.view;
  const double a = s.rotlastx, b = s.rotlasty;
  if (b <= -kLimit && a < kLimit) s.rotside = 3;
  if (b > -kLimit && a <= -kLimit) s.rotside = 4;
  if (b >= kLimit && a > -kLimit) s.rotside = 1;
  if (b < kLimit && a >= kLimit) s.rotside = 2;
  Tarvel& t = p.tarvel();
  t.rotleftbtn.visible = false;
  t.rotrightbtn.visible = true;
  t.reactivateleftbtn.visible = true;
}

void reactivateleftbtn_Click(Desktop& p) {
  ViewState& s = p.view;
  const double a = s.rotlastx, b = s.rotlasty;
  if (a > -kLimit && b <= -kLimit) s.rotside = 1;
  if (a >= kLimit && b > -kLimit) s.rotside = 4;
  if (a < kLimit && b >= kLimit) s.rotside = 3;
  if (a <= -kLimit && b < kLimit) s.rotside = 2;
  Tarvel& t = p.tarvel();
  t.rotleftbtn.visible = true;
  t.rotrightbtn.visible = false;
}

void attachRotation(Tarvel& t) {
  bindClick(t.activateleftbtn, activateleftbtn_Click);
  bindClick(t.rotleftbtn, rotleftbtn_Click);
  bindClick(t.rotrightbtn, rotrightbtn_Click);
  bindClick(t.activaterightbtn, activaterightbtn_Click);
  bindClick(t.reactivateleftbtn, reactivateleftbtn_Click);
  t.rotleftbtn.picture = rotleftPicture();
  t.rotrightbtn.picture = rotrightPicture();
  // The other view-changing control beside these: "Quick view change".
}

}  // namespace gp
