/*
 * Names, lists, deletes and opens files inside a working folder so that only regular files are
 * ever read or written. A name goes through isPlainName before WorkFolder::file joins it under the
 * root. openRegularFile opens without blocking, checks the type with fstat on the descriptor it
 * got, and then clears O_NONBLOCK so later reads and writes wait as usual. FileHandle owns that
 * descriptor and closes it when destroyed or assigned over, and readWholeFile reads from it to end
 * of file.
 */
#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gp {

bool isPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (unsigned char c : name) {
    // Bytes are taken as unsigned, so UTF-8 bytes of 0x80 and above pass. Only the two separators,
    // control bytes below 0x20 and DEL fail, so "a\\b" is refused on every platform.
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
  }
  return true;
}

std::string shownName(const std::filesystem::path& path) {
  if (path.is_relative()) return path.generic_string();
  // Only the last two parts of an absolute path are kept: "/w/caps/house.rle" gives
  // "caps/house.rle".
  return (path.parent_path().filename() / path.filename()).generic_string();
}

std::optional<std::filesystem::path> WorkFolder::file(std::string_view folder,
                                                      std::string_view name) const {
  if (!isPlainName(name)) return std::nullopt;
  return root_ / folder / std::string(name);
}

bool WorkFolder::rename(const std::filesystem::path& from, const std::filesystem::path& to) const {
  return rename_(from.c_str(), to.c_str()) == 0;
}

std::vector<std::string> listRegularFiles(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) return names;
  for (const auto& entry : it) {
    std::error_code fec;
    // is_regular_file follows links, so the symlink test is what keeps out a symlink to a regular
    // file. An error in either test counts as not regular.
    if (entry.is_regular_file(fec) && !entry.is_symlink(fec)) {
      names.push_back(entry.path().filename().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool isRegularFile(const std::filesystem::path& path) {
  std::error_code ec;
  // symlink_status does not follow links, so a symlink to a regular file is not a regular file
  // here, and neither is a path that cannot be examined.
  auto st = std::filesystem::symlink_status(path, ec);
  return !ec && std::filesystem::is_regular_file(st);
}

bool deleteRegularFile(const std::filesystem::path& path) {
  if (!isRegularFile(path)) return false;
  std::error_code ec;
  return std::filesystem::remove(path, ec) && !ec;
}

FileHandle::~FileHandle() {
  if (fd_ >= 0) ::close(fd_);
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
  if (this != &other) {
    // The self check keeps a self-move from closing the very descriptor it would then keep.
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.release();
  }
  return *this;
}

namespace {

// What a file of mode `mode` is, other than a regular file.
std::string kindOf(mode_t mode) {
  if (S_ISLNK(mode)) return "a symlink";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "a special file";
}

// What a file of mode `mode` is, for a refusal.
std::string notRegular(mode_t mode) { return kindOf(mode) + ", not a regular file"; }

}  // namespace

std::optional<std::string> notAPlainFile(const std::filesystem::path& path) {
  struct stat st{};
  // A missing path and a regular file both give nullopt. A symlink is named as one even when it
  // points at a regular file.
  if (::lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return std::nullopt;
  return kindOf(st.st_mode);
}

FileHandle openRegularFile(const std::filesystem::path& path, int flags, std::string& why) {
  // O_NONBLOCK: opening a FIFO never waits for its other end; the type is checked on the
  // descriptor, so nothing can be swapped in between the check and the use.
  FileHandle file(::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644));
  if (!file) {
    const int err = errno;
    struct stat st{};
    // With O_NOFOLLOW, lstat names a refused symlink as "a symlink" rather than by what it points
    // to.
    const int found = (flags & O_NOFOLLOW) ? ::lstat(path.c_str(), &st) : ::stat(path.c_str(), &st);
    if (found == 0 && !S_ISREG(st.st_mode)) {
      why = notRegular(st.st_mode);
    } else if (err == ENOENT) {
      why = "no such file";
    } else {
      // The errno saved before the stat calls is used, because those calls may overwrite it.
      why = std::strerror(err);
    }
    return {};
  }
  struct stat st{};
  if (::fstat(file.fd(), &st) != 0) {
    why = std::strerror(errno);
    return {};
  }
  if (!S_ISREG(st.st_mode)) {
    why = notRegular(st.st_mode);
    return {};
  }
  const int fl = ::fcntl(file.fd(), F_GETFL);
  // If F_GETFL fails, the descriptor keeps O_NONBLOCK.
  if (fl >= 0) ::fcntl(file.fd(), F_SETFL, fl & ~O_NONBLOCK);
  return file;
}

bool readWholeFile(int fd, std::string& out) {
  out.clear();
  char buf[65536];
  for (;;) {
    ssize_t got = ::read(fd, buf, sizeof buf);
    // A read cut short by a signal is retried rather than reported as a failure.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    out.append(buf, static_cast<std::size_t>(got));
  }
}

}  // namespace gp
