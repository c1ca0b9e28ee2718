#include "platform/files.h"

#include <algorithm>

namespace gp {

bool isPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (unsigned char c : name) {
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
  }
  return true;
}

std::optional<std::filesystem::path> WorkFolder::file(std::string_view folder,
                                                      std::string_view name) const {
  if (!isPlainName(name)) return std::nullopt;
  return root_ / folder / std::string(name);
}

std::vector<std::string> listRegularFiles(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) return names;
  for (const auto& entry : it) {
    std::error_code fec;
    if (entry.is_regular_file(fec) && !entry.is_symlink(fec)) {
      names.push_back(entry.path().filename().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool isRegularFile(const std::filesystem::path& path) {
  std::error_code ec;
  auto st = std::filesystem::symlink_status(path, ec);
  return !ec && std::filesystem::is_regular_file(st);
}

bool deleteRegularFile(const std::filesystem::path& path) {
  if (!isRegularFile(path)) return false;
  std::error_code ec;
  return std::filesystem::remove(path, ec) && !ec;
}

}  // namespace gp
