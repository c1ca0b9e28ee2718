// Large blocks in whole pages and from the heap: zeroed blocks read as zeros however often they
// are taken again, prepared blocks can be written whole and large ones are aligned, and a
// block given back leaves the others as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/pages.h"

namespace {

namespace pages = gp::pages;
using pages::Source;

bool allZero(const void* block, std::size_t bytes) {
  const auto* b = static_cast<const unsigned char*>(block);
  return std::all_of(b, b + bytes, [](unsigned char c) { return c == 0; });
}

// Sizes from the heap, small and large page blocks, and a block of large pages and a bit.
const std::size_t kSizes[] = {100, pages::kPagedBlock - 1, pages::kPagedBlock, 80008,
                              (1u << 20) - 8, 1u << 20, 897u * 581 * 4, (2u << 20) + 4096};
// Both sources are tried in every build: pages are what a program outside the address checker
// takes, the heap what it takes under it.
const Source kSources[] = {Source::Pages, Source::Heap};

TEST(Pages, ZeroedBlocksAreZerosEachTimeTheyAreTaken) {
  for (Source from : kSources) {
    for (std::size_t bytes : kSizes) {
      for (int round = 0; round < 3; ++round) {
        void* block = pages::zeroed(bytes, from);
        ASSERT_TRUE(allZero(block, bytes)) << bytes << " bytes, round " << round;
        std::memset(block, 0x5a, bytes);  // given back dirty: the next one must be zeros again
        pages::releaseZeroed(block, bytes, from);
      }
    }
  }
}

TEST(Pages, PreparedBlocksHoldWhatIsWrittenAndLargePagedOnesAreAligned) {
  for (Source from : kSources) {
    std::vector<std::pair<unsigned char*, std::size_t>> held;
    for (std::size_t bytes : kSizes) {
      auto* block = static_cast<unsigned char*>(pages::prepared(bytes, from));
      if (from == Source::Pages && bytes >= (1u << 20)) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % (2u << 20), 0u) << bytes;
      }
      std::memset(block, static_cast<int>(bytes % 251), bytes);
      held.emplace_back(block, bytes);
    }
    // Every block still holds its own bytes once all are out.
    for (auto [block, bytes] : held) {
      const auto want = static_cast<unsigned char>(bytes % 251);
      EXPECT_TRUE(std::all_of(block, block + bytes, [&](unsigned char c) { return c == want; }))
          << bytes;
    }
    for (auto [block, bytes] : held) pages::releasePrepared(block, bytes, from);
  }
}

TEST(Pages, ABlockGivenBackLeavesTheOthersWhole) {
  // Prepared blocks of large pages are mapped past their length: a release that unmapped one
  // page too many, or too few, would take a neighbour with it or leak the rest.
  for (std::size_t bytes : {std::size_t{4} << 20, (std::size_t{2} << 20) + 4096}) {
    std::vector<unsigned char*> blocks;
    for (int i = 0; i < 12; ++i) {
      blocks.push_back(static_cast<unsigned char*>(pages::prepared(bytes, Source::Pages)));
      std::memset(blocks.back(), i + 1, bytes);
    }
    for (int i = 0; i < 12; i += 2) pages::releasePrepared(blocks[i], bytes, Source::Pages);
    for (int i = 1; i < 12; i += 2) {
      EXPECT_EQ(blocks[i][0], i + 1);
      EXPECT_EQ(blocks[i][bytes - 1], i + 1);
    }
    for (int i = 1; i < 12; i += 2) pages::releasePrepared(blocks[i], bytes, Source::Pages);
  }
}

// Spares keep paged blocks up to their bound, give one back only for its own size, zeroed,
// and unmap what they still keep when they end.
TEST(Pages, SparesKeepUpToTheirBoundAndGiveBackBySize) {
  constexpr std::size_t kBytes = 64 * 1024;
  pages::Spares spares(3 * kBytes);
  std::vector<void*> blocks;
  for (int i = 0; i < 4; ++i) {
    blocks.push_back(pages::zeroed(kBytes, Source::Pages));
    std::memset(blocks.back(), 0x77, kBytes);
  }
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(spares.keep(blocks[i], kBytes));
  EXPECT_FALSE(spares.keep(blocks[3], kBytes));  // past the bound: the owner gives it back
  pages::releaseZeroed(blocks[3], kBytes, Source::Pages);
  EXPECT_EQ(spares.kept(), 3 * kBytes);

  EXPECT_EQ(spares.take(kBytes / 2), nullptr);  // no block of that size: taken anew
  void* again = spares.take(kBytes);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again == blocks[0] || again == blocks[1] || again == blocks[2]);
  EXPECT_TRUE(allZero(again, kBytes));
  EXPECT_EQ(spares.kept(), 2 * kBytes);
  EXPECT_TRUE(spares.keep(again, kBytes));
}

// A prepared block given back to spares is taken again as it was left, by a block of its
// size only, never for a zeroed one; a block past the bound is unmapped.
TEST(Pages, PreparedBlocksGoBackToSparesAsTheyWereLeft) {
  constexpr std::size_t kBytes = 897u * 581 * 4;  // a drawing area's pixels: large pages
  pages::Spares spares(std::size_t{3} << 20);  // room for one such block
  auto* block = static_cast<unsigned char*>(pages::prepared(kBytes, Source::Pages, &spares));
  std::memset(block, 0x3c, kBytes);
  pages::releasePrepared(block, kBytes, Source::Pages, &spares);
  EXPECT_EQ(spares.kept(), std::size_t{2} << 20);  // its mapped length
  EXPECT_EQ(spares.take(std::size_t{2} << 20), nullptr);  // not a zeroed block
  auto* again = static_cast<unsigned char*>(pages::prepared(kBytes, Source::Pages, &spares));
  EXPECT_EQ(again, block);
  EXPECT_EQ(again[kBytes - 1], 0x3c);
  EXPECT_EQ(spares.kept(), 0u);
  auto* other = static_cast<unsigned char*>(pages::prepared(kBytes, Source::Pages, &spares));
  EXPECT_NE(other, again);
  pages::releasePrepared(again, kBytes, Source::Pages, &spares);
  pages::releasePrepared(other, kBytes, Source::Pages, &spares);  // past the bound: unmapped
  EXPECT_EQ(spares.kept(), std::size_t{2} << 20);
}

}  // namespace
