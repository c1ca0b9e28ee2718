// Button pictures drawn in code.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "layout/pictures.h"

namespace {

using gp::Colour;
using gp::rgb;

// The only two colours a cut selector picture may contain: the brown bands and the grey rest.
constexpr Colour kCutGrey = rgb(224, 224, 224);
constexpr Colour kCutBrown = rgb(81, 44, 0);

// Each comparison adds 1 for a match and 0 otherwise, over every pixel of the framebuffer.
int countColour(const gp::Framebuffer& fb, Colour c) {
  int n = 0;
  for (int y = 0; y < fb.height(); ++y) {
    for (int x = 0; x < fb.width(); ++x) n += fb.pixel(x, y) == c;
  }
  return n;
}

// Checks every pixel, not a count, so one stray pixel of either colour fails.
TEST(CutSelectorPictures, AreExactlyTheSpecifiedBands) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<const gp::Framebuffer>()> make;
    int width;
    bool bandLeft, bandRight;
  };
  const std::vector<Case> cases{{"snip left", gp::snipleftPicture, 32, false, true},
                                {"snip right", gp::sniprighPicture, 32, true, false},
                                {"snip both", gp::snipbothPicture, 26, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto pic = c.make();
    ASSERT_TRUE(pic);
    ASSERT_EQ(pic->width(), c.width);
    ASSERT_EQ(pic->height(), 21);
    for (int y = 0; y < 21; ++y) {
      for (int x = 0; x < c.width; ++x) {
        // The top six rows are always brown, plus a six-column band on each side the case names.
        // For "snip left", 32 wide with a right band, columns 26 to 31 are brown, so (26, 10) is
        // brown and (25, 10) grey; "snip both", 26 wide, has the top band only.
        bool brown = y < 6 || (c.bandLeft && x < 6) || (c.bandRight && x >= c.width - 6);
        ASSERT_EQ(pic->pixel(x, y), brown ? kCutBrown : kCutGrey) << "at " << x << ", " << y;
      }
    }
  }
}

TEST(ElementButtonPictures, HaveTheirButtonSizesAndTheirElementsColours) {
  constexpr Colour orange = rgb(244, 142, 46), yellow = rgb(242, 208, 70),
                   glazing = rgb(170, 196, 214), leaf = rgb(146, 150, 156),
                   wall = rgb(224, 212, 184), frame = rgb(132, 82, 40),
                   post = rgb(136, 26, 24), roof = rgb(124, 74, 160);
  struct Case {
    const char* button;
    int height;
    std::vector<Colour> shows;
    std::vector<Colour> lacks;
  };
  const std::vector<Case> cases{
      {"orange1btn", 57, {orange, glazing, frame}, {yellow, leaf}},
      {"orange2btn", 57, {orange, glazing, frame}, {yellow, leaf}},
      {"orange3btn", 65, {orange, frame}, {glazing, yellow}},
      {"yellow1btn", 57, {yellow, glazing, frame}, {orange, leaf}},
      {"yellow2btn", 57, {yellow, glazing, frame}, {orange, leaf}},
      {"yellow3btn", 57, {yellow, frame}, {glazing, orange}},
      {"door2btn", 65, {leaf, wall, frame}, {orange, yellow, glazing}},
      {"door4btn", 65, {leaf, wall, frame}, {orange, yellow, glazing}},
      {"postbeambtn", 65, {post}, {roof, orange}},
      {"roofbtn", 57, {roof}, {post, orange}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Each button name must give a picture 105 wide, showing every colour in its first list and no
    // pixel of any colour in its second.
    auto pic = gp::elementButtonPicture(c.button);
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->width(), 105);
    EXPECT_EQ(pic->height(), c.height);
    for (Colour k : c.shows) EXPECT_GT(countColour(*pic, k), 0) << "colour " << k;
    for (Colour k : c.lacks) EXPECT_EQ(countColour(*pic, k), 0) << "colour " << k;
  }
  // Names that are not element buttons, including the empty name, give no picture.
  EXPECT_EQ(gp::elementButtonPicture("exitbtn"), nullptr);
  EXPECT_EQ(gp::elementButtonPicture(""), nullptr);
}

TEST(ElementButtonPictures, MoreFilledRowsShowMoreInfillAndLessGlazing) {
  constexpr Colour glazing = rgb(170, 196, 214);
  // Each pair is an infill colour and its one-row and two-row buttons; the second must have
  // strictly more infill pixels and strictly fewer glazing pixels.
  for (auto [fill, buttons] :
       {std::pair{rgb(244, 142, 46), std::vector<std::string>{"orange1btn", "orange2btn"}},
        std::pair{rgb(242, 208, 70), std::vector<std::string>{"yellow1btn", "yellow2btn"}}}) {
    auto one = gp::elementButtonPicture(buttons[0]);
    auto two = gp::elementButtonPicture(buttons[1]);
    EXPECT_LT(countColour(*one, fill), countColour(*two, fill)) << buttons[0];
    EXPECT_GT(countColour(*one, glazing), countColour(*two, glazing)) << buttons[0];
  }
  // Four leaves cover more of the door panel than two.
  constexpr Colour leaf = rgb(146, 150, 156);
  EXPECT_LT(countColour(*gp::elementButtonPicture("door2btn"), leaf),
            countColour(*gp::elementButtonPicture("door4btn"), leaf));
}

TEST(RotationArrowPictures, PointDownAndBowToTheirOwnSide) {
  auto left = gp::rotleftPicture(), right = gp::rotrightPicture();
  ASSERT_TRUE(left && right);
  ASSERT_EQ(left->width(), 41);
  ASSERT_EQ(left->height(), 65);
  ASSERT_EQ(right->width(), 41);
  ASSERT_EQ(right->height(), 65);
  // The corner pixel is taken as the picture's face; every other colour counts as arrow ink.
  const Colour face = left->pixel(0, 0);
  // The two are mirror images.
  for (int y = 0; y < 65; ++y) {
    // Column x of one arrow must equal column 40 - x of the other, so column 0 matches column 40
    // and column 20 matches itself.
    for (int x = 0; x < 41; ++x) ASSERT_EQ(left->pixel(x, y), right->pixel(40 - x, y));
  }
  // The arrow's leftmost ink lies in its middle rows (the bow), its lowest ink near the bottom
  // (the head), and the head is below every point of the bow.
  int leftmostX = 41, leftmostY = -1, lowestY = -1;
  for (int y = 0; y < 65; ++y) {
    for (int x = 0; x < 41; ++x) {
      if (left->pixel(x, y) == face) continue;
      // Rows are scanned from the top and the comparison is strict, so leftmostY keeps the first
      // row at the smallest x, and lowestY ends at the last row holding any ink.
      if (x < leftmostX) leftmostX = x, leftmostY = y;
      lowestY = y;
    }
  }
  // The bow must reach the left half and lie in rows 16 to 49, and the head's ink must reach row
  // 53 or lower, below all of those rows.
  EXPECT_LT(leftmostX, 20);
  EXPECT_GT(leftmostY, 15);
  EXPECT_LT(leftmostY, 50);
  EXPECT_GT(lowestY, 52);
}

}  // namespace
