// The run-length replay: the input as a file of caps/, its name typed into the main window's
// capbox after the Tools window's prompt was turned to replaying, then replayed onto the
// drawing area. The handlers are called outside the handler guard, so an exception that
// escapes them stops the fuzzer instead of being reported.
#include <cstdint>

#include "mainwindow/rlecapture.h"
#include "mainwindow/tarvel.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gpfuzz::writeInput("caps/fuzz.rle", data, size);
  auto p = gpfuzz::program(false, true);
  gp::oldcapshowa(*p);
  gp::oldcaptoggle(*p);
  p->tarvel().capbox.text = "fuzz.rle";
  gp::capsrleshow(*p);
  return 0;
}
