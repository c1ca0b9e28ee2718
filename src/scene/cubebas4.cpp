// The older cube layout: four wire colours, four sections of up to 200 single cubes, one a
// point segment and a line group, and two lists of framing pairs; a transformation script
// follows.
#include <array>
#include <string>

#include "engine/engine.h"
#include "scene/reader.h"
#include "scene/scene.h"

namespace gp {

namespace {

constexpr int kSections = 4;

const char* const kSectionKeywords[kSections] = {"AUTOCUBE000:", "AUTOCUBE200:", "AUTOCUBE400:",
                                                 "AUTOCUBE600:"};

bool readCubebas4(Engine& e, ItemReader& in) {
  SceneStore& s = e.scene;
  return loadStaged(e, "older cube file", [&](SceneWrites& w) {
    std::string last;
    findkeyword(in, last, "WIRECOLORS:");
    for (int g = 6; g <= 9; ++g) w.set(s.grpcol[static_cast<std::size_t>(g)], in.readNumber());

    const std::array<double*, kSections> nseg{&s.nseg1, &s.nseg2, &s.nseg3, &s.nseg4};
    long linesBefore = 0;  // lines of the sections read so far (groups 1..5 are empty)
    for (int k = 0; k < kSections; ++k) {
      findkeyword(in, last, kSectionKeywords[k]);
      const long first = segmentStart(k + 1);
      CubeCounters c{first, linesBefore + 1, first};
      readCubeList(in, w, s, kCubesPerSection * k, kCubesPerSection, c);
      w.set(s.grpn[static_cast<std::size_t>(6 + k)], static_cast<double>(c.line - 1 - linesBefore));
      w.set(*nseg[static_cast<std::size_t>(k)], static_cast<double>(c.point - first));
      linesBefore = c.line - 1;
    }

    findkeyword(in, last, "AUTOFRAMING1:");
    readFramingPairs(in, w, s, s.framing1, "AUTOFRAMING1:");
    findkeyword(in, last, "AUTOFRAMING2:");
    readFramingPairs(in, w, s, s.framing2, "AUTOFRAMING2:");
  });
}

}  // namespace

bool cubebas4(Engine& e) {
  return loadAndPaint(e, "older cube file", SegMode::AllSegments, [&](ItemReader& in) { return readCubebas4(e, in); });
}

}  // namespace gp
