// What an operation that can fail gives back: done, or the reason it was not, and whether the
// failure left everything as it was before the operation.
#pragma once

#include <string>
#include <utility>

namespace gp {

class [[nodiscard]] Outcome {
 public:
  static Outcome done() { return Outcome(); }
  static Outcome failed(std::string why) { return Outcome(std::move(why), false); }
  // A failure that was taken back whole: what the operation touched is as it was before.
  static Outcome failedUnchanged(std::string why) { return Outcome(std::move(why), true); }

  bool ok() const { return !failed_; }
  // The reason, for a failure.
  const std::string& why() const { return why_; }
  // For a failure: true when nothing it touched was changed.
  bool leftUnchanged() const { return unchanged_; }

 private:
  Outcome() = default;
  Outcome(std::string why, bool unchanged)
      : failed_(true), unchanged_(unchanged), why_(std::move(why)) {}

  bool failed_ = false;
  bool unchanged_ = false;
  std::string why_;
};

}  // namespace gp
