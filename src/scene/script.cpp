// The transformation script: commands that move, turn, resize or replicate the points that
// a reader has just loaded, read on from the reader's open file up to "STOP".
#include <cmath>
#include <string>

#include "platform/numbers.h"
#include "program.h"
#include "scene/reader.h"
#include "scene/scene.h"

namespace gp {

namespace {

constexpr int kPointRecordLimit = 10000;
constexpr int kRangeRecordLimit = 7000;
// Blocks of a wrap record over an empty range only turn the angle; past this many the
// angle is taken as a product instead of a running sum.
constexpr double kAngleOnlyBlocks = 1e6;

enum class Axis { X, Y, Z };

class Script {
 public:
  Script(Program& p, ItemReader& in) : p_(p), s_(p.scene), pl_(p.place), in_(in) {}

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

  void setPoint(long i, double x, double y, double z) {
    s_.xw[i] = x;
    s_.yw[i] = y;
    s_.zw[i] = z;
    s_.xorig[i] = x;
    s_.yorig[i] = y;
    s_.zorig[i] = z;
  }

  void setCoordinates(Axis axis) {
    for (int r = 1; r <= kPointRecordLimit; ++r) {
      double point = in_.readNumber();
      auto item = in_.next();
      if (!item) in_.fail("the file ends too early");
      if (point == 9999) return;
      long i = slot(point);
      // The value is stored as read: a number, or nothing (0).
      double value = 0;
      if (!item->text.empty()) {
        auto v = strictNumber(item->text);
        if (!v) {
          p_.report.error(in_.name() + ", line " + std::to_string(in_.lineNumber()) +
                          ": value \"" + item->text + "\" for point " + std::to_string(i) +
                          " is not a number; the point is left as it was");
          continue;
        }
        value = *v;
      }
      SceneStore::Slots& w = axis == Axis::X ? s_.xw : axis == Axis::Y ? s_.yw : s_.zw;
      SceneStore::Slots& o = axis == Axis::X ? s_.xorig : axis == Axis::Y ? s_.yorig : s_.zorig;
      w[i] = value;
      o[i] = w[i];
    }
  }

  void resize() {
    for (int r = 1; r <= kRangeRecordLimit; ++r) {
      double from = in_.readNumber(), to = in_.readNumber();
      double sx = in_.readNumber(), sy = in_.readNumber(), sz = in_.readNumber();
      if (from == 9999) return;
      for (double i = roundHalfEven(from); i <= roundHalfEven(to); i += 1) {
        long k = slot(i);
        setPoint(k, s_.xw[k] * sx, s_.yw[k] * sy, s_.zw[k] * sz);
      }
    }
  }

  void rotateTranslate(Axis axis) {
    for (int r = 1; r <= kRangeRecordLimit; ++r) {
      double from = in_.readNumber(), to = in_.readNumber();
      double yangle = 0;
      double& angle = axis == Axis::X ? pl_.tiltangle
                      : axis == Axis::Z ? pl_.orientangle
                                        : yangle;
      angle = in_.readNumber();
      pl_.gridx = in_.readNumber();
      pl_.gridy = in_.readNumber();
      pl_.floorbase = in_.readNumber();
      if (from == 9999) return;
      angle = angle * kPi / 180;
      const double a = angle, tx = pl_.gridx, ty = pl_.gridy, tz = pl_.floorbase;
      for (double i = roundHalfEven(from); i <= roundHalfEven(to); i += 1) {
        long k = slot(i);
        const double x0 = s_.xorig[k], y0 = s_.yorig[k], z0 = s_.zorig[k];
        double x, y, z;
        if (axis == Axis::X) {
          y = y0 * std::cos(a) - z0 * std::sin(a) + ty;
          z = y0 * std::sin(a) + z0 * std::cos(a) + tz;
          x = x0 + tx;
        } else if (axis == Axis::Y) {
          z = z0 * std::cos(a) - x0 * std::sin(a) + tz;
          x = z0 * std::sin(a) + x0 * std::cos(a) + tx;
          y = y0 + ty;
        } else {
          x = x0 * std::cos(a) - y0 * std::sin(a) + tx;
          y = x0 * std::sin(a) + y0 * std::cos(a) + ty;
          z = z0 + tz;
        }
        setPoint(k, x, y, z);
      }
    }
  }

  void translate(double step) {
    for (int r = 1; r <= kRangeRecordLimit; ++r) {
      double from = in_.readNumber(), to = in_.readNumber();
      pl_.gridx = in_.readNumber();
      pl_.gridy = in_.readNumber();
      pl_.floorbase = in_.readNumber();
      if (from == 9999) return;
      const double tx = pl_.gridx, ty = pl_.gridy, tz = pl_.floorbase;
      for (double i = roundHalfEven(from); i <= roundHalfEven(to); i += step) {
        long k = slot(i);
        setPoint(k, s_.xorig[k] + tx, s_.yorig[k] + ty, s_.zorig[k] + tz);
      }
    }
  }

  void wrap(Axis axis) {
    for (int r = 1; r <= kRangeRecordLimit; ++r) {
      double from = in_.readNumber(), to = in_.readNumber(), degrees = in_.readNumber();
      double n = in_.readNumber(), k = in_.readNumber(), pitch = in_.readNumber();
      if (from == 9999) return;
      const double a = degrees * kPi / 180;
      double yangle = 0;
      double& angle = axis == Axis::Z ? pl_.orientangle
                      : axis == Axis::X ? pl_.tiltangle
                                        : yangle;
      angle = 0;
      const double first = roundHalfEven(from), last = roundHalfEven(to);
      if (first > last && n > kAngleOnlyBlocks) {
        // No point moves; only the angle runs up.
        angle = std::floor(n) * a;
        continue;
      }
      for (double m = 1; m <= n; m += 1) {
        angle = angle + a;
        const double ma = angle;
        const double shift = (k + m) * (m * pitch);
        for (double i = first + 10 * (m - 1); i <= last + 10 * (m - 1); i += 1) {
          long q = slot(i);
          const double x0 = s_.xorig[q], y0 = s_.yorig[q], z0 = s_.zorig[q];
          if (axis == Axis::Z) {
            setPoint(q, x0 * std::cos(ma) - y0 * std::sin(ma), x0 * std::sin(ma) + y0 * std::cos(ma),
                     z0 + shift);
          } else if (axis == Axis::X) {
            setPoint(q, x0 + shift, y0 * std::cos(ma) - z0 * std::sin(ma),
                     y0 * std::sin(ma) + z0 * std::cos(ma));
          } else {
            setPoint(q, z0 * std::sin(ma) + x0 * std::cos(ma), y0 + shift,
                     z0 * std::cos(ma) - x0 * std::sin(ma));
          }
        }
      }
    }
  }

  Program& p_;
  SceneStore& s_;
  PlacementState& pl_;
  ItemReader& in_;
};

}  // namespace

bool tranrun(Program& p, ItemReader& in) {
  try {
    Script script(p, in);
    std::string last;
    for (;;) {
      findkeyword(in, last, "TRAN");
      last = in.readText();
      if (last == "STOP") return true;
      script.run(last);
    }
  } catch (const FileError& e) {
    p.report.error(std::string("transformation script stopped: ") + e.what());
    return false;
  }
}

void tranrun(Program& p) { tranrun(p, p.scene.file1); }

}  // namespace gp
