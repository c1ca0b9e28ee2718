#include "platform/recordfile.h"

#include <bit>
#include <cerrno>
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
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return true;
}

}  // namespace

RecordFile::RecordFile(const std::filesystem::path& path, std::size_t recordLength, bool create)
    : length_(recordLength), name_(path.string()) {
  std::string why;
  FileHandle file = openRegularFile(path, O_RDWR | (create ? O_CREAT : 0), why);
  // A file that may be read but not written is read as it stands.
  if (!file && !create) file = openRegularFile(path, O_RDONLY, why);
  if (!file) {
    error_ = "cannot open " + name_ + ": " + why;
    return;
  }
  fd_ = file.release();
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

bool RecordFile::write(std::size_t i, const std::vector<std::uint8_t>& bytes) {
  off_t at = 0;
  if (fd_ < 0 || bytes.size() != length_ || !recordOffset(i, length_, at)) return false;
  return writeAt(fd_, bytes.data(), length_, at);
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

bool RecordFile::writeRange(std::size_t first, const std::vector<std::uint8_t>& bytes) {
  off_t at = 0;
  if (fd_ < 0 || length_ == 0 || bytes.size() % length_ != 0 ||
      !recordOffset(first, length_, at)) {
    return false;
  }
  constexpr auto kMax = static_cast<std::size_t>(std::numeric_limits<off_t>::max());
  if (bytes.size() > kMax - static_cast<std::size_t>(at)) return false;
  return writeAt(fd_, bytes.data(), bytes.size(), at);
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
