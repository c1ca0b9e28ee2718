// Element files written by tests, and comparing the scene store before and after a load.
#pragma once

#include <string>

#include "scene/store.h"

namespace gptest {

// The twelve sections of an element file; each list holds only its end record unless a
// test fills it. Records are written one per line.
struct ElementText {
  std::string colours = "1,2,3,4,5,6,7";
  std::string standard;
  std::string lineg[5];
  std::string cube400, cube600;
  std::string plane;
  std::string framing1, framing2;
  std::string script;  // follows the last section

  std::string text() const {
    auto section = [](const std::string& key, const std::string& body, const std::string& end) {
      return key + "\r\n" + body + end + "\r\n";
    };
    std::string t = section("WIRECOLORS:", colours, "");
    t += section("STANDARD:", standard, "9999,0,0,0");
    for (int g = 0; g < 5; ++g) {
      t += section("LINEG" + std::to_string(g + 1) + ":", lineg[g], "9999,9999");
    }
    t += section("AUTOCUBE400:", cube400, "9999,0,0,0,0,0,0,0,0");
    t += section("AUTOCUBE600:", cube600, "9999,0,0,0,0,0,0,0,0");
    t += section("AUTOPLANE:", plane, "9999,0,0,0,0,0,0");
    t += section("AUTOFRAMING1:", framing1, "0,9999");
    t += section("AUTOFRAMING2:", framing2, "0,9999");
    return t + script;
  }
};

// Every value of the store a load can write, compared whole.
inline bool sameStore(const gp::SceneStore& a, const gp::SceneStore& b) {
  return a.xorig == b.xorig && a.yorig == b.yorig && a.zorig == b.zorig && a.xw == b.xw &&
         a.yw == b.yw && a.zw == b.zw && a.xc == b.xc && a.yc == b.yc && a.zc == b.zc &&
         a.sx == b.sx && a.sy == b.sy && a.linestart == b.linestart && a.lineend == b.lineend &&
         a.grpn == b.grpn && a.grpcol == b.grpcol && a.grpfirst == b.grpfirst &&
         a.grplast == b.grplast && a.facea == b.facea && a.faceb == b.faceb &&
         a.facec == b.facec && a.faced == b.faced && a.facecol == b.facecol &&
         a.framing1 == b.framing1 && a.framing2 == b.framing2 && a.facekind == b.facekind &&
         a.faceturn == b.faceturn && a.faceside == b.faceside && a.cubeturn == b.cubeturn &&
         a.cubecol == b.cubecol && a.cubept1 == b.cubept1 && a.cubept2 == b.cubept2 &&
         a.facenum == b.facenum && a.nseg1 == b.nseg1 && a.nseg2 == b.nseg2 &&
         a.nseg3 == b.nseg3 && a.nseg4 == b.nseg4 && a.nsingle == b.nsingle &&
         a.segmode == b.segmode && a.loadmode == b.loadmode;
}

}  // namespace gptest
