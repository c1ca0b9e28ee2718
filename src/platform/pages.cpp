#include "platform/pages.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <mutex>
#include <vector>

#include <sys/mman.h>

namespace gp::pages {

namespace {

// Under the address checker every block comes from the heap, where it watches the bounds.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUsePages = false;
#else
constexpr bool kUsePages = true;
#endif
bool usePages = kUsePages;

constexpr std::size_t kLargePage = std::size_t{2} << 20;

bool paged(std::size_t bytes) { return usePages && bytes >= kPagedBlock; }

// The heap keeps what it is given back, up to a bound, rather than handing it to the system
// and faulting it in again: loads build large temporary lists again and again. The large
// blocks above are kept by this file; left alone, the heap would go back to the system early.
const bool kHeapKeepsFreedMemory = [] {
  if (kUsePages) {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
  }
  return true;
}();

std::size_t roundUp(std::size_t bytes, std::size_t unit) {
  return (bytes + unit - 1) / unit * unit;
}

void* map(std::size_t bytes) {
  void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  return p;
}

// Blocks given back, kept for the next block of the same size (a program or a picture made
// again), whose pages are then written at no cost, up to a bound; the others go back to the
// system.
class Spares {
 public:
  void* take(std::size_t bytes) {
    std::lock_guard lock(mutex_);
    for (auto it = blocks_.begin(); it != blocks_.end(); ++it) {
      if (it->bytes == bytes) {
        void* block = it->block;
        kept_ -= bytes;
        blocks_.erase(it);
        return block;
      }
    }
    return nullptr;
  }
  bool keep(void* block, std::size_t bytes) {
    std::lock_guard lock(mutex_);
    if (kept_ + bytes > kMaxKept) return false;
    blocks_.push_back({block, bytes});
    kept_ += bytes;
    return true;
  }

 private:
  static constexpr std::size_t kMaxKept = std::size_t{64} << 20;
  struct Block {
    void* block;
    std::size_t bytes;
  };
  std::mutex mutex_;
  std::vector<Block> blocks_;
  std::size_t kept_ = 0;
};

// Zeroed blocks are kept at their length, prepared ones at their mapped length.
Spares& zeroedSpares() {
  static Spares* spares = new Spares;  // outlives every block, also those freed at exit
  return *spares;
}
Spares& preparedSpares() {
  static Spares* spares = new Spares;
  return *spares;
}

std::size_t preparedLength(std::size_t bytes) {
  return bytes < kLargePage / 2 ? bytes : roundUp(bytes, kLargePage);
}

}  // namespace

void takeFromPages(bool pages) { usePages = pages; }

void* zeroed(std::size_t bytes) {
  if (!paged(bytes)) {
    void* p = std::calloc(bytes ? bytes : 1, 1);
    if (!p) throw std::bad_alloc();
    return p;
  }
  if (void* p = zeroedSpares().take(bytes)) return std::memset(p, 0, bytes);
  return map(bytes);
}

void* prepared(std::size_t bytes) {
  if (!paged(bytes)) {
    void* p = std::malloc(bytes ? bytes : 1);
    if (!p) throw std::bad_alloc();
    return p;
  }
  const std::size_t length = preparedLength(bytes);
  if (void* p = preparedSpares().take(length)) return p;
  if (length == bytes) {
    void* p = map(bytes);
    madvise(p, bytes, MADV_POPULATE_WRITE);  // a system without it faults the pages in later
    return p;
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
  madvise(block, length, MADV_HUGEPAGE);
  madvise(block, length, MADV_POPULATE_WRITE);
  return block;
}

void releaseZeroed(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  if (!paged(bytes)) {
    std::free(block);
  } else if (!zeroedSpares().keep(block, bytes)) {
    munmap(block, bytes);
  }
}

void releasePrepared(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  const std::size_t length = preparedLength(bytes);
  if (!paged(bytes)) {
    std::free(block);
  } else if (!preparedSpares().keep(block, length)) {
    munmap(block, length);
  }
}

}  // namespace gp::pages
