#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "testutil.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void put16(Bytes& b, std::size_t at, std::uint32_t v) {
  b[at] = std::uint8_t(v);
  b[at + 1] = std::uint8_t(v >> 8);
}
void put32(Bytes& b, std::size_t at, std::uint32_t v) {
  put16(b, at, v & 0xffff);
  put16(b, at + 2, v >> 16);
}
std::uint32_t get32(const std::string& s, std::size_t at) {
  auto u = [&](std::size_t i) { return std::uint32_t(std::uint8_t(s[at + i])); };
  return u(0) | u(1) << 8 | u(2) << 16 | u(3) << 24;
}

// The 3 x 2 picture every hand-built file below holds.
gp::Colour sample(int x, int y) { return gp::rgb(10 + x, 100 + y * 50, 200 + x * 10 + y); }

// A BMP file as other programs write it, built byte by byte.
struct BmpSpec {
  std::uint32_t infoSize = 40;
  int bits = 24;
  bool topDown = false;
  std::uint32_t compression = 0;
  std::uint32_t masks[4] = {0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000};  // r g b a
  std::uint32_t gap = 0;  // bytes between the headers and the pixels (a colour table)
};

Bytes buildBmp(const BmpSpec& s, int w = 3, int h = 2) {
  const bool coreHeader = s.infoSize == 12;
  const bool masksAfter = s.compression == 3 && s.infoSize == 40;
  const std::size_t offset = 14 + s.infoSize + (masksAfter ? 12 : 0) + s.gap;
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
    put32(b, 22, std::uint32_t(s.topDown ? -h : h));
    put16(b, 26, 1);
    put16(b, 28, s.bits);
    put32(b, 30, s.compression);
    put32(b, 34, std::uint32_t(row * h));
    put32(b, 38, 2835);
    put32(b, 42, 2835);
    if (s.infoSize >= 52 || masksAfter) {
      for (int i = 0; i < 3; ++i) put32(b, 54 + 4 * i, s.masks[i]);
    }
    if (s.infoSize >= 56) put32(b, 66, s.masks[3]);
    if (s.infoSize >= 108) put32(b, 70, 0x73524742);  // colour space "sRGB"
  }
  for (int y = 0; y < h; ++y) {
    std::size_t at = offset + row * std::size_t(s.topDown ? y : h - 1 - y);
    for (int x = 0; x < w; ++x) {
      gp::Colour c = sample(x, y);
      std::uint32_t r = c & 0xff, g = (c >> 8) & 0xff, bl = (c >> 16) & 0xff;
      if (s.bits == 24) {
        b[at++] = std::uint8_t(bl);
        b[at++] = std::uint8_t(g);
        b[at++] = std::uint8_t(r);
      } else {
        auto place = [](std::uint32_t v, std::uint32_t mask) {
          int shift = 0;
          while (shift < 32 && !((mask >> shift) & 1)) ++shift;
          return shift < 32 ? (v << shift) & mask : 0;
        };
        std::uint32_t v = place(r, s.masks[0]) | place(g, s.masks[1]) | place(bl, s.masks[2]) |
                          place(0xff, s.masks[3]);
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
  ASSERT_EQ(bytes.size(), 54u + 24u * 5u);
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  EXPECT_EQ(get32(bytes, 2), bytes.size());
  EXPECT_EQ(get32(bytes, 10), 54u);
  EXPECT_EQ(get32(bytes, 14), 40u);
  EXPECT_EQ(get32(bytes, 18), 7u);
  EXPECT_EQ(get32(bytes, 22), 5u);                    // positive: bottom row first
  EXPECT_EQ(get32(bytes, 26), 1u | 24u << 16);        // one plane, 24 bits
  EXPECT_EQ(get32(bytes, 30), 0u);
  // The first pixel in the file is the bottom left one, blue first.
  EXPECT_EQ(std::uint8_t(bytes[54]), 255 - 0 - 4);
  EXPECT_EQ(std::uint8_t(bytes[55]), 4 * 60);
  EXPECT_EQ(std::uint8_t(bytes[56]), 0);

  auto back = gp::readBmp(path);
  ASSERT_TRUE(back.image.has_value()) << back.error;
  EXPECT_EQ(back.image->width(), 7);
  EXPECT_EQ(back.image->height(), 5);
  EXPECT_EQ(back.image->pixels(), fb.pixels());
  EXPECT_FALSE(dir.exists("bmps/house.bmp.partial"));
}

TEST(Bmp, WriteReplacesAFileAndFailsCleanly) {
  gptest::WorkDir dir;
  dir.write("bmps/a.bmp", "old");
  gp::Framebuffer fb(2, 2, gp::rgb(1, 2, 3));
  EXPECT_TRUE(gp::writeBmp(dir.path("bmps/a.bmp"), fb).ok());
  EXPECT_EQ(dir.read("bmps/a.bmp").size(), 54u + 16u);

  auto err = gp::writeBmp(dir.path("nofolder/a.bmp"), fb);
  ASSERT_FALSE(err.ok());
  EXPECT_NE(err.why().find("nofolder/a.bmp"), std::string::npos) << err.why();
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
    if (spec.masks[0] == 0 && spec.masks[1] == 0) {
      spec.masks[0] = 0x00ff0000;
      spec.masks[1] = 0x0000ff00;
      spec.masks[2] = 0x000000ff;
      spec.masks[3] = 0xff000000;
    }
    writeBytes(dir, "bmps/x.bmp", buildBmp(spec));
    auto r = gp::readBmp(dir.path("bmps/x.bmp"));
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
  BmpSpec oddMasks;
  oddMasks.bits = 32;
  oddMasks.compression = 3;
  oddMasks.masks[0] = 0xf800;  // five-six-five style
  oddMasks.masks[1] = 0x07e0;
  oddMasks.masks[2] = 0x001f;
  BmpSpec sameMasks;
  sameMasks.bits = 32;
  sameMasks.compression = 3;
  sameMasks.masks[1] = sameMasks.masks[0];
  Bytes masksCut = buildBmp({40, 32, false, 3});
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
         Bytes b = with32(18, 100000);
         put32(b, 22, 100000);
         return b;
       }()},
      {"side too long", with32(18, 40000)},
      {"width beyond the data", with32(18, 4000)},
      {"planes 0", with16(26, 0)},
      {"8 bits", with16(28, 8)},
      {"16 bits", with16(28, 16)},
      {"1 bit", with16(28, 1)},
      {"0 bits", with16(28, 0)},
      {"run-length compression", with32(30, 1)},
      {"jpeg compression", with32(30, 4)},
      {"png compression", with32(30, 5)},
      {"masks with 24 bits", buildBmp(bitfields24)},
      {"odd masks", buildBmp(oddMasks)},
      {"two channels on one byte", buildBmp(sameMasks)},
      {"masks cut short", masksCut},
      {"offset past the end", with32(10, 5000)},
      {"offset huge", with32(10, 0xffffffff)},
      {"offset inside the header", with32(10, 20)},
      {"offset leaves too little", with32(10, 60)},
  };
  gptest::WorkDir dir;
  for (const auto& c : cases) {
    writeBytes(dir, "bmps/bad.bmp", c.bytes);
    auto r = gp::readBmp(dir.path("bmps/bad.bmp"));
    EXPECT_FALSE(r.image.has_value()) << c.what;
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
  Bytes b = buildBmp(spec, w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      gp::Colour c = picture.pixel(x, y);
      put32(b, 54 + (std::size_t(y) * w + x) * 4, std::uint32_t((c & 0xff) << 16 | (c & 0xff00) |
                                                                ((c >> 16) & 0xff)));
    }
  }
  writeBytes(dir, "bmps/big.bmp", b);
  auto r = gp::readBmp(dir.path("bmps/big.bmp"));
  ASSERT_TRUE(r.image.has_value()) << r.error;
  EXPECT_EQ(r.image->pixels(), picture.pixels());

  gp::Framebuffer area(12, 9, gp::rgb(1, 1, 1));
  area.drawPicture(*r.image);
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 12; ++x) EXPECT_EQ(area.pixel(x, y), picture.pixel(x, y)) << x << "," << y;
  }
}

}  // namespace
