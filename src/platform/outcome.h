// What an operation that can fail gives back: done, or the reason it was not.
#pragma once

#include <string>
#include <utility>

namespace gp {

class [[nodiscard]] Outcome {
 public:
  static Outcome done() { return Outcome(); }
  static Outcome failed(std::string why) { return Outcome(std::move(why)); }

  bool ok() const { return !failed_; }
  // The reason, for a failure.
  const std::string& why() const { return why_; }

 private:
  Outcome() = default;
  explicit Outcome(std::string why) : failed_(true), why_(std::move(why)) {}

  bool failed_ = false;
  std::string why_;
};

}  // namespace gp
