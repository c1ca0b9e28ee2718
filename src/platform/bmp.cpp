// BMP files: written as 24-bit bottom-up; read in the forms other programs write: 1-, 4- and
// 8-bit paletted, run-length compressed, 16-, 24- and 32-bit, channel masks, either row order.

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/numbers.h"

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

}  // namespace

Outcome writeBmp(const std::filesystem::path& path, const Framebuffer& image) {
  const std::string name = shownName(path);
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
      out[3 * x] = static_cast<std::uint8_t>(c);            // blue
      out[3 * x + 1] = static_cast<std::uint8_t>(c >> 8);   // green
      out[3 * x + 2] = static_cast<std::uint8_t>(c >> 16);  // red
    }
  }

  // Written beside the target and renamed over it, so a failed write leaves no half file.
  std::filesystem::path temp = path;
  temp += ".partial";
  // Never through a symlink, never into a FIFO or a device left under that name.
  std::string why;
  FileHandle file = openRegularFile(temp, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, why);
  if (!file) {
    return Outcome::failedUnchanged("cannot write " + name + ": " + shownName(temp) + ": " + why);
  }
  std::size_t done = 0;
  bool ok = true;
  while (done < bytes.size()) {
    ssize_t n = ::write(file.fd(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (::close(file.release()) != 0) ok = false;
  if (ok && std::rename(temp.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) {
    ::unlink(temp.c_str());
    return Outcome::failedUnchanged("cannot write " + name);
  }
  return Outcome::done();
}

namespace {

// What a file that is not a BMP is, told by its first bytes; empty when it is none of these.
std::string otherPictureFormat(const std::uint8_t* b, std::size_t n) {
  auto starts = [&](std::initializer_list<std::uint8_t> sig) {
    return n >= sig.size() && std::equal(sig.begin(), sig.end(), b);
  };
  if (starts({0xff, 0xd8, 0xff})) return "a JPEG file";
  if (starts({0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a})) return "a PNG file";
  if (starts({'G', 'I', 'F', '8'})) return "a GIF file";
  if (starts({'I', 'I', 0x2a, 0}) || starts({'M', 'M', 0, 0x2a})) return "a TIFF file";
  return {};
}

// One colour channel of a pixel: where its mask sits and how many bits it has.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  int bits = 0;

  // The channel's value widened to 8 bits by repeating its top bits (5-bit 31 gives 255);
  // a channel of more than 8 bits keeps its top 8.
  std::uint32_t of(std::uint32_t pixel) const {
    if (bits == 0) return 0;
    const std::uint32_t v = (pixel & mask) >> shift;
    if (bits >= 8) return v >> (bits - 8);
    std::uint32_t out = 0;
    for (int at = 8 - bits;; at -= bits) {
      if (at <= 0) return out | (v >> -at);
      out |= v << at;
    }
  }
};

// A channel from its mask: the set bits must be one run (or none).
bool channelOf(std::uint32_t mask, Channel& c) {
  c = Channel{mask, 0, 0};
  if (mask == 0) return true;
  while (!((mask >> c.shift) & 1u)) ++c.shift;
  const std::uint32_t run = mask >> c.shift;
  if ((run & (run + 1)) != 0) return false;  // a gap in the mask
  while (c.shift + c.bits < 32 && ((mask >> (c.shift + c.bits)) & 1u)) ++c.bits;
  return true;
}

constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kJpeg = 4;
constexpr std::uint32_t kPng = 5;
constexpr std::uint32_t kAlphaBitfields = 6;


// What the headers of a BMP file declare, checked before anything is allocated for it.
struct BmpHeader {
  std::uint32_t infoSize = 0;
  std::int64_t width = 0, height = 0;
  bool topDown = false;
  std::uint32_t bits = 0, compression = kRgb, coloursUsed = 0;
  std::uint64_t headerEnd = 0;   // the end of the headers and of the masks that follow them
  std::uint64_t dataOffset = 0;  // where the pixel data starts
  Channel red, green, blue;      // the colour channels of a 16- or 32-bit pixel

  bool paletted() const { return bits <= 8; }
  bool runLength() const { return compression == kRle8 || compression == kRle4; }
  // Row r of the file is row y of the picture.
  int rowY(std::int64_t r) const { return static_cast<int>(topDown ? r : height - 1 - r); }
};

// Sets the colour channels of a 16- or 32-bit pixel of `h`: the usual ones, or those the masks
// give (in the info header `info`, or after a 40-byte one, which moves headerEnd past them).
// Returns why the file is refused; empty when the channels can be read.
std::string readChannels(const std::uint8_t* info, std::size_t headLen, BmpHeader& h) {
  const std::uint32_t bits = h.bits, compression = h.compression;
  std::uint32_t r = 0x7c00, g = 0x03e0, b = 0x001f;  // 16 bits: five each
  if (bits == 32) r = 0xff0000, g = 0xff00, b = 0xff;
  if (compression == kBitfields || compression == kAlphaBitfields) {
    const std::uint8_t* masks = info + 40;
    if (h.infoSize == 40) {
      // The masks follow the header: red, green, blue, and alpha with compression 6.
      h.headerEnd += compression == kAlphaBitfields ? 16 : 12;
      if (h.headerEnd > headLen) return "the header is truncated";
    }
    r = get32(masks), g = get32(masks + 4), b = get32(masks + 8);
  }
  const std::uint64_t pixelMask = bits == 32 ? 0xffffffffull : 0xffffull;
  if (!channelOf(r, h.red) || !channelOf(g, h.green) || !channelOf(b, h.blue) || (r & g) != 0 ||
      (r & b) != 0 || (g & b) != 0 || (r | g | b) == 0 || ((r | g | b) & ~pixelMask) != 0) {
    return "unsupported colour masks";
  }
  return {};
}

// Reads the headers from `head`, the first `headLen` bytes of a file of `size` bytes, into
// `h`. Returns why the file is refused; empty when it can be read on.
std::string parseHeader(const std::uint8_t* head, std::size_t headLen, std::uint64_t size,
                        BmpHeader& h) {
  if (std::string other = otherPictureFormat(head, headLen); !other.empty()) {
    return other + ", not a BMP file";
  }
  if (headLen < 2 || head[0] != 'B' || head[1] != 'M') return "not a BMP file";
  if (headLen < kFileHeader + 4) return "not a BMP file (too short)";
  h.dataOffset = get32(head + 10);
  h.infoSize = get32(head + 14);
  const std::uint32_t infoSize = h.infoSize;
  if (infoSize != 12 && infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 108 &&
      infoSize != 124) {
    return "unsupported header size " + std::to_string(infoSize);
  }
  if (kFileHeader + infoSize > headLen) return "the header is truncated";
  const std::uint8_t* info = head + kFileHeader;

  std::uint32_t planes = 0;
  if (infoSize == 12) {
    h.width = get16(info + 4);
    h.height = get16(info + 6);
    planes = get16(info + 8);
    h.bits = get16(info + 10);
  } else {
    h.width = static_cast<std::int32_t>(get32(info + 4));
    h.height = static_cast<std::int32_t>(get32(info + 8));
    planes = get16(info + 12);
    h.bits = get16(info + 14);
    h.compression = get32(info + 16);
    h.coloursUsed = get32(info + 32);
  }
  const std::int64_t width = h.width;
  h.topDown = h.height < 0;
  if (h.topDown) h.height = -h.height;
  const std::int64_t height = h.height;
  if (width <= 0 || height <= 0) {
    return "absurd size " + std::to_string(width) + " x " + std::to_string(height);
  }
  if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) {
    return "size " + std::to_string(width) + " x " + std::to_string(height) + " is too large";
  }
  if (planes != 1) return "damaged header (" + std::to_string(planes) + " planes)";
  const std::uint32_t compression = h.compression, bits = h.bits;
  if (compression == kJpeg || compression == kPng) {
    return std::string("a compressed format this program does not read (") +
           (compression == kJpeg ? "JPEG" : "PNG") + " inside a BMP file)";
  }
  const bool masked = compression == kBitfields || compression == kAlphaBitfields;
  if (compression != kRgb && compression != kRle8 && compression != kRle4 && !masked) {
    return "a compressed format this program does not read (compression " +
           std::to_string(compression) + ")";
  }
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
    return "unsupported bit depth " + std::to_string(bits);
  }
  const bool fits = compression == kRgb    ? true
                    : compression == kRle8 ? bits == 8
                    : compression == kRle4 ? bits == 4
                                           : bits == 16 || bits == 32;
  if (!fits) {
    return "damaged header (compression " + std::to_string(compression) + " with " +
           std::to_string(bits) + " bits a pixel)";
  }

  h.headerEnd = kFileHeader + infoSize;
  if (!h.paletted() && bits != 24) {
    if (std::string why = readChannels(info, headLen, h); !why.empty()) return why;
  }
  if (h.dataOffset < h.headerEnd || h.dataOffset > size) {
    return "damaged header (pixel data offset " + std::to_string(h.dataOffset) + ")";
  }
  return {};
}

// The colours of a paletted picture. An index past the table is black.
struct ColourTable {
  std::vector<Colour> entries;

  Colour operator()(std::uint32_t index) const {
    auto at = indexInRange(index, 0, static_cast<long>(entries.size()) - 1);
    return at ? entries[static_cast<std::size_t>(*at)] : rgb(0, 0, 0);
  }
};

// Reads the colour table of a paletted file, which lies between the headers and the pixels:
// as many entries as it declares, or as fit there when that is fewer. Returns why the file is
// refused; empty when the table was read.
std::string readColourTable(int fd, const BmpHeader& h, ColourTable& colours) {
  const std::uint64_t entry = h.infoSize == 12 ? 3 : 4;
  std::uint64_t count = std::uint64_t{1} << h.bits;
  if (h.infoSize != 12 && h.coloursUsed != 0) {
    count = std::min<std::uint64_t>(h.coloursUsed, 256);
  }
  count = std::min(count, (h.dataOffset - h.headerEnd) / entry);
  if (count == 0) return "the colour table is missing";
  std::vector<std::uint8_t> table(static_cast<std::size_t>(count * entry));
  if (!readAt(fd, table.data(), table.size(), h.headerEnd)) {
    return "the colour table cannot be read";
  }
  for (std::size_t i = 0; i < table.size(); i += entry) {
    colours.entries.push_back(rgb(table[i + 2], table[i + 1], table[i]));
  }
  return {};
}

// A picture decoded from the pixel data, or why the file is refused.
struct Decoded {
  std::optional<Framebuffer> image;
  std::string why;
};

// Decodes run-length data (RLE8 or RLE4): pairs of a count and a value, or 0 and an escape
// (0 end of line, 1 end of picture, 2 a move right and up, 3 and more a run of literal values
// padded to an even length). Pixels the data never sets show colour 0 of the table.
Decoded decodeRunLength(int fd, std::uint64_t size, const BmpHeader& h,
                        const ColourTable& colours) {
  const std::int64_t width = h.width, height = h.height;
  // Every operation that reaches a pixel costs at most four bytes, so a picture needs no more
  // than this.
  const std::uint64_t most = 4 * static_cast<std::uint64_t>(width * height) + 4 * height + 16;
  std::vector<std::uint8_t> data(
      static_cast<std::size_t>(std::min<std::uint64_t>(size - h.dataOffset, most)));
  if (!readAt(fd, data.data(), data.size(), h.dataOffset)) {
    return {std::nullopt, "the pixel data cannot be read"};
  }
  const bool four = h.compression == kRle4;
  Framebuffer image(static_cast<int>(width), static_cast<int>(height), colours(0));
  std::int64_t x = 0, r = 0;
  auto put = [&](std::uint32_t index) {
    if (x < width && r < height) image.setPixel(static_cast<int>(x), h.rowY(r), colours(index));
    ++x;
  };
  std::size_t i = 0;
  bool ended = false;
  while (!ended && r < height && i + 2 <= data.size()) {
    const std::uint32_t count = data[i], value = data[i + 1];
    i += 2;
    if (count > 0) {
      const auto shown =
          static_cast<std::uint32_t>(std::clamp<std::int64_t>(width - x, 0, count));
      for (std::uint32_t k = 0; k < shown; ++k) {
        put(four ? (k & 1 ? value & 15 : value >> 4) : value);
      }
      x += count - shown;
    } else if (value == 0) {
      x = 0, ++r;
    } else if (value == 1) {
      ended = true;
    } else if (value == 2) {
      if (i + 2 > data.size()) break;
      x += data[i], r += data[i + 1];
      i += 2;
    } else {
      const std::size_t bytes = four ? (value + 1) / 2 : value;
      if (i + bytes > data.size()) break;
      for (std::uint32_t k = 0; k < value; ++k) {
        const std::uint8_t b = data[i + (four ? k / 2 : k)];
        put(four ? (k & 1 ? b & 15 : b >> 4) : b);
      }
      i += bytes + (bytes & 1);
    }
  }
  if (!ended && r < height) return {std::nullopt, "the pixel data is truncated"};
  return {std::move(image), {}};
}

// Decodes uncompressed rows, each padded to four bytes: paletted indices, 24-bit blue, green
// and red, or 16- and 32-bit pixels split by their channels.
Decoded decodeRaw(int fd, std::uint64_t size, const BmpHeader& h, const ColourTable& colours) {
  const std::uint32_t bits = h.bits;
  const std::uint64_t row = (static_cast<std::uint64_t>(h.width) * bits + 31) / 32 * 4;
  const std::uint64_t need = row * static_cast<std::uint64_t>(h.height);
  if (need > size - h.dataOffset) return {std::nullopt, "the pixel data is truncated"};
  std::vector<std::uint8_t> data(static_cast<std::size_t>(need));
  if (!readAt(fd, data.data(), data.size(), h.dataOffset)) {
    return {std::nullopt, "the pixel data cannot be read"};
  }
  const int w = static_cast<int>(h.width), ht = static_cast<int>(h.height);
  Framebuffer image(w, ht, 0);
  for (int r = 0; r < ht; ++r) {
    const int y = h.rowY(r);
    const std::uint8_t* in = data.data() + row * static_cast<std::uint64_t>(r);
    for (int x = 0; x < w; ++x) {
      Colour c = 0;
      switch (bits) {
        case 1:
          c = colours((in[x / 8] >> (7 - x % 8)) & 1u);
          break;
        case 4:
          c = colours(x % 2 ? in[x / 2] & 15u : in[x / 2] >> 4);
          break;
        case 8:
          c = colours(in[x]);
          break;
        case 24:
          c = rgb(in[3 * x + 2], in[3 * x + 1], in[3 * x]);
          break;
        default: {
          const std::uint32_t v = bits == 16 ? get16(in + 2 * x) : get32(in + 4 * x);
          c = rgb(static_cast<int>(h.red.of(v)), static_cast<int>(h.green.of(v)),
                  static_cast<int>(h.blue.of(v)));
        }
      }
      image.setPixel(x, y, c);
    }
  }
  return {std::move(image), {}};
}

}  // namespace

