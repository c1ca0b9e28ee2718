// BMP files: written as 24-bit bottom-up; read in the forms other programs write.

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/canvas.h"

namespace gp {

namespace {

constexpr std::size_t kFileHeader = 14;
constexpr std::uint32_t kRgb = 0;        // uncompressed
constexpr std::uint32_t kBitfields = 3;  // uncompressed, channels given by masks
// Limits on what a header may declare before anything is allocated for it.
constexpr std::int64_t kMaxSide = 32768;
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 26;

void put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  put16(b, at, v & 0xffff);
  put16(b, at + 2, v >> 16);
}
std::uint32_t get16(const std::uint8_t* b) {
  return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8;
}
std::uint32_t get32(const std::uint8_t* b) { return get16(b) | get16(b + 2) << 16; }

// Reads exactly `n` bytes at `at`; false when the file has fewer.
bool readAt(int fd, std::uint8_t* out, std::size_t n, std::uint64_t at) {
  std::size_t done = 0;
  while (done < n) {
    ssize_t got = ::pread(fd, out + done, n - done, static_cast<off_t>(at + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

// The bit position of a channel mask that selects one whole byte of a 32-bit pixel.
bool byteMask(std::uint32_t mask, int& shift) {
  for (int s = 0; s < 32; s += 8) {
    if (mask == (0xffu << s)) {
      shift = s;
      return true;
    }
  }
  return false;
}

}  // namespace

Outcome writeBmp(const std::filesystem::path& path, const Framebuffer& image) {
  const std::string name = path.string();
  const int w = image.width(), h = image.height();
  if (w <= 0 || h <= 0) return Outcome::failed("cannot write " + name + ": the picture is empty");
  const std::size_t row = (static_cast<std::size_t>(w) * 3 + 3) / 4 * 4;
  const std::size_t dataSize = row * static_cast<std::size_t>(h);
  const std::size_t offset = kFileHeader + 40;
  if (offset + dataSize > std::numeric_limits<std::uint32_t>::max()) {
    return Outcome::failed("cannot write " + name + ": the picture is too large");
  }
  std::vector<std::uint8_t> bytes(offset + dataSize, 0);
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
  put32(bytes, 10, static_cast<std::uint32_t>(offset));
  put32(bytes, 14, 40);
  put32(bytes, 18, static_cast<std::uint32_t>(w));
  put32(bytes, 22, static_cast<std::uint32_t>(h));  // positive: bottom row first
  put16(bytes, 26, 1);
  put16(bytes, 28, 24);
  put32(bytes, 30, kRgb);
  put32(bytes, 34, static_cast<std::uint32_t>(dataSize));
  put32(bytes, 38, 3780);  // 96 pixels per inch
  put32(bytes, 42, 3780);
  const auto& px = image.pixels();
  for (int y = 0; y < h; ++y) {
    std::uint8_t* out = bytes.data() + offset + row * static_cast<std::size_t>(h - 1 - y);
    const std::uint32_t* in = px.data() + static_cast<std::size_t>(y) * w;
    for (int x = 0; x < w; ++x) {
      const std::uint32_t c = in[x];
      out[3 * x] = static_cast<std::uint8_t>(c >> 16);     // blue
      out[3 * x + 1] = static_cast<std::uint8_t>(c >> 8);  // green
      out[3 * x + 2] = static_cast<std::uint8_t>(c);       // red
    }
  }

  // Written beside the target and renamed over it, so a failed write leaves no half file.
  std::filesystem::path temp = path;
  temp += ".partial";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Outcome::failed("cannot write " + name);
  std::size_t done = 0;
  bool ok = true;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) ok = false;
  if (ok && std::rename(temp.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) {
    ::unlink(temp.c_str());
    return Outcome::failed("cannot write " + name);
  }
  return Outcome::done();
}

BmpResult readBmp(const std::filesystem::path& path) {
  const std::string name = path.string();
  auto refuse = [&](const std::string& why) { return BmpResult{std::nullopt, name + ": " + why}; };

  Fd file;
  file.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file.fd < 0) return refuse("cannot open the file");
  struct stat st{};
  if (::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode)) return refuse("not a regular file");
  const auto size = static_cast<std::uint64_t>(st.st_size);

  // File header, the largest info header and the masks that may follow a short one.
  std::uint8_t head[kFileHeader + 124 + 12] = {};
  const std::size_t headLen = static_cast<std::size_t>(std::min<std::uint64_t>(size, sizeof head));
  if (headLen < kFileHeader + 4 || !readAt(file.fd, head, headLen, 0)) {
    return refuse("not a BMP file (too short)");
  }
  if (head[0] != 'B' || head[1] != 'M') return refuse("not a BMP file");
  const std::uint64_t dataOffset = get32(head + 10);
  const std::uint32_t infoSize = get32(head + 14);
  if (infoSize != 12 && infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 108 &&
      infoSize != 124) {
    return refuse("unsupported header size " + std::to_string(infoSize));
  }
  if (kFileHeader + infoSize > headLen) return refuse("the header is truncated");
  const std::uint8_t* info = head + kFileHeader;

  std::int64_t width = 0, height = 0;
  std::uint32_t planes = 0, bits = 0, compression = kRgb;
  if (infoSize == 12) {
    width = get16(info + 4);
    height = get16(info + 6);
    planes = get16(info + 8);
    bits = get16(info + 10);
  } else {
    width = static_cast<std::int32_t>(get32(info + 4));
    height = static_cast<std::int32_t>(get32(info + 8));
    planes = get16(info + 12);
    bits = get16(info + 14);
    compression = get32(info + 16);
  }
  const bool topDown = height < 0;
  if (topDown) height = -height;
  if (width <= 0 || height <= 0) {
    return refuse("absurd size " + std::to_string(width) + " x " + std::to_string(height));
  }
  if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) {
    return refuse("size " + std::to_string(width) + " x " + std::to_string(height) +
                  " is too large");
  }
  if (planes != 1) return refuse("damaged header (" + std::to_string(planes) + " planes)");
  if (bits != 24 && bits != 32) return refuse("unsupported bit depth " + std::to_string(bits));
  if (compression != kRgb && !(compression == kBitfields && bits == 32)) {
    return refuse("unsupported compression " + std::to_string(compression));
  }

  // Where each channel sits in a pixel's little-endian value.
  int redShift = 16, greenShift = 8, blueShift = 0;
  std::uint64_t headerEnd = kFileHeader + infoSize;
  if (compression == kBitfields) {
    const std::uint8_t* masks = info + 40;
    if (infoSize == 40) {
      // The three masks follow the header.
      headerEnd += 12;
      if (headerEnd > headLen) return refuse("the header is truncated");
    }
    const std::uint32_t r = get32(masks), g = get32(masks + 4), b = get32(masks + 8);
    if (!byteMask(r, redShift) || !byteMask(g, greenShift) || !byteMask(b, blueShift) ||
        redShift == greenShift || redShift == blueShift || greenShift == blueShift) {
      return refuse("unsupported colour masks");
    }
  }
  if (dataOffset < headerEnd || dataOffset > size) {
    return refuse("damaged header (pixel data offset " + std::to_string(dataOffset) + ")");
  }
  const auto bytesPer = static_cast<std::size_t>(bits / 8);
  const std::uint64_t row = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
  const std::uint64_t need = row * static_cast<std::uint64_t>(height);
  if (need > size - dataOffset) return refuse("the pixel data is truncated");

  std::vector<std::uint8_t> data(static_cast<std::size_t>(need));
  if (!readAt(file.fd, data.data(), data.size(), dataOffset)) {
    return refuse("the pixel data cannot be read");
  }
  const int w = static_cast<int>(width), h = static_cast<int>(height);
  Framebuffer image(w, h, 0);
  for (int r = 0; r < h; ++r) {
    const int y = topDown ? r : h - 1 - r;
    const std::uint8_t* in = data.data() + row * static_cast<std::uint64_t>(r);
    for (int x = 0; x < w; ++x, in += bytesPer) {
      std::uint32_t red, green, blue;
      if (bits == 24) {
        blue = in[0], green = in[1], red = in[2];
      } else {
        const std::uint32_t v = get32(in);
        red = (v >> redShift) & 0xff, green = (v >> greenShift) & 0xff,
        blue = (v >> blueShift) & 0xff;
      }
      image.setPixel(x, y, static_cast<Colour>(red | green << 8 | blue << 16));
    }
  }
  return BmpResult{std::move(image), {}};
}

}  // namespace gp
