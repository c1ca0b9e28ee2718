#include "platform/recordfile.h"

#include <bit>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"

namespace gp {

namespace {

// Byte offset of record i (from 1); false when it lies beyond what a file offset can hold.
bool recordOffset(std::size_t i, std::size_t length, off_t& at) {
  constexpr auto kMax = static_cast<std::size_t>(std::numeric_limits<off_t>::max());
  if (i == 0 || length == 0 || i - 1 > (kMax - length) / length) return false;
  at = static_cast<off_t>((i - 1) * length);
  return true;
}

// Reads up to `n` bytes at `at`; the number read (short at the end of the file), -1 on failure.
ssize_t readAt(int fd, std::uint8_t* to, std::size_t n, off_t at) {
  std::size_t done = 0;
  while (done < n) {
    ssize_t got = ::pread(fd, to + done, n - done, at + static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<ssize_t>(done);
}

bool writeAt(int fd, const std::uint8_t* from, std::size_t n, off_t at) {
  std::size_t done = 0;
  while (done < n) {
    ssize_t put = ::pwrite(fd, from + done, n - done, at + static_cast<off_t>(done));
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return false;
    if (put == 0) {
      errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(put);
  }
  return true;
}

}  // namespace

RecordFile::RecordFile(const std::filesystem::path& path, std::size_t recordLength)
    : length_(recordLength) {
  FileHandle file = openRegularFile(path, O_RDONLY, error_);
  if (file) fd_ = file.release();
}

RecordFile::~RecordFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::size_t RecordFile::count() const {
  if (fd_ < 0 || length_ == 0) return 0;
  struct stat st{};
  if (::fstat(fd_, &st) != 0) return 0;
  return static_cast<std::size_t>(st.st_size) / length_;
}

std::optional<std::vector<std::uint8_t>> RecordFile::read(std::size_t i) const {
  off_t at = 0;
  if (fd_ < 0 || !recordOffset(i, length_, at)) return std::nullopt;
  std::vector<std::uint8_t> bytes(length_);
  if (readAt(fd_, bytes.data(), length_, at) != static_cast<ssize_t>(length_)) return std::nullopt;
  return bytes;
}

std::vector<std::uint8_t> RecordFile::readRange(std::size_t first, std::size_t n) const {
  off_t at = 0;
  if (fd_ < 0 || n == 0 || n > std::numeric_limits<std::size_t>::max() / length_ ||
      !recordOffset(first, length_, at)) {
    return {};
  }
  std::vector<std::uint8_t> bytes(n * length_);
  const ssize_t got = readAt(fd_, bytes.data(), bytes.size(), at);
  if (got < 0) return {};
  bytes.resize(static_cast<std::size_t>(got) / length_ * length_);
  return bytes;
}

namespace {

constexpr std::size_t kPiece = std::size_t{1} << 16;  // bytes copied at a time
constexpr unsigned kBesideNames = 1000;               // names tried for a file beside

// Copies what `from` holds from byte `at` to its end onto `to` at the same place, a piece at a
// time; false with errno set on failure.
bool copyTail(int from, int to, off_t at) {
  std::vector<std::uint8_t> piece(kPiece);
  for (;;) {
    const ssize_t got = readAt(from, piece.data(), piece.size(), at);
    if (got < 0) return false;
    if (got == 0) return true;
    if (!writeAt(to, piece.data(), static_cast<std::size_t>(got), at)) return false;
    at += got;
  }
}

// A new empty regular file beside `target` under a short name that nothing in its folder has
// (".saving-<n>"); made with O_EXCL, so it replaces nothing and goes through no symlink.
// `made` is its path. An empty handle, errno set, when none can be made.
FileHandle createBeside(const std::filesystem::path& target, std::filesystem::path& made) {
  for (unsigned n = 0; n < kBesideNames; ++n) {
    std::filesystem::path name = target.parent_path() / (".saving-" + std::to_string(n));
    if (name.filename() == target.filename()) continue;
    FileHandle file(::open(name.c_str(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644));
    if (file) {
      made = std::move(name);
      return file;
    }
    if (errno != EEXIST) return {};
  }
  errno = EEXIST;
  return {};
}

}  // namespace

Outcome writeRecordsInPlace(const WorkFolder& work, const std::filesystem::path& path,
                            const std::vector<std::uint8_t>& records) {
  const std::string name = shownName(path);
  if (std::optional<std::string> kind = notAPlainFile(path)) {
    return Outcome::failedUnchanged(name + " is " + *kind + ", not a regular file");
  }
  auto cannot = [&](const std::string& why) {
    return Outcome::failedUnchanged("cannot write " + name + ": " + why);
  };
  // The earlier file, opened as writing in place would open it.
  FileHandle earlier;
  struct stat st{};
  if (::lstat(path.c_str(), &st) == 0) {
    std::string why;
    earlier = openRegularFile(path, O_RDWR | O_NOFOLLOW, why);
    if (!earlier) return cannot(why);
    if (::fstat(earlier.fd(), &st) != 0) return cannot(std::strerror(errno));
  } else if (errno != ENOENT) {
    return cannot(std::strerror(errno));
  }

  std::filesystem::path temp;
  FileHandle out = createBeside(path, temp);
  if (!out) return cannot(std::string("no file can be made beside it: ") + std::strerror(errno));
  bool written = writeAt(out.fd(), records.data(), records.size(), 0);
  if (written && earlier) {
    written = copyTail(earlier.fd(), out.fd(), static_cast<off_t>(records.size())) &&
              ::fchmod(out.fd(), st.st_mode & 0777) == 0;
  }
  written = written && ::fsync(out.fd()) == 0;
  written = written && ::close(out.release()) == 0;
  if (!written || !work.rename(temp, path)) {
    const int err = errno;
    out = FileHandle();
    ::unlink(temp.c_str());
    return cannot(std::strerror(err));
  }
  return Outcome::done();
}

std::int16_t getInt16(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes.at(offset)) |
                                   static_cast<std::uint16_t>(bytes.at(offset + 1) << 8));
}

void putInt16(std::vector<std::uint8_t>& bytes, std::size_t offset, std::int16_t value) {
  auto u = static_cast<std::uint16_t>(value);
  bytes.at(offset) = static_cast<std::uint8_t>(u & 0xff);
  bytes.at(offset + 1) = static_cast<std::uint8_t>(u >> 8);
}

float getFloat32(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  std::uint32_t u = 0;
  for (std::size_t k = 4; k-- > 0;) u = (u << 8) | bytes.at(offset + k);
  return std::bit_cast<float>(u);
}

void putFloat32(std::vector<std::uint8_t>& bytes, std::size_t offset, float value) {
  auto u = std::bit_cast<std::uint32_t>(value);
  for (std::size_t k = 0; k < 4; ++k) bytes.at(offset + k) = static_cast<std::uint8_t>(u >> (8 * k));
}

}  // namespace gp