BmpResult readBmp(const std::filesystem::path& path) {
  const std::string name = shownName(path);
  auto refuse = [&](const std::string& why) { return BmpResult{std::nullopt, name + ": " + why}; };

  std::string why;
  FileHandle file = openRegularFile(path, O_RDONLY, why);
  if (!file) return refuse("cannot open the file: " + why);
  struct stat st{};
  if (::fstat(file.fd(), &st) != 0) return refuse("cannot read the file");
  const auto size = static_cast<std::uint64_t>(st.st_size);

  // File header, the largest info header and the masks that may follow a short one.
  std::uint8_t head[kFileHeader + 124 + 16] = {};
  const std::size_t headLen = static_cast<std::size_t>(std::min<std::uint64_t>(size, sizeof head));
  if (!readAt(file.fd(), head, headLen, 0)) return refuse("the file cannot be read");
  BmpHeader h;
  if (why = parseHeader(head, headLen, size, h); !why.empty()) return refuse(why);
  ColourTable colours;
  if (h.paletted()) {
    if (why = readColourTable(file.fd(), h, colours); !why.empty()) return refuse(why);
  }
  Decoded d = h.runLength() ? decodeRunLength(file.fd(), size, h, colours)
                            : decodeRaw(file.fd(), size, h, colours);
  if (!d.image) return refuse(d.why);
  return BmpResult{std::move(d.image), {}};
}

}  // namespace gp
