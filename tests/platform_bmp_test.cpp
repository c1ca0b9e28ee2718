/*
 * Tests the BMP reader and writer, gp::readBmp and gp::writeBmp, and how a picture that was read
 * is drawn. Files are built byte by byte with little-endian helpers or taken from committed
 * fixtures. Each read is checked pixel by pixel against the picture the bytes were made from. Case
 * tables cover the headers, bit depths, channel masks, row orders and run-length data the reader
 * accepts. Further tables cover the damaged or foreign files it must refuse with a message that
 * names the file. The last test runs a script through a session and compares what the display area
 * shows for each fixture and for its 24-bit twin.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "session.h"
#include "testutil.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low 16 bits of v, low byte first; higher bits are dropped.
void put16(Bytes& b, std::size_t at, std::uint32_t v) {
  b[at] = std::uint8_t(v);
  b[at + 1] = std::uint8_t(v >> 8);
}
void put32(Bytes& b, std::size_t at, std::uint32_t v) {
  put16(b, at, v & 0xffff);
  put16(b, at + 2, v >> 16);
}
// Each char goes through uint8_t before widening, so bytes of 0x80 and above are not sign-extended
// into the upper bits.
std::uint32_t get32(const std::string& s, std::size_t at) {
  auto u = [&](std::size_t i) { return std::uint32_t(std::uint8_t(s[at + i])); };
  return u(0) | u(1) << 8 | u(2) << 16 | u(3) << 24;
}

// The 3 x 2 picture every hand-built file below holds.
gp::Colour sample(int x, int y) { return gp::rgb(10 + x, 100 + y * 50, 200 + x * 10 + y); }

// A BMP file as other programs write it, built byte by byte.
struct BmpSpec {
  // 12 selects the core header with 16-bit sizes, and 40 the info header. 52, 56, 108 and 124 are
  // larger headers that carry the masks inside them.
  std::uint32_t infoSize = 40;
  int bits = 24;
  bool topDown = false;
  std::uint32_t compression = 0;
  // Used for 32-bit pixels and with compression 3; place() below aligns each 8-bit channel to its
  // mask's lowest set bit.
  std::uint32_t masks[4] = {0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000};  // r g b a
  std::uint32_t gap = 0;  // bytes between the headers and the pixels (a colour table)
};

Bytes buildBmp(const BmpSpec& s, int w = 3, int h = 2) {
  // The core header has only 16-bit width, height, planes and bit-count fields, and no compression
  // field.
  const bool coreHeader = s.infoSize == 12;
  // With compression 3 and a 40-byte header, the three masks follow the header as 12 more bytes.
  // They still start at offset 54, as they do inside a larger header.
  const bool masksAfter = s.compression == 3 && s.infoSize == 40;
  const std::size_t offset = 14 + s.infoSize + (masksAfter ? 12 : 0) + s.gap;
  // Rows are padded to a multiple of four bytes. Three 24-bit pixels are 9 bytes and round up to
  // 12, while three 32-bit pixels are exactly 12.
  const std::size_t row = (std::size_t(w) * s.bits + 31) / 32 * 4;
  Bytes b(offset + row * h, 0);
  b[0] = 'B';
  b[1] = 'M';
  put32(b, 2, std::uint32_t(b.size()));
  put32(b, 10, std::uint32_t(offset));
  put32(b, 14, s.infoSize);
  if (coreHeader) {
    put16(b, 18, w);
    put16(b, 20, h);
    put16(b, 22, 1);
    put16(b, 24, s.bits);
  } else {
    put32(b, 18, std::uint32_t(w));
    // A negative height marks top-down rows and is stored as its two's complement.
    put32(b, 22, std::uint32_t(s.topDown ? -h : h));
    put16(b, 26, 1);
    put16(b, 28, s.bits);
    put32(b, 30, s.compression);
    // The image size, followed by equal horizontal and vertical resolutions.
    put32(b, 34, std::uint32_t(row * h));
    put32(b, 38, 2835);
    put32(b, 42, 2835);
    if (s.infoSize >= 52 || masksAfter) {
      for (int i = 0; i < 3; ++i) put32(b, 54 + 4 * i, s.masks[i]);
    }
    // Only headers of 56 bytes or more hold the alpha mask.
    if (s.infoSize >= 56) put32(b, 66, s.masks[3]);
    if (s.infoSize >= 108) put32(b, 70, 0x73524742);  // colour space "sRGB"
  }
  for (int y = 0; y < h; ++y) {
    // Bottom-up files store picture row y at file row h - 1 - y, so the last picture row comes
    // first in the file.
    std::size_t at = offset + row * std::size_t(s.topDown ? y : h - 1 - y);
    for (int x = 0; x < w; ++x) {
      gp::Colour c = sample(x, y);
      // gp::Colour keeps red in the low byte and blue in bits 16 to 23.
      std::uint32_t r = c & 0xff, g = (c >> 8) & 0xff, bl = (c >> 16) & 0xff;
      if (s.bits == 24) {
        b[at++] = std::uint8_t(bl);
        b[at++] = std::uint8_t(g);
        b[at++] = std::uint8_t(r);
      } else {
        // Shifts an 8-bit value up to the mask's lowest set bit and cuts it to the mask; a zero
        // mask places nothing. With mask 0x00ff0000, red 10 becomes 10 << 16.
        auto place = [](std::uint32_t v, std::uint32_t mask) {
          int shift = 0;
          while (shift < 32 && !((mask >> shift) & 1)) ++shift;
          return shift < 32 ? (v << shift) & mask : 0;
        };
        std::uint32_t v = place(r, s.masks[0]) | place(g, s.masks[1]) | place(bl, s.masks[2]) |
                          place(0xff, s.masks[3]);
        if (s.bits == 16) {
          // Plain 16-bit pixels are 5-5-5 and keep only the top five bits of each channel.
          if (s.compression == 0) v = (r >> 3) << 10 | (g >> 3) << 5 | bl >> 3;  // 5-5-5
          put16(b, at, v & 0xffff);
          at += 2;
          continue;
        }
        if (s.compression == 0) v = bl | g << 8 | r << 16 | 0x55u << 24;  // x byte is ignored
        put32(b, at, v);
        at += 4;
      }
    }
  }
  return b;
}

void writeBytes(const gptest::WorkDir& dir, const std::string& rel, const Bytes& b) {
  dir.write(rel, std::string(b.begin(), b.end()));
}

TEST(Bmp, WritesTwentyFourBitBottomUpAndReadsItBack) {
  gptest::WorkDir dir;
  gp::Framebuffer fb(7, 5);  // 21 bytes a row, padded to 24
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x) fb.setPixel(x, y, gp::rgb(x * 30, y * 60, 255 - x - y));
  }
  auto path = dir.path("bmps/house.bmp");
  ASSERT_TRUE(gp::writeBmp(path, fb).ok());
  std::string bytes = dir.read("bmps/house.bmp");
  // 54 header bytes plus five padded rows of 24 bytes.
  ASSERT_EQ(bytes.size(), 54u + 24u * 5u);
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  EXPECT_EQ(get32(bytes, 2), bytes.size());
  EXPECT_EQ(get32(bytes, 10), 54u);
  EXPECT_EQ(get32(bytes, 14), 40u);
  EXPECT_EQ(get32(bytes, 18), 7u);
  EXPECT_EQ(get32(bytes, 22), 5u);                    // positive: bottom row first
  // Reading 32 bits at offset 26 takes the planes and bit-count fields together.
  EXPECT_EQ(get32(bytes, 26), 1u | 24u << 16);        // one plane, 24 bits
  EXPECT_EQ(get32(bytes, 30), 0u);
  // The first pixel in the file is the bottom left one, blue first.
  EXPECT_EQ(std::uint8_t(bytes[54]), 255 - 0 - 4);
  // Bytes 54 to 56 are pixel (0, 4): blue 251, green 240, red 0.
  EXPECT_EQ(std::uint8_t(bytes[55]), 4 * 60);
  EXPECT_EQ(std::uint8_t(bytes[56]), 0);

  auto back = gp::readBmp(path);
  ASSERT_TRUE(back.image.has_value()) << back.error;
  EXPECT_EQ(back.image->width(), 7);
  EXPECT_EQ(back.image->height(), 5);
  EXPECT_EQ(back.image->pixels(), fb.pixels());
  // No file of that name may remain after a successful write.
  EXPECT_FALSE(dir.exists("bmps/house.bmp.partial"));
}

TEST(Bmp, WriteReplacesAFileAndFailsCleanly) {
  gptest::WorkDir dir;
  dir.write("bmps/a.bmp", "old");
  gp::Framebuffer fb(2, 2, gp::rgb(1, 2, 3));
  EXPECT_TRUE(gp::writeBmp(dir.path("bmps/a.bmp"), fb).ok());
  // The old three-byte file is replaced whole: two 6-byte rows, each padded to 8, make 16 pixel
  // bytes.
  EXPECT_EQ(dir.read("bmps/a.bmp").size(), 54u + 16u);

  // A missing parent folder makes the write fail, and the error names the path.
  auto err = gp::writeBmp(dir.path("nofolder/a.bmp"), fb);
  ASSERT_FALSE(err.ok());
  EXPECT_NE(err.why().find("nofolder/a.bmp"), std::string::npos) << err.why();
  // A framebuffer with no pixels is refused and leaves no file behind.
  EXPECT_FALSE(gp::writeBmp(dir.path("bmps/empty.bmp"), gp::Framebuffer()).ok());
  EXPECT_FALSE(dir.exists("bmps/empty.bmp"));
}

TEST(Bmp, ReadsTheFormsOtherProgramsWrite) {
  struct Case {
    const char* what;
    BmpSpec spec;
  };
  BmpSpec rgba;  // channels in the order red, green, blue, alpha from the top byte
  rgba.bits = 32;
  rgba.compression = 3;
  rgba.infoSize = 124;
  rgba.masks[0] = 0xff000000;
  rgba.masks[1] = 0x00ff0000;
  rgba.masks[2] = 0x0000ff00;
  rgba.masks[3] = 0x000000ff;
  // Brace lists fill BmpSpec in member order: infoSize, bits, topDown, compression, masks, gap.
  const Case cases[] = {
      {"24-bit bottom-up", {}},
      {"24-bit top-down", {40, 24, true}},
      {"24-bit with a colour table before the pixels", {40, 24, false, 0, {}, 16}},
      {"24-bit core header", {12, 24}},
      {"32-bit bottom-up", {40, 32}},
      {"32-bit top-down", {40, 32, true}},
      {"32-bit masks after the info header", {40, 32, false, 3}},
      {"32-bit V3 header with masks", {56, 32, true, 3}},
      {"32-bit V4 header top-down", {108, 32, true, 3}},
      {"32-bit V5 header", {124, 32, false, 3}},
      {"32-bit V5 header, plain", {124, 32, true, 0}},
      {"24-bit V5 header", {124, 24}},
      {"32-bit, red in the top byte", rgba},
  };
  gptest::WorkDir dir;
  for (const auto& c : cases) {
    // Default-initialised masks in the table mean the usual ones.
    BmpSpec spec = c.spec;
    // Only the colour-table case spells its masks as {}, which zeroes all four. Entries that stop
    // before masks keep the member defaults and skip this.
    if (spec.masks[0] == 0 && spec.masks[1] == 0) {
      spec.masks[0] = 0x00ff0000;
      spec.masks[1] = 0x0000ff00;
      spec.masks[2] = 0x000000ff;
      spec.masks[3] = 0xff000000;
    }
    writeBytes(dir, "bmps/x.bmp", buildBmp(spec));
    auto r = gp::readBmp(dir.path("bmps/x.bmp"));
    // Every form must give the same 3 x 2 picture as sample(), whichever header, row order or
    // channel layout built it.
    ASSERT_TRUE(r.image.has_value()) << c.what << ": " << r.error;
    ASSERT_EQ(r.image->width(), 3) << c.what;
    ASSERT_EQ(r.image->height(), 2) << c.what;
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(r.image->pixel(x, y), sample(x, y)) << c.what << " at " << x << "," << y;
      }
    }
  }
}

TEST(Bmp, RefusesDamagedTruncatedAndAbsurdFiles) {
  struct Case {
    const char* what;
    Bytes bytes;
  };
  // A 3 x 2, 24-bit file of 78 bytes: a 54-byte header and two 12-byte rows. Most cases below
  // change one field or the length of it.
  const Bytes good = buildBmp({});
  auto with32 = [&](std::size_t at, std::uint32_t v) {
    Bytes b = good;
    put32(b, at, v);
    return b;
  };
  auto with16 = [&](std::size_t at, std::uint32_t v) {
    Bytes b = good;
    put16(b, at, v);
    return b;
  };
  BmpSpec bitfields24;
  bitfields24.compression = 3;
  BmpSpec gapMasks;
  gapMasks.bits = 32;
  gapMasks.compression = 3;
  // Red's mask holds two separate runs of set bits.
  gapMasks.masks[0] = 0x00ff00ff;  // two runs of bits
  BmpSpec overlapping16;
  overlapping16.bits = 16;
  overlapping16.compression = 3;
  overlapping16.masks[0] = 0xf800;
  // Red 0xf800 and green 0x0fe0 share bit 0x0800.
  overlapping16.masks[1] = 0x0fe0;
  overlapping16.masks[2] = 0x001f;
  BmpSpec wide16 = overlapping16;  // a channel outside a 16-bit pixel
  wide16.masks[1] = 0x07e0;
  // Red sits at bits 16 to 20, beyond the 16 bits a pixel holds.
  wide16.masks[0] = 0x1f0000;
  BmpSpec noMasks = overlapping16;
  noMasks.masks[0] = noMasks.masks[1] = noMasks.masks[2] = 0;
  BmpSpec sameMasks;
  sameMasks.bits = 32;
  sameMasks.compression = 3;
  // Red and green get the same mask.
  sameMasks.masks[1] = sameMasks.masks[0];
  Bytes masksCut = buildBmp({40, 32, false, 3});
  // Keeps only 6 of the 12 mask bytes that follow the 40-byte header.
  masksCut.resize(14 + 40 + 6);
  const Case cases[] = {
      {"empty file", {}},
      {"ten bytes", Bytes(good.begin(), good.begin() + 10)},
      {"header cut short", Bytes(good.begin(), good.begin() + 30)},
      {"pixels cut short", Bytes(good.begin(), good.end() - 1)},
      {"no pixels", Bytes(good.begin(), good.begin() + 54)},
      {"not BM", with16(0, 'M' | 'B' << 8)},
      {"header size 0", with32(14, 0)},
      {"header size 64", with32(14, 64)},
      {"header size huge", with32(14, 0x7fffffff)},
      {"width 0", with32(18, 0)},
      {"width negative", with32(18, std::uint32_t(-3))},
      {"height 0", with32(22, 0)},
      {"height most negative", with32(22, 0x80000000u)},
      {"huge width and height", [&] {
         // 100000 by 100000 pixels of 24 bits would need 3e10 bytes, far more than the file holds.
         Bytes b = with32(18, 100000);
         put32(b, 22, 100000);
         return b;
       }()},
      {"side too long", with32(18, 40000)},
      {"width beyond the data", with32(18, 4000)},
      {"planes 0", with16(26, 0)},
      {"8 bits without a colour table", with16(28, 8)},
      {"16 bits, pixels cut short",
       [&] {
         BmpSpec sixteen;
         sixteen.bits = 16;
         Bytes b = buildBmp(sixteen);
         b.pop_back();
         return b;
       }()},
      {"1 bit without a colour table", with16(28, 1)},
      {"0 bits", with16(28, 0)},
      {"2 bits", with16(28, 2)},
      {"run-length compression of 24 bits", with32(30, 1)},
      {"RLE4 of 24 bits", with32(30, 2)},
      {"jpeg compression", with32(30, 4)},
      {"png compression", with32(30, 5)},
      {"masks with 24 bits", buildBmp(bitfields24)},
      {"masks with a gap", buildBmp(gapMasks)},
      {"16-bit masks that overlap", buildBmp(overlapping16)},
      {"a 16-bit mask outside the pixel", buildBmp(wide16)},
      {"16-bit masks all zero", buildBmp(noMasks)},
      {"CMYK compression", with32(30, 11)},
      {"two channels on one byte", buildBmp(sameMasks)},
      {"masks cut short", masksCut},
      {"offset past the end", with32(10, 5000)},
      {"offset huge", with32(10, 0xffffffff)},
      {"offset inside the header", with32(10, 20)},
      {"offset leaves too little", with32(10, 60)},
  };
  // Offset 20 points inside the headers. Offset 60 leaves 18 bytes where two 12-byte rows are
  // needed.
  gptest::WorkDir dir;
  for (const auto& c : cases) {
    writeBytes(dir, "bmps/bad.bmp", c.bytes);
    auto r = gp::readBmp(dir.path("bmps/bad.bmp"));
    EXPECT_FALSE(r.image.has_value()) << c.what;
    // Every refusal names the file; the missing path and the folder below need only some message.
    EXPECT_NE(r.error.find("bad.bmp"), std::string::npos) << c.what << ": " << r.error;
  }
  for (const char* name : {"bmps/missing.bmp", "bmps"}) {
    auto r = gp::readBmp(dir.path(name));
    EXPECT_FALSE(r.image.has_value()) << name;
    EXPECT_FALSE(r.error.empty()) << name;
  }
}

TEST(Bmp, LargerPictureShowsCroppedFromTheTopLeft) {
  gptest::WorkDir dir;
  const int w = 30, h = 20;
  gp::Framebuffer picture(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) picture.setPixel(x, y, gp::rgb(x * 8, y * 12, 77));
  }
  // As another program writes it: 32-bit, top-down.
  BmpSpec spec;
  spec.bits = 32;
  spec.topDown = true;
  // With a 40-byte header and no masks the pixels start at 54. Thirty four-byte pixels fill a
  // 120-byte row with no padding.
  Bytes b = buildBmp(spec, w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      gp::Colour c = picture.pixel(x, y);
      // Overwrites the sample pixels with the picture: red moves to bits 16 to 23, blue to the low
      // byte, and the top byte is 0.
      put32(b, 54 + (std::size_t(y) * w + x) * 4, std::uint32_t((c & 0xff) << 16 | (c & 0xff00) |
                                                                ((c >> 16) & 0xff)));
    }
  }
  writeBytes(dir, "bmps/big.bmp", b);
  auto r = gp::readBmp(dir.path("bmps/big.bmp"));
  ASSERT_TRUE(r.image.has_value()) << r.error;
  EXPECT_EQ(r.image->pixels(), picture.pixels());

  gp::Framebuffer area(12, 9, gp::rgb(1, 1, 1));
  // The 30 x 20 picture is larger than the 12 x 9 area, and its top left is drawn at the area's
  // top left. So every area pixel must equal the picture pixel at the same position, leaving none
  // of the 1, 1, 1 fill.
  area.drawPicture(*r.image);
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 12; ++x) EXPECT_EQ(area.pixel(x, y), picture.pixel(x, y)) << x << "," << y;
  }
}

// ---- The forms other programs write, as committed fixtures (tests/bmp, written byte by byte
// by tests/bmp/make_fixtures.py), each beside its 24-bit twin.

std::filesystem::path fixture(const std::string& name) {
  // The fixtures are read from the source tree through GP_SOURCE_DIR, not from the working folder.
  return std::filesystem::path(GP_SOURCE_DIR) / "tests" / "bmp" / name;
}

struct Twin {
  const char* file;
  const char* twin;
};
// Several forms share one twin: the three 1-bit files, the two 4-bit files and the three 8-bit
// files each compare with a single 24-bit file.
const Twin kTwins[] = {
    {"p1.bmp", "p1-24.bmp"},
    {"p1-topdown.bmp", "p1-24.bmp"},
    {"p1-core.bmp", "p1-24.bmp"},
    {"p4.bmp", "p4-24.bmp"},
    {"p4-rle.bmp", "p4-24.bmp"},
    {"p8.bmp", "p8-24.bmp"},
    {"p8-topdown.bmp", "p8-24.bmp"},
    {"p8-rle.bmp", "p8-24.bmp"},
    {"p16-555.bmp", "p16-555-24.bmp"},
    {"p16-565.bmp", "p16-565-24.bmp"},
    {"p16-4444-topdown.bmp", "p16-4444-topdown-24.bmp"},
    {"p32-1010.bmp", "p32-1010-24.bmp"},
};

TEST(Bmp, EveryCommonFormReadsAsItsTwentyFourBitTwin) {
  for (const Twin& c : kTwins) {
    SCOPED_TRACE(c.file);
    auto twin = gp::readBmp(fixture(c.twin));
    ASSERT_TRUE(twin.image.has_value()) << twin.error;
    const auto& want = twin.image->pixels();
    // The twin must not be a single colour, or a reader that filled every pixel alike could pass.
    ASSERT_NE(std::count(want.begin(), want.end(), want.front()), std::ptrdiff_t(want.size()));
    auto r = gp::readBmp(fixture(c.file));
    ASSERT_TRUE(r.image.has_value()) << r.error;
    EXPECT_EQ(r.image->width(), twin.image->width());
    EXPECT_EQ(r.image->height(), twin.image->height());
    EXPECT_EQ(r.image->pixels(), want);
  }
}

// A 16-bit file of one pixel with the channel masks r, g, b after the info header.
Bytes maskedPixel(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t pixel) {
  // 54 header bytes and 12 mask bytes, then one 2-byte pixel padded to a 4-byte row: 70 bytes,
  // with the pixel at offset 66.
  Bytes f(14 + 40 + 12 + 4, 0);
  f[0] = 'B';
  f[1] = 'M';
  put32(f, 2, std::uint32_t(f.size()));
  put32(f, 10, 14 + 40 + 12);
  put32(f, 14, 40);
  put32(f, 18, 1);
  put32(f, 22, 1);
  put16(f, 26, 1);
  put16(f, 28, 16);
  put32(f, 30, 3);
  put32(f, 54, r);
  put32(f, 58, g);
  put32(f, 62, b);
  put16(f, 66, pixel);
  return f;
}

// A channel of fewer than 8 bits is widened by repeating its top bits: 5-bit 31 becomes 255,
// 16 (10000) becomes 132 (10000100), 8 becomes 66 and 1 becomes 8; 6-bit 63 becomes 255 and 32
// becomes 130; 4-bit 8 becomes 136, 1-bit 1 becomes 255; a 9-bit channel keeps its top 8 bits.
TEST(Bmp, NarrowChannelsAreWidenedByRepeatingTheirTopBits) {
  struct Case {
    const char* what;
    std::filesystem::path file;
    int x;
    gp::Colour colour;
  };
  gptest::WorkDir dir;
  // 0x0f81 holds red 15, green 8 and blue 1 under the masks 0x0f00, 0x00f0 and 0x000f.
  writeBytes(dir, "bmps/4-4-4.bmp", maskedPixel(0x0f00, 0x00f0, 0x000f, 0x0f81));
  writeBytes(dir, "bmps/1-6-9.bmp",
             maskedPixel(0x8000, 0x7e00, 0x01ff, 0x8000 | 0x21 << 9 | 0x1fe));
  const Case cases[] = {
      {"5-5-5: 31 31 31", fixture("p16-555.bmp"), 0, gp::rgb(255, 255, 255)},
      {"5-5-5: 16 8 1", fixture("p16-555.bmp"), 1, gp::rgb(132, 66, 8)},
      {"5-5-5: 0 0 0", fixture("p16-555.bmp"), 2, gp::rgb(0, 0, 0)},
      {"5-6-5: 31 63 31", fixture("p16-565.bmp"), 0, gp::rgb(255, 255, 255)},
      {"5-6-5: 16 32 1", fixture("p16-565.bmp"), 1, gp::rgb(132, 130, 8)},
      {"4-4-4: 15 8 1", dir.path("bmps/4-4-4.bmp"), 0, gp::rgb(255, 136, 17)},
      {"1-6-9: 1 33 510", dir.path("bmps/1-6-9.bmp"), 0, gp::rgb(255, 134, 255)},
  };
  for (const auto& c : cases) {
    auto r = gp::readBmp(c.file);
    ASSERT_TRUE(r.image.has_value()) << c.what << ": " << r.error;
    EXPECT_EQ(r.image->pixel(c.x, 0), c.colour) << c.what;
  }
}

// A run-length file of `w` x 2 pixels, 8 or 4 bits, colours 0 black, 1 red, 2 green, 3 blue.
Bytes runLengthFile(int bits, int w, const Bytes& data) {
  // The 54 header bytes are followed by a four-entry colour table of four bytes each, so the data
  // starts at 70.
  const std::size_t offset = 14 + 40 + 4 * 4;
  Bytes f(offset, 0);
  f[0] = 'B';
  f[1] = 'M';
  put32(f, 10, std::uint32_t(offset));
  put32(f, 14, 40);
  put32(f, 18, std::uint32_t(w));
  // A positive height of 2 makes the first decoded row the bottom one.
  put32(f, 22, 2);
  put16(f, 26, 1);
  put16(f, 28, std::uint32_t(bits));
  // Compression 1 is 8-bit run length and 2 is 4-bit run length.
  put32(f, 30, bits == 8 ? 1 : 2);
  put32(f, 34, std::uint32_t(data.size()));
  put32(f, 46, 4);
  const std::uint8_t table[] = {0, 0, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0};
  std::copy(std::begin(table), std::end(table), f.begin() + 54);
  f.insert(f.end(), data.begin(), data.end());
  // The total size is written last, once the data has been appended.
  put32(f, 2, std::uint32_t(f.size()));
  return f;
}

// Run-length data is checked as it is decoded: runs and moves that leave the picture are cut
// at its edge, data that ends inside the picture is refused, an index past the colour table is
// black.
TEST(Bmp, RunLengthDataStaysInsideThePicture) {
  struct Case {
    const char* what;
    int bits;
    Bytes data;
    const char* rows;  // top row, then the bottom one: colours 0-3, "" when refused
  };
  // In the first case, 6, 1 asks for six pixels of colour 1 on a bottom row of four and is cut to
  // 1111. Then 0, 0 ends the row, 2, 2 gives the top row 2200, and 0, 1 ends the picture.
  const Case cases[] = {
      {"runs cut at the row end", 8, {6, 1, 0, 0, 2, 2, 0, 1}, "2200 1111"},
      {"a literal run cut at the row end, padded", 8, {0, 5, 1, 2, 3, 1, 2, 0, 0, 1}, "0000 1231"},
      {"a move within the picture", 8, {1, 1, 0, 2, 2, 1, 1, 3, 0, 1}, "0003 1000"},
      {"a move past the picture ends it", 8, {1, 1, 0, 2, 255, 255, 1, 2}, "0000 1000"},
      {"no end mark after the last row", 8, {4, 1, 0, 0, 4, 2, 0, 0}, "2222 1111"},
      {"a picture ended at once", 8, {0, 1}, "0000 0000"},
      {"an index past the table is black", 8, {2, 9, 2, 3, 0, 1}, "0000 0033"},
      {"RLE4: two colours alternate", 4, {5, 0x12, 0, 0, 0, 3, 0x32, 0x10, 0, 1}, "3210 1212"},
      {"RLE4: a literal run of odd length", 4, {0, 3, 0x13, 0x20, 0, 1}, "0000 1320"},
      {"no data", 8, {}, ""},
      {"data ends inside the picture", 8, {4, 1, 0, 0, 2, 2}, ""},
      {"a literal run cut short", 8, {0, 4, 1, 2}, ""},
      {"a move cut short", 8, {0, 2, 1}, ""},
      {"a lone count", 8, {4}, ""},
  };
  const gp::Colour colours[] = {gp::rgb(0, 0, 0), gp::rgb(255, 0, 0), gp::rgb(0, 255, 0),
                                gp::rgb(0, 0, 255)};
  gptest::WorkDir dir;
  // In the move case, 1, 1 puts red at the bottom left. Then 0, 2, 2, 1 moves two right and one
  // up, so 1, 3 puts blue at the top right.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeBytes(dir, "bmps/rle.bmp", runLengthFile(c.bits, 4, c.data));
    auto r = gp::readBmp(dir.path("bmps/rle.bmp"));
    // Every refused case fails with the same truncation message, which names the file.
    if (std::string(c.rows).empty()) {
      EXPECT_FALSE(r.image.has_value());
      EXPECT_NE(r.error.find("rle.bmp: the pixel data is truncated"), std::string::npos) << r.error;
      continue;
    }
    ASSERT_TRUE(r.image.has_value()) << r.error;
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 4; ++x) {
        // rows holds four digits for the top row, a space, then four for the bottom row, hence y *
        // 5 + x.
        EXPECT_EQ(r.image->pixel(x, y), colours[c.rows[y * 5 + x] - '0']) << x << "," << y;
      }
    }
  }
}

// A file that is no BMP, or a BMP whose pixels are in a format of another kind, is reported by
// what it is.
TEST(Bmp, OtherPicturesAreNamedByWhatTheyAre) {
  // Turns a string into file bytes; each text case starts with the leading bytes of the kind of
  // file it is named after.
  auto text = [](const std::string& s) { return Bytes(s.begin(), s.end()); };
  Bytes good = buildBmp({});
  // Keeps a valid BMP header but sets its compression to how. Codes 4 and 5 are named in the
  // message, and 11 only by number.
  auto compressed = [&](std::uint32_t how) {
    Bytes b = good;
    put32(b, 30, how);
    return b;
  };
  struct Case {
    const char* what;
    Bytes bytes;
    const char* says;
  };
  const Case cases[] = {
      {"JPEG", text("\xff\xd8\xff\xe0\x00\x10JFIF"), "a JPEG file, not a BMP file"},
      {"PNG", text("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR"), "a PNG file, not a BMP file"},
      {"GIF", text("GIF89a\x01\x00\x01\x00"), "a GIF file, not a BMP file"},
      {"TIFF", text(std::string("II*\0\x08\0\0\0", 8)), "a TIFF file, not a BMP file"},
      {"JPEG inside", compressed(4), "a compressed format this program does not read (JPEG"},
      {"PNG inside", compressed(5), "a compressed format this program does not read (PNG"},
      {"CMYK", compressed(11), "a compressed format this program does not read (compression 11)"},
      {"text", text("girder,1,8\r\n"), "not a BMP file"},
      {"empty", {}, "not a BMP file"},
  };
  gptest::WorkDir dir;
  for (const auto& c : cases) {
    writeBytes(dir, "bmps/photo.bmp", c.bytes);
    auto r = gp::readBmp(dir.path("bmps/photo.bmp"));
    EXPECT_FALSE(r.image.has_value()) << c.what;
    // Every message starts with the file name and a colon.
    EXPECT_NE(r.error.find("photo.bmp: " + std::string(c.says)), std::string::npos)
        << c.what << ": " << r.error;
  }
}

// Display image shows each form as it shows the 24-bit twin: the same drawing area, pixel for
// pixel.
TEST(BmpDisplay, EveryCommonFormShowsAsItsTwin) {
  gptest::Session s;
  // A one-line text file beside the picture, kept the same for every run so that only the BMP
  // changes.
  s.dir.write("bmps/pic.txt",
              "\"1500\",\"-1200\",\"900\",\"100\",\"50\",\"200\",\".07\",\"150\",\"-250\"\r\n");
  auto show = [&](const char* name) {
    // Each show copies its fixture over the same pic.bmp, so both forms go through the same name
    // and the same text file.
    std::filesystem::copy_file(fixture(name), s.dir.path("bmps/pic.bmp"),
                               std::filesystem::copy_options::overwrite_existing);
    // The script retrieves the image list, picks pic.bmp and displays it; the viewport's pixels
    // are what is compared.
    gptest::ScriptRun r = s.run(
        "click tarvel.retrieveimagetbtn\npick tarvel.bmplistbox pic.bmp\n"
        "click tarvel.displayimagebtn\n");
    EXPECT_EQ(r.status, 0) << r.err;
    return s.t().viewport.image.pixels();
  };
  for (const Twin& c : kTwins) {
    SCOPED_TRACE(c.file);
    const auto twin = show(c.twin);
    EXPECT_EQ(show(c.file), twin);
    // No report message may appear for either form.
    EXPECT_TRUE(s.p->report.messages().empty());
  }
}

}  // namespace
