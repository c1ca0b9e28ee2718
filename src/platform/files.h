// The working folder and its sub-folders, plain-name checks, listing and deleting files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gp {

// A name that may be used as a file name inside one folder: not empty, no '/' or '\',
// not "." or "..", no control characters.
bool isPlainName(std::string_view name);

// The working folder (the current folder at start) and the program's folders in it.
class WorkFolder {
 public:
  explicit WorkFolder(std::filesystem::path root) : root_(std::move(root)) {}
  const std::filesystem::path& root() const { return root_; }
  // `folder/name` under the root; nullopt when `name` is not a plain name.
  std::optional<std::filesystem::path> file(std::string_view folder, std::string_view name) const;
  std::filesystem::path folder(std::string_view folder) const { return root_ / folder; }

 private:
  std::filesystem::path root_;
};

// The regular files of `folder`, sorted by name; empty when the folder cannot be read.
std::vector<std::string> listRegularFiles(const std::filesystem::path& folder);

// Deletes `path` when it is a regular file; false when nothing was deleted.
[[nodiscard]] bool deleteRegularFile(const std::filesystem::path& path);

bool isRegularFile(const std::filesystem::path& path);

// A file descriptor that closes itself.
class FileHandle {
 public:
  FileHandle() = default;
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle();
  FileHandle(FileHandle&& other) noexcept : fd_(other.release()) {}
  FileHandle& operator=(FileHandle&& other) noexcept;
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  int fd() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  int release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_ = -1;
};

// Opens `path` with open(2) `flags` (O_RDONLY, O_RDWR, O_WRONLY with O_CREAT, O_APPEND ...)
// without ever blocking: a FIFO, a device, a socket or a folder, or a symlink to one, is
// refused before a byte is read or written. On success the handle of a regular file; on
// failure an empty handle and `why`, a reason such as "no such file" or "a FIFO, not a
// regular file".
FileHandle openRegularFile(const std::filesystem::path& path, int flags, std::string& why);

// Reads the whole of an open file; false when a read fails.
[[nodiscard]] bool readWholeFile(int fd, std::string& out);

}  // namespace gp
