// Large blocks of memory taken from the system in whole pages. A fresh page costs a trap on
// its first touch, which on some machines outweighs writing it: a block that may stay mostly
// untouched is left to fault page by page, a block about to be written whole is made at once.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <vector>

namespace gp::pages {

// At least this many bytes are taken as pages; smaller blocks come from the heap.
constexpr std::size_t kPagedBlock = 8192;

// Where large blocks come from.
enum class Source { Heap, Pages };
// Pages, but the heap under the address checker, which watches the bounds of heap blocks.
#if defined(__SANITIZE_ADDRESS__)
constexpr Source kLargeBlocks = Source::Heap;
#else
constexpr Source kLargeBlocks = Source::Pages;
#endif

// `bytes` of zeros; a page costs nothing until written. Throws std::bad_alloc.
void* zeroed(std::size_t bytes, Source from = kLargeBlocks);
class Spares;

// `bytes` made at once, in large pages where the system offers them, for a block about to be
// written whole; its contents are unspecified. With `spares`, a block they keep of that size
// is taken. Throws std::bad_alloc.
void* prepared(std::size_t bytes, Source from = kLargeBlocks, Spares* spares = nullptr);
// Give back a block of the size, and from the source, it was taken with; a prepared block to
// `spares` where they have room.
void releaseZeroed(void* block, std::size_t bytes, Source from = kLargeBlocks) noexcept;
void releasePrepared(void* block, std::size_t bytes, Source from = kLargeBlocks,
                     Spares* spares = nullptr) noexcept;

// Blocks of pages given back, kept for the next block of the same size and kind, up to a bound:
// for a caller that makes programs one after another in one process, whose blocks would
// otherwise be mapped, faulted in and unmapped again each time. Its owner passes it where
// blocks are taken and keeps it alive as long as any of them; what it keeps goes back to the
// system when it ends. One thread at a time.
class Spares {
 public:
  explicit Spares(std::size_t bound = std::size_t{64} << 20) : bound_(bound) {}
  ~Spares();
  Spares(const Spares&) = delete;
  Spares& operator=(const Spares&) = delete;

  // Zeroed blocks (taken with `zeroed`) are given back zeroed again; prepared ones (mapped
  // by `prepared`, in large pages) as they were left.
  enum class Kind { Zeroed, Prepared };
  // A kept block of `bytes` and `kind`; nullptr when none is kept.
  void* take(std::size_t bytes, Kind kind = Kind::Zeroed);
  // Keeps a paged block of `bytes` and `kind`; false, and nothing kept, when that would pass
  // the bound.
  [[nodiscard]] bool keep(void* block, std::size_t bytes, Kind kind = Kind::Zeroed);
  // The bytes kept.
  std::size_t kept() const { return kept_; }

 private:
  struct Block {
    void* block;
    std::size_t bytes;
    Kind kind;
  };
  std::size_t bound_, kept_ = 0;
  std::vector<Block> blocks_;
};

// Tells the heap of this process to keep what is given back, up to a bound, rather than return
// it to the system and fault it in again: loads build large temporary lists again and again.
// It changes the whole process's heap, so an executable's main calls it, once, first.
void keepFreedHeap();

// A block of `n` T, prepared as above, for a vector that is filled as soon as it is sized;
// with `spares`, taken from and given back to them.
template <class T>
struct PreparedAllocator {
  using value_type = T;
  using propagate_on_container_move_assignment = std::true_type;
  using propagate_on_container_swap = std::true_type;
  PreparedAllocator() = default;
  explicit PreparedAllocator(Spares* s) : spares(s) {}
  template <class U>
  PreparedAllocator(const PreparedAllocator<U>& other) : spares(other.spares) {}
  // A copy of a vector takes its own blocks: the spares stay with the program that owns them.
  PreparedAllocator select_on_container_copy_construction() const { return {}; }
  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
    return static_cast<T*>(prepared(n * sizeof(T), kLargeBlocks, spares));
  }
  void deallocate(T* p, std::size_t n) noexcept {
    releasePrepared(p, n * sizeof(T), kLargeBlocks, spares);
  }
  template <class U>
  bool operator==(const PreparedAllocator<U>& other) const { return spares == other.spares; }

  Spares* spares = nullptr;
};

}  // namespace gp::pages
