#include "platform/recordfile.h"

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace gp {

namespace {

// Byte offset of record i (from 1); false when it lies beyond what a file offset can hold.
bool recordOffset(std::size_t i, std::size_t length, off_t& at) {
  constexpr auto kMax = static_cast<std::size_t>(std::numeric_limits<off_t>::max());
  if (i == 0 || length == 0 || i - 1 > (kMax - length) / length) return false;
  at = static_cast<off_t>((i - 1) * length);
  return true;
}

}  // namespace

RecordFile::RecordFile(const std::filesystem::path& path, std::size_t recordLength, bool create)
    : length_(recordLength), name_(path.string()) {
  int flags = O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0);
  fd_ = ::open(path.c_str(), flags, 0644);
  if (fd_ < 0 && !create && errno == EACCES) fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) {
    error_ = "cannot open " + name_;
    return;
  }
  struct stat st{};
  if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    error_ = name_ + " is not a regular file";
    ::close(fd_);
    fd_ = -1;
  }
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
  std::size_t done = 0;
  while (done < length_) {
    ssize_t n = ::pread(fd_, bytes.data() + done, length_ - done, at + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return std::nullopt;
    done += static_cast<std::size_t>(n);
  }
  return bytes;
}

bool RecordFile::write(std::size_t i, const std::vector<std::uint8_t>& bytes) {
  off_t at = 0;
  if (fd_ < 0 || bytes.size() != length_ || !recordOffset(i, length_, at)) return false;
  std::size_t done = 0;
  while (done < length_) {
    ssize_t n = ::pwrite(fd_, bytes.data() + done, length_ - done, at + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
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

}  // namespace gp
