// The transformation script: commands that move, turn, resize or replicate the points that
// a reader has just loaded, read on from the reader's open file up to "STOP".
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/numbers.h"
#include "engine/engine.h"
#include "scene/reader.h"
#include "scene/scene.h"
#include "scene/script.h"

namespace gp {

namespace {

constexpr int kPointRecordLimit = 10000;
constexpr int kRangeRecordLimit = 7000;

class Script {
 public:
  Script(Engine& e, ItemReader& in) : e_(e), s_(e.scene), pl_(e.place), in_(in) {}

  // The units of work counted so far.
  double work() const { return work_; }

  void run(const std::string& word) {
    if (word == "YTRANSFORMATIONS:") return setCoordinates(Axis::Y);
    if (word == "ZTRANSFORMATIONS:") return setCoordinates(Axis::Z);
    if (word == "RESIZE:") return resize();
    if (word == "XROTATETRANSLATE:") return rotateTranslate(Axis::X);
    if (word == "YROTATETRANSLATE:") return rotateTranslate(Axis::Y);
    if (word == "ZROTATETRANSLATE:") return rotateTranslate(Axis::Z);
    if (word == "TRANSLATE:") return translate(1);
    if (word == "STEP10TRANSLATE:") return translate(10);
    if (word == "ZWRAP:") return wrap(Axis::Z);
    if (word == "XWRAP:") return wrap(Axis::X);
    if (word == "YWRAP:") return wrap(Axis::Y);
    // "XTRANSFORMATIONS:" and every word that names no command.
    setCoordinates(Axis::X);
  }

 private:
  // A point number as a slot: rounded, and inside 0..10000.
  long slot(double i) {
    auto k = indexInRange(i, 0, kPointSlots);
    if (!k) in_.fail("point " + numberText(i) + " is outside 0..10000");
    return *k;
  }

  // Counts `units` of work; past kScriptWorkLimit the script stops here.
  void spend(double units) {
    if (work_ + units > kScriptWorkLimit) {
      in_.fail("the script would pass " + numberText(kScriptWorkLimit) +
               " units of work (a point moved is one), so it stops here; the points it moved "
               "so far stay moved");
    }
    work_ += units;
  }

  // The work of moving the slots first, first + step, ... up to last (rounded bounds): the
  // slots of it that lie inside 0..10000, at least 1.
  static double rangeWork(double first, double last, double step) {
    const double lo = std::max(first, 0.0);
    const double hi = std::min(last, static_cast<double>(kPointSlots));
    if (hi < lo) return 1;
    // The slots first + j step inside lo..hi.
    const double j0 = std::ceil((lo - first) / step), j1 = std::floor((hi - first) / step);
    return std::max(1.0, j1 - j0 + 1);
  }

  // Runs `f` on the slots from, from + step, ... up to `to`, the bounds rounded first; counts
  // its work before it moves a point.
  template <class F>
  void forRange(double from, double to, double step, F f) {
    const double first = roundHalfEven(from), last = roundHalfEven(to);
    spend(rangeWork(first, last, step));
    for (double i = first; i <= last; i += step) f(slot(i));
  }

  // The slots first .. last (whole numbers), counted by the caller.
  template <class F>
  void moveRange(double first, double last, F f) {
    for (double i = first; i <= last; i += 1) f(slot(i));
  }

  void setCoordinates(Axis axis) {
    SceneStore::Slots& w = axis == Axis::X ? s_.xw : axis == Axis::Y ? s_.yw : s_.zw;
    SceneStore::Slots& o = axis == Axis::X ? s_.xorig : axis == Axis::Y ? s_.yorig : s_.zorig;
    for (int r = 1; r <= kPointRecordLimit; ++r) {
      double point = in_.readNumber();
      auto item = in_.next();
      if (!item) in_.fail("the file ends too early");
      if (point == kEndRecord) return;
      spend(1);
      long i = slot(point);
      // The value is stored as read: a number, or nothing (0).
      double value = 0;
      if (!item->text.empty()) {
        auto v = strictNumber(item->text);
        if (!v) {
          e_.report.error(in_.name() + ", line " + std::to_string(in_.lineNumber()) + ": value \"" +
                          item->text + "\" for point " + std::to_string(i) +
                          " is not a number; the point is left as it was");
          continue;
        }
        value = *v;
      }
      w[i] = value;
      o[i] = w[i];
    }
  }

