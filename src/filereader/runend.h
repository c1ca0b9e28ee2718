// The end of a reader run on every way out: its temporary files deleted, its progress strip
// hidden.
#pragma once

#include <initializer_list>
#include <vector>

namespace gp {

class Desktop;

// Ends a run on every way out: deletes the run's temporary files and, when `strip`, hides the
// progress strip.
class RunEnd {
 public:
  RunEnd(Desktop& p, std::initializer_list<const char*> tempFiles, bool strip)
      : p_(p), temp_(tempFiles), strip_(strip) {}
  ~RunEnd();
  RunEnd(const RunEnd&) = delete;
  RunEnd& operator=(const RunEnd&) = delete;

 private:
  Desktop& p_;
  std::vector<const char*> temp_;
  bool strip_;
};

}  // namespace gp
