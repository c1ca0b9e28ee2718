/*
 * Every error is kept first; when echo is on it goes to the sink, else to stderr.
 */
#include "platform/report.h"

#include <cstdio>

namespace gp {

void Reporter::error(const std::string& message) {
  messages_.push_back(message);
  if (!echo_) return;
  if (sink_) {
    sink_(message);
  } else {
    std::fprintf(stderr, "error: %s\n", message.c_str());
  }
}

}  // namespace gp
