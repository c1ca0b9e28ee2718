#include "platform/pages.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <malloc.h>

#include <sys/mman.h>

namespace gp::pages {

namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;

bool paged(std::size_t bytes, Source from) {
  return from == Source::Pages && bytes >= kPagedBlock;
}

std::size_t roundUp(std::size_t bytes, std::size_t unit) {
  return (bytes + unit - 1) / unit * unit;
}

void* map(std::size_t bytes) {
  void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  return p;
}

// Advice the system may not know: where it does not, the pages are faulted in as they are
// written, in small pages.
void populate([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
  madvise(block, bytes, MADV_POPULATE_WRITE);
#endif
}
void inLargePages([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes) {
#ifdef MADV_HUGEPAGE
  madvise(block, bytes, MADV_HUGEPAGE);
#endif
}

// A prepared block smaller than half a large page comes from the heap: being made at once in
// large pages is what pays, and a small mapping costs more to give back than its pages cost to
// fault in. A larger one is mapped in whole large pages.
bool pagedPrepared(std::size_t bytes, Source from) {
  return from == Source::Pages && bytes >= kLargePage / 2;
}
std::size_t preparedLength(std::size_t bytes) { return roundUp(bytes, kLargePage); }

}  // namespace

Spares::~Spares() {
  for (const Block& b : blocks_) munmap(b.block, b.bytes);
}

void* Spares::take(std::size_t bytes, Kind kind) {
  for (auto it = blocks_.begin(); it != blocks_.end(); ++it) {
    if (it->bytes == bytes && it->kind == kind) {
      void* block = it->block;
      kept_ -= bytes;
      blocks_.erase(it);
      return kind == Kind::Zeroed ? std::memset(block, 0, bytes) : block;
    }
  }
  return nullptr;
}

bool Spares::keep(void* block, std::size_t bytes, Kind kind) {
  if (bytes > bound_ - kept_) return false;
  blocks_.push_back({block, bytes, kind});
  kept_ += bytes;
  return true;
}

void keepFreedHeap() {
  // The address checker's heap takes no such settings.
  if constexpr (kLargeBlocks == Source::Pages) {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
  }
}

void* zeroed(std::size_t bytes, Source from) {
  if (paged(bytes, from)) return map(bytes);
  void* p = std::calloc(bytes ? bytes : 1, 1);
  if (!p) throw std::bad_alloc();
  return p;
}

void* prepared(std::size_t bytes, Source from, Spares* spares) {
  if (!pagedPrepared(bytes, from)) {
    void* p = std::malloc(bytes ? bytes : 1);
    if (!p) throw std::bad_alloc();
    return p;
  }
  const std::size_t length = preparedLength(bytes);
  if (spares) {
    if (void* kept = spares->take(length, Spares::Kind::Prepared)) return kept;
  }
  // Aligned on a large page, so that the system can back the block with large pages: take one
  // large page more and give back the ends beyond the aligned block.
  auto* raw = static_cast<char*>(map(length + kLargePage));
  const auto address = reinterpret_cast<std::uintptr_t>(raw);
  char* block = raw + (roundUp(address, kLargePage) - address);
  if (block > raw) munmap(raw, static_cast<std::size_t>(block - raw));
  if (char* end = raw + length + kLargePage; end > block + length) {
    munmap(block + length, static_cast<std::size_t>(end - (block + length)));
  }
  inLargePages(block, length);
  populate(block, length);
  return block;
}

void releaseZeroed(void* block, std::size_t bytes, Source from) noexcept {
  if (!block) return;
  if (paged(bytes, from)) {
    munmap(block, bytes);
  } else {
    std::free(block);
  }
}

void releasePrepared(void* block, std::size_t bytes, Source from, Spares* spares) noexcept {
  if (!block) return;
  if (pagedPrepared(bytes, from)) {
    const std::size_t length = preparedLength(bytes);
    if (!spares || !spares->keep(block, length, Spares::Kind::Prepared)) munmap(block, length);
  } else {
    std::free(block);
  }
}

}  // namespace gp::pages
