// Element files parsed once while their bytes stay the same: the placement handler and the
// design file readers load the same few element files again and again, and reading a file
// costs little beside parsing it.
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "platform/itemstream.h"
#include "scene/reader.h"

namespace gp {

// An element file as parsed: its bytes and either why it was refused, or the staged writes
// of its sections (with their notes) and the file positioned after them, where a
// transformation script may follow. The writes address the store of the engine that
// parsed the file.
struct ParsedElement {
  std::string bytes;
  std::string refusal;  // empty when the sections were read
  SceneWrites writes;
  ItemReader after;
};

class ElementCache {
 public:
  // What was kept for the file `name`, when it was parsed from the same bytes.
  const ParsedElement* find(const std::string& name, const std::string& bytes) const {
    const auto it = files_.find(name);
    return it != files_.end() && it->second.bytes == bytes ? &it->second : nullptr;
  }
  // Keeps `parsed` for `name` in place of what was kept for it. Past kFiles names the
  // cache starts afresh.
  const ParsedElement& keep(const std::string& name, ParsedElement parsed) {
    if (files_.size() >= kFiles && !files_.count(name)) files_.clear();
    return files_[name] = std::move(parsed);
  }

 private:
  static constexpr std::size_t kFiles = 64;
  std::map<std::string, ParsedElement> files_;
};

}  // namespace gp
