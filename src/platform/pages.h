// Large blocks of memory taken from the system in whole pages. A fresh page costs a trap on
// its first touch, which on some machines outweighs writing it: a block that may stay mostly
// untouched is left to fault page by page, a block about to be written whole is made at once.
// A block given back is kept for the next block of its size, up to a bound.
#pragma once

#include <cstddef>
#include <new>

namespace gp::pages {

// At least this many bytes are taken as pages; smaller blocks come from the heap.
constexpr std::size_t kPagedBlock = 8192;

// `bytes` of zeros; a page costs nothing until written. Throws std::bad_alloc.
void* zeroed(std::size_t bytes);
// `bytes` made at once, in large pages where the system offers them, for a block about to be
// written whole; its contents are unspecified. Throws std::bad_alloc.
void* prepared(std::size_t bytes);
// Whether large blocks are taken as pages: by default yes, but under the address checker,
// which watches the bounds of heap blocks. For tests of both ways; change it only while no
// block is out.
void takeFromPages(bool pages);
// Give back a block of the size it was taken with.
void releaseZeroed(void* block, std::size_t bytes) noexcept;
void releasePrepared(void* block, std::size_t bytes) noexcept;

// A block of `n` T, prepared as above: for a vector that is filled as soon as it is sized.
template <class T>
struct PreparedAllocator {
  using value_type = T;
  PreparedAllocator() = default;
  template <class U>
  PreparedAllocator(const PreparedAllocator<U>&) {}
  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
    return static_cast<T*>(prepared(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) noexcept { releasePrepared(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const PreparedAllocator<U>&) const { return true; }
};

}  // namespace gp::pages
