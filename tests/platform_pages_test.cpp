// Large blocks in whole pages: zeroed blocks read as zeros however often they are taken again,
// prepared blocks can be written whole, and what is given back is reused or unmapped
// without touching another block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/pages.h"

namespace {

namespace pages = gp::pages;

// Blocks taken as pages for the length of a test, as in a program outside the address checker.
struct AsPages {
  AsPages() { pages::takeFromPages(true); }
  ~AsPages() {
#if defined(__SANITIZE_ADDRESS__)
    pages::takeFromPages(false);
#endif
  }
};

bool allZero(const void* block, std::size_t bytes) {
  const auto* b = static_cast<const unsigned char*>(block);
  return std::all_of(b, b + bytes, [](unsigned char c) { return c == 0; });
}

// Sizes from the heap, small and large page blocks, and a block of large pages and a bit.
const std::size_t kSizes[] = {100, pages::kPagedBlock - 1, pages::kPagedBlock, 80008,
                              (1u << 20) - 8, 1u << 20, 897u * 581 * 4, (2u << 20) + 4096};

TEST(Pages, ZeroedBlocksAreZerosEachTimeTheyAreTaken) {
  AsPages asPages;
  for (std::size_t bytes : kSizes) {
    for (int round = 0; round < 3; ++round) {
      void* block = pages::zeroed(bytes);
      ASSERT_TRUE(allZero(block, bytes)) << bytes << " bytes, round " << round;
      std::memset(block, 0x5a, bytes);  // given back dirty: the next one must be zeros again
      pages::releaseZeroed(block, bytes);
    }
  }
}

TEST(Pages, PreparedBlocksHoldWhatIsWrittenAndLargeOnesAreAligned) {
  AsPages asPages;
  std::vector<std::pair<unsigned char*, std::size_t>> held;
  for (std::size_t bytes : kSizes) {
    auto* block = static_cast<unsigned char*>(pages::prepared(bytes));
    if (bytes >= (1u << 20)) {
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % (2u << 20), 0u);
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
  for (auto [block, bytes] : held) pages::releasePrepared(block, bytes);
}

TEST(Pages, MoreThanTheKeptBoundIsGivenBackWithoutHarmToTheRest) {
  AsPages asPages;
  constexpr std::size_t kBytes = 4u << 20;  // 40 blocks: more than the kept bound
  std::vector<unsigned char*> blocks;
  for (int i = 0; i < 40; ++i) {
    blocks.push_back(static_cast<unsigned char*>(pages::zeroed(kBytes)));
    blocks.back()[kBytes - 1] = static_cast<unsigned char>(i);
  }
  for (int i = 0; i < 40; i += 2) pages::releaseZeroed(blocks[i], kBytes);
  for (int i = 1; i < 40; i += 2) {
    EXPECT_EQ(blocks[i][kBytes - 1], i);
    EXPECT_EQ(blocks[i][0], 0);
  }
  for (int i = 1; i < 40; i += 2) pages::releaseZeroed(blocks[i], kBytes);
  void* again = pages::zeroed(kBytes);
  EXPECT_TRUE(allZero(again, kBytes));
  pages::releaseZeroed(again, kBytes);
}

}  // namespace
