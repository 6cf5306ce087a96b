/*
 * Checks the shell's colour arithmetic on plain numbers: the numbered colour table, lightening and
 * darkening by channel, and the bands a gradient is split into. MakeColor puts red into the low
 * byte, so the hexadecimal literals here read blue, green, red. The gradient tests inspect the
 * rectangles and colours that PlanGradient returns, so they need no window or device context.
 */
#include "shell/common/color_math.h"

#include <gtest/gtest.h>

namespace {

TEST(ColorMath, TableMapsBothWays) {
  struct Case {
    int index;
    ColorValue color;
  };
  const Case cases[] = {{1, 0x0000FF}, {2, 0x00FF00},  {3, 0xFF0000},  {4, 0x00FFFF},
                        {5, 0xFF00FF}, {6, 0xFFFF00},  {7, 0x000000},  {8, 0x808080},
                        {9, 0xC0C0C0}, {10, 0x008080}, {11, 0x800080}, {12, 0x808000},
                        {13, 0xFFFFFF}};
  for (const Case& c : cases) {
    EXPECT_EQ(MapIndexToColor(c.index), c.color) << c.index;
    EXPECT_EQ(MapColorToIndex(c.color), c.index) << c.index;
  }
  EXPECT_EQ(MapIndexToColor(1), MakeColor(255, 0, 0)) << "index 1 is red, red in the low byte";
  EXPECT_EQ(MapIndexToColor(0), kDefaultColor);
  EXPECT_EQ(MapIndexToColor(14), kDefaultColor);
  EXPECT_EQ(MapIndexToColor(257), MakeColor(255, 0, 0)) << "only the low byte counts";
  // The match is exact, not the nearest colour: 127 is one step per channel away from the grey of
  // index 8 (128) and still has no index.
  EXPECT_EQ(MapColorToIndex(MakeColor(127, 127, 127)), kNoColorIndex);
}

// Each channel moves separately and stops at 0 or 255, so nothing carries into its neighbour: 0xF0
// + 20 = 260 becomes 255, and 0x10 - 20 = -4 becomes 0.
TEST(ColorMath, LightenAndDarken) {
  struct Case {
    ColorValue color;
    int steps;
    ColorValue lighter;
    ColorValue darker;
  };
  const Case cases[] = {
      {MakeColor(0x10, 0xF0, 0xFF), 20, MakeColor(0x24, 0xFF, 0xFF), MakeColor(0, 0xDC, 0xEB)},
      {MakeColor(255, 255, 255), 5, MakeColor(255, 255, 255), MakeColor(250, 250, 250)},
      {MakeColor(0, 0, 0), 5, MakeColor(5, 5, 5), MakeColor(0, 0, 0)},
      {MakeColor(100, 2, 254), 3, MakeColor(103, 5, 255), MakeColor(97, 0, 251)},
      {MakeColor(1, 2, 3), 0, MakeColor(1, 2, 3), MakeColor(1, 2, 3)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LightenColor(c.color, c.steps), c.lighter) << std::hex << c.color;
    EXPECT_EQ(DarkenColor(c.color, c.steps), c.darker) << std::hex << c.color;
  }
}

TEST(ColorMath, GradientBandsWalkTowardsTheTargetAndStopOnArrival) {
  // Black to blue 2 over 30 rows: three bands of 10, only the first two painted.
  auto bands =
      PlanGradient(0, 100, 50, 130, MakeColor(0, 0, 0), MakeColor(0, 0, 2), kGradientTopDown);
  // After two steps the blue channel equals the target and the plan ends, so rows 120 to 130 get
  // no band.
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_EQ(bands[0].top, 100);
  EXPECT_EQ(bands[0].bottom, 110);
  EXPECT_EQ(bands[0].color, MakeColor(0, 0, 0));
  EXPECT_EQ(bands[1].top, 110);
  EXPECT_EQ(bands[1].bottom, 120);
  EXPECT_EQ(bands[1].color, MakeColor(0, 0, 1));
  EXPECT_EQ(bands[1].left, 0);
  EXPECT_EQ(bands[1].right, 50);

  // Equal colours: one band over the whole rectangle, for every kind.
  for (int kind : {1, 2, 3, 4}) {
    auto one = PlanGradient(10, 20, 70, 50, MakeColor(9, 9, 9), MakeColor(9, 9, 9), kind);
    ASSERT_EQ(one.size(), 1u) << kind;
    EXPECT_EQ(one[0].left, 10);
    EXPECT_EQ(one[0].top, 20);
    EXPECT_EQ(one[0].right, 70);
    EXPECT_EQ(one[0].bottom, 50);
  }
  // Kind 5 is outside the four directions and yields an empty plan, although the two colours
  // differ.
  EXPECT_TRUE(PlanGradient(0, 0, 10, 10, 0, 0xFF, 5).empty());
}

TEST(ColorMath, GradientBottomUpAndSideways) {
  // Bottom up, red 0 to 3: N = 3 (one less than top-down), bands of 10 from the bottom.
  auto up = PlanGradient(0, 0, 20, 30, MakeColor(0, 0, 0), MakeColor(3, 0, 0), kGradientBottomUp);
  // The bands carry red 0, 1 and 2; the target 3 itself is not painted.
  ASSERT_EQ(up.size(), 3u);
  EXPECT_EQ(up[0].top, 20);
  EXPECT_EQ(up[0].bottom, 30);
  EXPECT_EQ(up[2].top, 0);
  EXPECT_EQ(up[2].bottom, 10);
  EXPECT_EQ(up[2].color, MakeColor(2, 0, 0));

  // Right to left; a channel above its target jumps to it at the first step.
  auto left =
      PlanGradient(0, 0, 40, 5, MakeColor(200, 0, 0), MakeColor(0, 1, 0), kGradientRightLeft);
  // Bands are 20 wide here. After the first, red has gone from 200 to 0 and green from 0 to 1,
  // which is the target, so the left half gets no band.
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].left, 20);
  EXPECT_EQ(left[0].right, 40);
  EXPECT_EQ(left[0].top, 0);
  EXPECT_EQ(left[0].bottom, 5);
}

}  // namespace
