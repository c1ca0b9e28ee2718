// The working folder and its sub-folders, plain-name checks, listing and deleting files.
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gp {

// A name that may be used as a file name inside one folder: not empty, no '/' or '\',
// not "." or "..", no control characters.
bool isPlainName(std::string_view name);

// How a message names a file: a file of one of the working folder's folders by that folder and
// its name ("caps/house.rle"), as the user finds it there, never by where the working folder
// lies; a relative path as it is given.
std::string shownName(const std::filesystem::path& path);

// rename(2): 0, or -1 with errno set.
using RenameFunction = std::function<int(const char* from, const char* to)>;

// The working folder (the current folder at start) and the program's folders in it.
class WorkFolder {
 public:
  explicit WorkFolder(std::filesystem::path root) : root_(std::move(root)) {}
  const std::filesystem::path& root() const { return root_; }
  // `folder/name` under the root; nullopt when `name` is not a plain name.
  std::optional<std::filesystem::path> file(std::string_view folder, std::string_view name) const;
  std::filesystem::path folder(std::string_view folder) const { return root_ / folder; }

  // Renames `from` to `to`, replacing `to`; on failure false and errno tells why.
  [[nodiscard]] bool rename(const std::filesystem::path& from,
                            const std::filesystem::path& to) const;
  // Stands `fn` in for rename(2) in `rename`, so that a test can make a rename fail.
  void setRenameFunction(RenameFunction fn) { rename_ = std::move(fn); }

 private:
  std::filesystem::path root_;
  RenameFunction rename_ = [](const char* from, const char* to) { return std::rename(from, to); };
};

// The regular files of `folder`, sorted by name; empty when the folder cannot be read.
std::vector<std::string> listRegularFiles(const std::filesystem::path& folder);

// Deletes `path` when it is a regular file; false when nothing was deleted.
[[nodiscard]] bool deleteRegularFile(const std::filesystem::path& path);

bool isRegularFile(const std::filesystem::path& path);

// What keeps `path` from being written as a file of its own folder, in the user's words ("a
// symlink", "a folder", "a FIFO" ...); nullopt when it is a regular file, not a symlink, or
// there is nothing of that name.
std::optional<std::string> notAPlainFile(const std::filesystem::path& path);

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
// refused before a byte is read or written; with O_NOFOLLOW so is any symlink. On success the
// handle of a regular file; on failure an empty handle and `why`, a reason such as "no such
// file" or "a FIFO, not a regular file".
FileHandle openRegularFile(const std::filesystem::path& path, int flags, std::string& why);

// Reads the whole of an open file; false when a read fails.
[[nodiscard]] bool readWholeFile(int fd, std::string& out);

}  // namespace gp
