// The one channel that tells the user about a failure.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace gp {

class Reporter {
 public:
  // Tells the user; headless this prints "error: <message>" on stderr, in the window the
  // front end shows it. Every message is also kept, newest last.
  void error(const std::string& message);

  // Replaces where messages go (the front end sets this). Null restores stderr.
  void setSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }
  // When false, messages are only kept (tests that expect failures keep stderr quiet).
  void setEcho(bool echo) { echo_ = echo; }

  const std::vector<std::string>& messages() const { return messages_; }
  void clear() { messages_.clear(); }

 private:
  std::function<void(const std::string&)> sink_;
  std::vector<std::string> messages_;
  bool echo_ = true;
};

}  // namespace gp
