// The progress strip of a solid run, over the left part of the drawing area.
#pragma once

namespace gp {

class Desktop;

class ProgressStrip {
 public:
  // Shows the strip: the dark background and four light rows per record and four more.
  ProgressStrip(Desktop& p, int count);
  // Marks the next record, four rows above the last mark, and shows it at once.
  void mark();

 private:
  Desktop& p_;
  int c_ = 701;
};

}  // namespace gp
