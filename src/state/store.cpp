/*
 * Carves the scene rows from one zeroed page block and keeps each row's written extent, so
 * clearing, copying and comparing stop at the highest slot written. SlotBlock hands out rows in
 * order, each starting on a multiple of 8 doubles, and gives its pages to the spares or back to
 * the system when it is destroyed. Slots tracks writes below and above its split apart. Palette
 * and background colours are packed as r + 256 g + 65536 b.
 */
#include "state/store.h"

#include <algorithm>
#include <utility>

#include "platform/numbers.h"
#include "platform/pages.h"

namespace gp {

namespace {

// Rounds half to even and clamps to 0..255: 2.5 gives 2, 300 gives 255, -3 gives 0.
long component(double v) { return static_cast<long>(std::clamp(roundHalfEven(v), 0.0, 255.0)); }

}  // namespace

SlotBlock::SlotBlock(std::size_t doubles, pages::Spares* spares, pages::Source from) {
  // Any other source, or a zero size, leaves the block empty with capacity 0, so every row() call
  // makes a row of its own.
  if (from != pages::Source::Pages || doubles == 0) return;
  const std::size_t bytes = doubles * sizeof(double);
  // Spare pages are taken first; with no spares, or none to give, fresh zeroed pages are mapped.
  void* block = spares ? spares->take(bytes) : nullptr;
  base_ = static_cast<double*>(block ? block : pages::zeroed(bytes, pages::Source::Pages));
  capacity_ = doubles;
  spares_ = spares;
}

void SlotBlock::release() noexcept {
  if (!base_) return;
  const std::size_t bytes = capacity_ * sizeof(double);
  // The pages go to the spares when they keep them, otherwise back to the system.
  if (!spares_ || !spares_->keep(base_, bytes)) {
    pages::releaseZeroed(base_, bytes, pages::Source::Pages);
  }
  base_ = nullptr;
}

SlotBlock::~SlotBlock() { release(); }

// The source is left with no block and capacity 0, so its destructor gives nothing back.
SlotBlock::SlotBlock(SlotBlock&& other) noexcept
    : base_(std::exchange(other.base_, nullptr)),
      capacity_(std::exchange(other.capacity_, 0)),
      used_(std::exchange(other.used_, 0)),
      spares_(other.spares_) {}

SlotBlock& SlotBlock::operator=(SlotBlock&& other) noexcept {
  if (this != &other) {
    // This block's own pages are given back before it takes the other's.
    release();
    base_ = std::exchange(other.base_, nullptr);
    capacity_ = std::exchange(other.capacity_, 0);
    used_ = std::exchange(other.used_, 0);
    spares_ = other.spares_;
  }
  return *this;
}

Slots SlotBlock::row(std::size_t size, std::size_t split) {
  // Rows start on a whole cache line.
  const std::size_t taken = roomFor(1, std::max<std::size_t>(size, 1));
  // roomFor(1, size) rounds up to a multiple of 8 doubles: a row of 10002 takes 10008. A row that
  // no longer fits gets zeroed pages of its own.
  if (capacity_ - used_ < taken) return Slots(size, split);
  double* at = base_ + used_;
  used_ += taken;
  return Slots(size, split, at);
}

Slots::Slots(std::size_t size, std::size_t split)
    : size_(size), split_(split), data_(zeroedRow(size)) {}

// Free{0} frees nothing: the storage belongs to the block.
Slots::Slots(std::size_t size, std::size_t split, double* storage)
    : size_(size), split_(split), data_(storage, Free{0}) {}

std::unique_ptr<double[], Slots::Free> Slots::zeroedRow(std::size_t size) {
  const std::size_t bytes = std::max<std::size_t>(size, 1) * sizeof(double);
  return {static_cast<double*>(pages::zeroed(bytes)), Free{bytes}};
}

void Slots::Free::operator()(double* p) const {
  if (bytes > 0) pages::releaseZeroed(p, bytes);
}

Slots::Slots(const Slots& other) : Slots(other.size_, other.split_) { *this = other; }

Slots& Slots::operator=(const Slots& other) {
  if (this == &other) return *this;
  // With a different size, the row is first replaced by a fresh zeroed row of the other's size.
  if (size_ != other.size_) *this = Slots(other.size_, other.split_);
  // What lies past the slots in use of both is 0 in both.
  std::copy_n(other.data_.get(), std::max(inUse(), other.inUse()), data_.get());
  split_ = other.split_;
  low_ = other.low_;
  high_ = other.high_;
  return *this;
}

Slots::Slots(Slots&& other) noexcept
    : size_(other.size_), split_(other.split_), low_(other.low_), high_(other.high_),
      data_(std::move(other.data_)) {
  // The moved-from row has size 0 and no data, and counts as unwritten.
  other.size_ = other.low_ = other.high_ = 0;
}

Slots& Slots::operator=(Slots&& other) noexcept {
  size_ = other.size_;
  split_ = other.split_;
  low_ = other.low_;
  high_ = other.high_;
  data_ = std::move(other.data_);
  other.size_ = other.low_ = other.high_ = 0;
  return *this;
}

Slots& Slots::operator=(const std::vector<double>& values) {
  const std::size_t n = std::min(values.size(), size_);
  std::copy_n(values.begin(), n, data_.get());
  std::fill(data_.get() + n, data_.get() + size_, 0.0);
  // Every slot now counts as written: with size 10002 and split 7000, low_ is 7001 and high_ is
  // 10002.
  low_ = std::min(size_, split_ + 1);
  high_ = size_ > split_ + 1 ? size_ : 0;
  return *this;
}

void Slots::clear() {
  // Slot 0 is never zeroed. If it had been written, low_ stays 1 and it still counts as in use.
  if (low_ > 1) std::fill(data_.get() + 1, data_.get() + low_, 0.0);
  low_ = std::min<std::size_t>(low_, 1);
}

std::size_t Slots::highestInUse(std::size_t limit) const {
  // Only a limit above the split looks at the upper writes. With limit 7000, split 7000 and low_
  // 51, the result is 50.
  if (limit > split_ && high_ > 0) return std::min(limit, high_ - 1);
  return std::min(limit, low_ > 0 ? low_ - 1 : 0);
}

bool operator==(const Slots& a, const Slots& b) {
  if (a.size_ != b.size_) return false;
  // Slots past the larger written extent are 0 in both rows, so the comparison stops there.
  return std::equal(a.begin(), a.begin() + std::max(a.inUse(), b.inUse()), b.begin());
}

bool operator==(const Slots& a, const std::vector<double>& b) {
  // Against a plain vector, every slot is compared.
  return a.size_ == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

int SceneStore::lastFaceInUse() const {
  std::size_t last = 0;
  for (const Slots* corner : {&facea, &faceb, &facec, &faced}) {
    // The scan stops at the highest written slot of any corner row; it never reads beyond it.
    last = std::max(last, corner->highestInUse(kClearedSlots));
  }
  return static_cast<int>(last);
}

long paletteColour(const SceneStore& s, double index) {
  auto i = indexInRange(index, 0, kPaletteSize);
  // When the index is not taken as 0..256, the colour is -1.
  if (!i) return -1;
  // r 10, g 20, b 30 gives 10 + 5120 + 1966080 = 1971210.
  return component(s.palr[*i]) + 256 * component(s.palg[*i]) + 65536 * component(s.palb[*i]);
}

long backgroundColour(const SceneStore& s) {
  return component(s.bgr) + 256 * component(s.bgg) + 65536 * component(s.bgb);
}

}  // namespace gp
