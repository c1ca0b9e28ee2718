// Curved elements: each record gives two elliptic arcs of F points, joined into a ladder of
// ribs and arc segments (line group 10) with a row of faces between them. The three readers
// differ only in the axis the arcs are laid across.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/numbers.h"
#include "engine/engine.h"
#include "state/curves.h"
#include "scene/reader.h"
#include "scene/scene.h"

namespace gp {

namespace {

// The points of a load end at slot 8000: the slots above belong to the painters.
constexpr double kLastPointSlot = 8000;

// The ten fields of one arc, in file order; radii A and B as the file gives them.
struct Arc {
  double start, sweep, radA, radB, cenx, ceny, cenz, tw0, twstep, twrad;
};

struct Curve {
  Arc arc[2];
};

// The table columns of arc 1 or 2; radius A and B go to the columns of the axes they run
// along for the reader's axis.
struct ArcColumns {
  CurveTable::Column *start, *sweep, *radA, *radB, *cenx, *ceny, *cenz, *tw0, *twstep, *twrad;
};

ArcColumns arcColumns(CurveTable& t, int arc, Axis axis) {
  if (arc == 1) {
    return {&t.cv1start,
            &t.cv1sweep,
            axis == Axis::X ? &t.cv1radz : &t.cv1radx,
            axis == Axis::Y ? &t.cv1radz : &t.cv1rady,
            &t.cv1cenx,
            &t.cv1ceny,
            &t.cv1cenz,
            &t.cv1tw0,
            &t.cv1twstep,
            &t.cv1twrad};
  }
  return {&t.cv2start,
          &t.cv2sweep,
          axis == Axis::X ? &t.cv2radz : &t.cv2radx,
          axis == Axis::Y ? &t.cv2radz : &t.cv2rady,
          &t.cv2cenx,
          &t.cv2ceny,
          &t.cv2cenz,
          &t.cv2tw0,
          &t.cv2twstep,
          &t.cv2twrad};
}

Arc readArc(ItemReader& in) {
  Arc a;
  for (double* field : {&a.start, &a.sweep, &a.radA, &a.radB, &a.cenx, &a.ceny, &a.cenz, &a.tw0,
                        &a.twstep, &a.twrad}) {
    *field = in.readNumber();
  }
  return a;
}

void stageArc(SceneWrites& w, const ArcColumns& c, std::size_t i, const Arc& a) {
  w.set((*c.start)[i], a.start);
  w.set((*c.sweep)[i], a.sweep);
  w.set((*c.radA)[i], a.radA);
  w.set((*c.radB)[i], a.radB);
  w.set((*c.cenx)[i], a.cenx);
  w.set((*c.ceny)[i], a.ceny);
  w.set((*c.cenz)[i], a.cenz);
  w.set((*c.tw0)[i], a.tw0);
  w.set((*c.twstep)[i], a.twstep);
  w.set((*c.twrad)[i], a.twrad);
}

// The arc's centre coordinate on the reader's axis.
double axialCentre(Axis axis, const Arc& a) {
  return axis == Axis::X ? a.cenx : axis == Axis::Y ? a.ceny : a.cenz;
}

// The arc point at angle theta (radians) with the given axial coordinate.
Point3 arcPoint(Axis axis, const Arc& a, double theta, double axial) {
  switch (axis) {
    case Axis::X:
      return {axial, a.ceny + a.radB * std::sin(theta), a.cenz + a.radA * std::cos(theta)};
    case Axis::Y:
      return {a.cenx + a.radA * std::sin(theta), axial, a.cenz + a.radB * std::cos(theta)};
    case Axis::Z:
      break;
  }
  return {a.cenx + a.radA * std::cos(theta), a.ceny + a.radB * std::sin(theta), axial};
}

bool readCurves(Engine& e, ItemReader& in, Axis axis) {
  SceneStore& s = e.scene;
  CurveTable& t = e.curves;
  return loadStaged(
      e, "curved element",
      [&](SceneWrites& w) {
        std::string last;
        findkeyword(in, last, "WIRECOLORS:");
        w.set(s.grpcol[10], in.readNumber());
        findkeyword(in, last, "CURVFINENESS:");
        const double F = in.readNumber();
        if (!(F >= 2 && F == std::floor(F))) {
          in.fail("fineness " + numberText(F) + " is not a whole number of at least 2");
        }
        w.set(t.cvfine, F);
        w.set(t.cvfine2, 2 * F);
        w.set(t.cvfinem1, F - 1);
        w.set(t.cvfine2m1, 2 * F - 1);

        findkeyword(in, last, "CURVDATA:");
        const ArcColumns columns[2] = {arcColumns(t, 1, axis), arcColumns(t, 2, axis)};
        std::vector<Curve> curves;
        double points = 0;
        for (std::size_t i = 1; i <= CurveTable::kRecords; ++i) {
          const std::int16_t tag = in.readTag();
          Curve cv;
          cv.arc[0] = readArc(in);
          cv.arc[1] = readArc(in);
          w.set(t.cvtag[i], tag);
          stageArc(w, columns[0], i, cv.arc[0]);
          stageArc(w, columns[1], i, cv.arc[1]);
          if (tag == kEndRecord) break;
          points += 2 * F;
          if (points > kLastPointSlot) {
            in.fail("curve record " + std::to_string(i) + " puts its points up to slot " +
                    numberText(points) + ", past slot 8000");
          }
          curves.push_back(cv);
        }
        const double n = static_cast<double>(curves.size());
        w.set(t.cvcount, n);
        w.set(s.nsingle, points);

        // Points: arc 1 then arc 2 of each record, F points each, from slot 1 on.
        // F is at most 4000 once a record is counted (2F points within slot 8000).
        const long fine = curves.empty() ? 0 : static_cast<long>(F);
        long q = 0;
        for (const Curve& cv : curves) {
          for (const Arc& a : cv.arc) {
            const double a0 = a.start * kPi / 180;
            const double a1 = (a.start + a.sweep) * kPi / 180;
            const double centre = axialCentre(axis, a);
            double tau = a.tw0;
            for (long k = 0; k < fine; ++k) {
              ++q;
              // From the start angle towards s - w.
              const double theta = a0 + (static_cast<double>(k) / (F - 1)) * (a0 - a1);
              double axial = centre;
              if (a.twstep != 0) {
                tau = tau - a.twstep;
                axial = centre - a.twrad * std::cos(tau * kPi / 180);
              }
              setPoint(w, s, q, arcPoint(axis, a, theta, axial));
            }
          }
        }

        // Lines: per record the F ribs, then the segments of arc 1, then those of arc 2.
        long line = 1;
        auto addLine = [&](long from, long to) {
          w.set(s.linestart, static_cast<std::size_t>(line), static_cast<double>(from));
          w.set(s.lineend, static_cast<std::size_t>(line), static_cast<double>(to));
          ++line;
        };
        for (long r = 0; r < static_cast<long>(curves.size()); ++r) {
          const long P = 2 * fine * r;
          for (long k = 0; k < fine; ++k) addLine(P + 1 + k, P + fine + 1 + k);
          for (long k = 0; k + 1 < fine; ++k) addLine(P + 1 + k, P + 2 + k);
          for (long k = 0; k + 1 < fine; ++k) addLine(P + fine + 1 + k, P + fine + 2 + k);
        }
        w.set(s.grpn[10], static_cast<double>(line - 1));

        // Faces between segment k of arc 1 and segment k of arc 2, in the slot of arc 1's
        // point k; only the corners are written.
        for (long r = 0; r < static_cast<long>(curves.size()); ++r) {
          const long P = 2 * fine * r;
          for (long k = 0; k + 1 < fine; ++k) {
            const auto f = static_cast<std::size_t>(P + 1 + k);
            w.set(s.facea, f, static_cast<double>(P + 2 + k));
            w.set(s.faceb, f, static_cast<double>(P + 1 + k));
            w.set(s.facec, f, static_cast<double>(P + fine + 2 + k));
            w.set(s.faced, f, static_cast<double>(P + fine + 1 + k));
          }
        }
      },
      Clear::Counts);
}

bool curved(Engine& e, Axis axis) {
  return loadAndPaint(e, "curved element", SegMode::SingleRun,
                      [&](ItemReader& in) { return readCurves(e, in, axis); });
}

}  // namespace

bool curvxbas(Engine& e) { return curved(e, Axis::X); }
bool curvybas(Engine& e) { return curved(e, Axis::Y); }
bool curvzbas(Engine& e) { return curved(e, Axis::Z); }

}  // namespace gp
