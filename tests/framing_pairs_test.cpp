// Framing lists of face, count pairs (element and older cube files): merged per face slot,
// they leave the store as a write for every pair made in file order would, and cost one
// staged write per slot however long the list is.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/itemstream.h"
#include "platform/numbers.h"
#include "program.h"
#include "scene/reader.h"

namespace {

// The list staged pair by pair, as written in the file: what the merged staging must equal.
void stageEveryPair(gp::ItemReader& in, gp::SceneWrites& w, gp::SceneStore& s,
                    gp::SceneStore::Slots& framing) {
  for (;;) {
    const double face = in.readNumber(), count = in.readNumber();
    const auto slot = gp::indexInRange(face, 0, 10000);
    if (!slot) in.fail("AUTOFRAMING1: names face " + gp::numberText(face) + ", outside 0..10000");
    w.set(s.facenum, face);
    w.set(framing, static_cast<std::size_t>(*slot), count == 9999 ? 0 : count);
    if (count == 9999) return;
  }
}

// Counts and a face number already in the store, so that a lost or stray write shows.
void fillFraming(gp::SceneStore& s) {
  for (std::size_t i = 0; i <= 10000; i += 7) s.framing1[i] = 50 + static_cast<double>(i % 13);
  s.facenum = 123;
}

}  // namespace

TEST(FramingPairs, MergedEqualsEveryPairMadeInOrder) {
  struct Case {
    const char* what;
    const char* list;
    std::size_t writes;  // staged: one per slot touched, and facenum
  };
  const Case cases[] = {
      {"only the end pair", "0,9999,TRAN", 2},
      {"pairs, then the end pair on a face of its own", "1,4,2,5,7,9999,TRAN", 4},
      {"a face again: the last count wins", "3,1,3,2,3,8,0,9999,TRAN", 3},
      {"the end pair zeroes a face counted before", "3,4,5,6,3,9999,TRAN", 3},
      {"fractional faces, rounded half to even", "2.5,1,3.5,2,2,3,4,9,0.5,9999,TRAN", 4},
      {"the first and the last slot", "10000,6,0,7,10000,9999,TRAN", 3},
      {"-0 kept as facenum", "4,1,-0,9999,TRAN", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    gp::Program merged, every;
    fillFraming(merged.scene);
    fillFraming(every.scene);
    gp::SceneWrites wm, we;
    auto inm = gp::ItemReader::fromText(c.list, "post.txt");
    auto ine = gp::ItemReader::fromText(c.list, "post.txt");
    gp::readFramingPairs(inm, wm, merged.scene, merged.scene.framing1, "AUTOFRAMING1:");
    stageEveryPair(ine, we, every.scene, every.scene.framing1);
    EXPECT_EQ(wm.size(), c.writes);
    wm.apply();
    we.apply();
    EXPECT_TRUE(merged.scene == every.scene);
    EXPECT_EQ(std::signbit(merged.scene.facenum), std::signbit(every.scene.facenum));
    EXPECT_EQ(inm.readText(), "TRAN");  // the list ends at its end pair
  }
}

TEST(FramingPairs, AFaceOutsideTheSlotsIsRefusedWhereverItStands) {
  for (const char* list : {"10001,1,0,9999", "1,1,-1,2,0,9999", "1,1,2,2,10000.6,9999"}) {
    gp::Program p;
    gp::SceneWrites w;
    auto in = gp::ItemReader::fromText(list, "post.txt");
    EXPECT_THROW(gp::readFramingPairs(in, w, p.scene, p.scene.framing1, "AUTOFRAMING1:"),
                 gp::FileError)
        << list;
  }
}

TEST(FramingPairs, TwoMillionPairsStageOneWritePerSlot) {
  // 2,000,000 pairs over 100 faces: 100 slots, the end pair's slot and facenum.
  std::string list;
  list.reserve(2'000'000 * 9);
  for (int r = 0; r < 2'000'000; ++r) {
    list += std::to_string(r % 100);
    list += ',';
    list += std::to_string(r % 7 + 1);
    list += '\n';
  }
  list += "500,9999\n";
  gp::Program p;
  gp::SceneWrites w;
  auto in = gp::ItemReader::fromText(std::move(list), "post.txt");
  gp::readFramingPairs(in, w, p.scene, p.scene.framing2, "AUTOFRAMING2:");
  EXPECT_EQ(w.size(), 102u);
  w.apply();
  EXPECT_EQ(p.scene.framing2[99], (1'999'999 % 7) + 1);
  EXPECT_EQ(p.scene.framing2[500], 0);
  EXPECT_EQ(p.scene.facenum, 500);
}
