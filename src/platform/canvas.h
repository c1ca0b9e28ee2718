// Drawing surfaces: the one line primitive, an RGB framebuffer, a recording canvas for tests,
// and BMP files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/outcome.h"
#include "platform/pages.h"

namespace gp {

// Colours are r + 256 g + 65536 b, as the program computes them.
using Colour = long;
constexpr Colour rgb(int r, int g, int b) { return r + 256L * g + 65536L * b; }

class Canvas {
 public:
  virtual ~Canvas() = default;
  // A straight line between two points in pixel coordinates, both ends drawn.
  virtual void line(float x1, float y1, float x2, float y2, Colour colour) = 0;
};

// An RGB framebuffer. Lines: endpoints rounded to the nearest pixel (a half going up), both
// ends drawn, clipped exactly to the area (the pixels drawn are those of the whole line that
// fall inside); far-out coordinates cost only their visible part; non-finite coordinates
// draw nothing. Between its rounded ends a line takes, at each step along its longer axis,
// the pixel nearest to the exact line (a half going up), so it is the same drawn either way.
// A line whose rounded ends and colour repeat those of the line drawn just before it, either
// way round, with nothing else drawn in between, is not drawn again: its pixels are set.
class Framebuffer : public Canvas {
 public:
  Framebuffer() = default;
  Framebuffer(int width, int height, Colour fill = rgb(255, 255, 255));
  // With `spares`, its pixels are taken from and given back to them.
  Framebuffer(int width, int height, Colour fill, pages::Spares* spares);

  int width() const { return width_; }
  int height() const { return height_; }
  void resize(int width, int height, Colour fill = rgb(255, 255, 255));

  void line(float x1, float y1, float x2, float y2, Colour colour) override;
  void fillRect(int x, int y, int w, int h, Colour colour);
  void fill(Colour colour) { fillRect(0, 0, width_, height_, colour); }

  // The colour at (x, y); -1 outside the area.
  Colour pixel(int x, int y) const;
  void setPixel(int x, int y, Colour colour);

  // Pixels row by row from the top, each 0xff000000 + 65536 r + 256 g + b (a colour keeps its
  // low 24 bits): opaque 0xffRRGGBB values, as image libraries and bitmap rows take them.
  using Pixels = std::vector<std::uint32_t, pages::PreparedAllocator<std::uint32_t>>;
  const Pixels& pixels() const { return pixels_; }

  // Shows `picture` from the top left corner: what lies outside this area is cropped,
  // what the picture does not cover keeps its pixels.
  void drawPicture(const Framebuffer& picture);

  // Bumped by every change, so a front end can tell when to repaint.
  std::uint64_t revision() const { return revision_; }

 private:
  // A line whose rounded ends lie within 2^29.
  void lineNear(long long x1, long long y1, long long x2, long long y2, std::uint32_t c);
  // Any other line with finite ends, rounded.
  void lineFar(double x1, double y1, double x2, double y2, std::uint32_t c);

  int width_ = 0;
  int height_ = 0;
  Pixels pixels_;
  std::uint64_t revision_ = 0;
  // The rounded ends and the colour of the line drawn last, while its pixels still hold that
  // colour (anything else drawn makes it None): whole numbers for a line within 2^29, else
  // doubles.
  // A line's rounded ends.
  template <class T>
  struct Ends {
    T x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const Ends&) const = default;
    Ends reversed() const { return {x2, y2, x1, y1}; }
  };
  struct LastLine {
    enum class Kind : unsigned char { None, Near, Far };
    Ends<long long> near;
    Ends<double> far;
    std::uint32_t colour = 0;
    Kind kind = Kind::None;
  } last_;
};

// Records every line drawn, for tests of drawing order and coordinates.
class RecordingCanvas : public Canvas {
 public:
  struct Line {
    float x1, y1, x2, y2;
    Colour colour;
  };
  void line(float x1, float y1, float x2, float y2, Colour colour) override {
    lines.push_back({x1, y1, x2, y2, colour});
  }
  std::vector<Line> lines;
};

// BMP files: written as 24-bit bottom-up; read as other programs write them: 1-, 4- and 8-bit
// paletted (also run-length compressed, RLE8 and RLE4), 16-bit (5-5-5, or channel masks such
// as 5-6-5), 24-bit, 32-bit (8-8-8 or channel masks), bottom-up and top-down, the core and info
// headers and their longer versions. A channel of fewer than 8 bits is widened by repeating its
// top bits (5-bit 31 gives 255). Only a regular file is opened, and never in a way that waits.
// A damaged, truncated or absurd file, or one of another depth or compression, is refused
// with a message naming the file and, for another picture format, what it is ("a PNG file").
// A failed write leaves no partial file.
Outcome writeBmp(const std::filesystem::path& path, const Framebuffer& image);
struct BmpResult {
  std::optional<Framebuffer> image;
  std::string error;
};
BmpResult readBmp(const std::filesystem::path& path);

}  // namespace gp