  void resize() {
    for (int r = 1; r <= kRangeRecordLimit; ++r) {
      double from = in_.readNumber(), to = in_.readNumber();
      double sx = in_.readNumber(), sy = in_.readNumber(), sz = in_.readNumber();
      if (from == kEndRecord) return;
      forRange(from, to, 1, [&](long k) {
        setPoint(s_, k, {s_.xw[k] * sx, s_.yw[k] * sy, s_.zw[k] * sz});
      });
    }
  }

  // Where a command keeps its angle: tiltangle about x, orientangle about z, `own` about y.
  double& heldAngle(Axis axis, double& own) {
    return axis == Axis::X ? pl_.tiltangle : axis == Axis::Z ? pl_.orientangle : own;
  }

  // Reads tx, ty, tz into gridx, gridy, floorbase, where the commands leave them.
  Point3 readShift() {
    pl_.gridx = in_.readNumber();
    pl_.gridy = in_.readNumber();
    pl_.floorbase = in_.readNumber();
    return {pl_.gridx, pl_.gridy, pl_.floorbase};
  }

  void moveTo(long k, const Point3& q, const Point3& t) {
    setPoint(s_, k, {q.x + t.x, q.y + t.y, q.z + t.z});
  }

  void rotateTranslate(Axis axis) {
    for (int r = 1; r <= kRangeRecordLimit; ++r) {
      double from = in_.readNumber(), to = in_.readNumber();
      double yangle = 0;
      double& angle = heldAngle(axis, yangle);
      angle = in_.readNumber();
      const Point3 t = readShift();
      if (from == kEndRecord) return;
      angle = angle * kPi / 180;
      const double a = angle;
      forRange(from, to, 1, [&](long k) { moveTo(k, turn(axis, loadedPoint(s_, k), a), t); });
    }
  }

  void translate(double step) {
    for (int r = 1; r <= kRangeRecordLimit; ++r) {
      double from = in_.readNumber(), to = in_.readNumber();
      const Point3 t = readShift();
      if (from == kEndRecord) return;
      forRange(from, to, step, [&](long k) { moveTo(k, loadedPoint(s_, k), t); });
    }
  }

  void wrap(Axis axis) {
    for (int r = 1; r <= kRangeRecordLimit; ++r) {
      double from = in_.readNumber(), to = in_.readNumber(), degrees = in_.readNumber();
      double n = in_.readNumber(), k = in_.readNumber(), pitch = in_.readNumber();
      if (from == kEndRecord) return;
      const double a = degrees * kPi / 180;
      double yangle = 0;
      double& angle = heldAngle(axis, yangle);
      angle = 0;
      const double first = roundHalfEven(from), last = roundHalfEven(to);
      for (double m = 1; m <= n; m += 1) {
        // A block is counted before its angle turns on.
        spend(rangeWork(first + 10 * (m - 1), last + 10 * (m - 1), 1));
        angle = angle + a;
        const double ma = angle;
        const double shift = (k + m) * (m * pitch);
        moveRange(first + 10 * (m - 1), last + 10 * (m - 1), [&](long i) {
          Point3 q = turn(axis, loadedPoint(s_, i), ma);
          double& along = axis == Axis::X ? q.x : axis == Axis::Y ? q.y : q.z;
          along = along + shift;
          setPoint(s_, i, q);
        });
      }
    }
  }

  Engine& e_;
  SceneStore& s_;
  PlacementState& pl_;
  ItemReader& in_;
  double work_ = 0;
};

}  // namespace

ScriptRun tranrunCounted(Engine& e, ItemReader& in) {
  Script script(e, in);
  try {
    std::string last;
    for (;;) {
      findkeyword(in, last, "TRAN");
      last = in.readText();
      if (last == "STOP") return {true, script.work()};
      script.run(last);
    }
  } catch (const FileError& err) {
    e.report.error(std::string("transformation script stopped: ") + err.what());
    return {false, script.work()};
  }
}

bool tranrun(Engine& e, ItemReader& in) { return tranrunCounted(e, in).done; }

// A failing script is reported; the procedure has no result.
void tranrun(Engine& e) { (void)tranrun(e, e.file1); }

}  // namespace gp
