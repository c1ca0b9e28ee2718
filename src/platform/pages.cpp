#include "platform/pages.h"

#include <cstdint>
#include <cstdlib>

#include <sys/mman.h>

namespace gp::pages {

namespace {

// Under the address checker every block comes from the heap, where it watches the bounds.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUsePages = false;
#else
constexpr bool kUsePages = true;
#endif

constexpr std::size_t kLargePage = std::size_t{2} << 20;

bool paged(std::size_t bytes) { return kUsePages && bytes >= kPagedBlock; }

std::size_t roundUp(std::size_t bytes, std::size_t unit) {
  return (bytes + unit - 1) / unit * unit;
}

void* map(std::size_t bytes) {
  void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  return p;
}

}  // namespace

void* zeroed(std::size_t bytes) {
  if (paged(bytes)) return map(bytes);
  void* p = std::calloc(bytes ? bytes : 1, 1);
  if (!p) throw std::bad_alloc();
  return p;
}

void* prepared(std::size_t bytes) {
  if (!paged(bytes)) {
    void* p = std::malloc(bytes ? bytes : 1);
    if (!p) throw std::bad_alloc();
    return p;
  }
  if (bytes < kLargePage / 2) {
    void* p = map(bytes);
    madvise(p, bytes, MADV_POPULATE_WRITE);  // a system without it faults the pages in later
    return p;
  }
  // Aligned on a large page, so that the system can back the block with large pages: take one
  // large page more and give back the ends beyond the aligned block.
  const std::size_t size = roundUp(bytes, kLargePage);
  auto* raw = static_cast<char*>(map(size + kLargePage));
  const auto address = reinterpret_cast<std::uintptr_t>(raw);
  char* block = raw + (roundUp(address, kLargePage) - address);
  if (block > raw) munmap(raw, static_cast<std::size_t>(block - raw));
  if (char* end = raw + size + kLargePage; end > block + size) {
    munmap(block + size, static_cast<std::size_t>(end - (block + size)));
  }
  madvise(block, size, MADV_HUGEPAGE);
  madvise(block, size, MADV_POPULATE_WRITE);
  return block;
}

void releaseZeroed(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  if (paged(bytes)) {
    munmap(block, bytes);
  } else {
    std::free(block);
  }
}

void releasePrepared(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  if (!paged(bytes)) {
    std::free(block);
  } else if (bytes < kLargePage / 2) {
    munmap(block, bytes);
  } else {
    munmap(block, roundUp(bytes, kLargePage));
  }
}

}  // namespace gp::pages
