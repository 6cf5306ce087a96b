#include "shell/common/icon_bar_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(IconBarGeometry, CellsStepBySixtyFromFiveWithTheirHitAreas) {
  IconBarGeometry geometry{500, 51};
  BarRect second = geometry.ItemRect(1);
  EXPECT_EQ(second.left, 65);
  EXPECT_EQ(second.right, 125);
  EXPECT_EQ(second.top, 0);
  EXPECT_EQ(second.bottom, 51);
  BarRect press = geometry.PressArea(1);
  EXPECT_EQ(press.top, 4);
  EXPECT_EQ(press.bottom, 48);
  BarRect frame = geometry.FrameRect(1);
  EXPECT_EQ(frame.right, 124);
  EXPECT_EQ(frame.bottom, 47);
  EXPECT_EQ(geometry.PressAt(70, 10, 2), 1);
  EXPECT_EQ(geometry.PressAt(70, 2, 2), -1);    // above the press area
  EXPECT_EQ(geometry.PressAt(130, 10, 2), -1);  // past the last item
  EXPECT_EQ(geometry.FrameAt(4, 10, 2), -1);
}

// One letter per tick: S shown, H hidden, . nothing.
std::string Ticks(TooltipClock& clock, const std::string& ticks) {
  std::string out;
  for (char tick : ticks) {
    bool still = tick != 'm';                  // 'm': the cursor moved since the last tick
    switch (clock.Tick(still, tick != 'o')) {  // 'o': no item hovered
      case TooltipClock::kShow:
        out += 'S';
        break;
      case TooltipClock::kHide:
        out += 'H';
        break;
      default:
        out += '.';
    }
  }
  return out;
}

TEST(TooltipClock, ComesUpAfterAStillTickGoesAtTheSixthAndStaysAwayOnTheSameButton) {
  TooltipClock clock;
  EXPECT_EQ(Ticks(clock, "mm"), "..");
  EXPECT_EQ(Ticks(clock, "s"), "S");
  EXPECT_EQ(Ticks(clock, "ssssss"), ".....H");
  // Not shown again in this hover (hiding what is not up does nothing).
  EXPECT_EQ(Ticks(clock, "ssssssssssss").find('S'), std::string::npos);
  TooltipClock away;
  EXPECT_EQ(Ticks(away, "oooo"), "....");  // still, but over no button
  clock.Reset();
  EXPECT_EQ(Ticks(clock, "s"), "S");
}

TEST(BarBands, ShadeFromDarkAtTheBottomToLightAtTheTopOverTheWholeHeight) {
  ColorValue face = MakeColor(192, 192, 192), light = MakeColor(255, 255, 255);
  std::vector<BarBand> bands = ComputeBarBands(face, light, 0, 51);
  ASSERT_GE(bands.size(), 3u);
  EXPECT_EQ(bands[0].top, 0);  // the face fill first
  EXPECT_EQ(bands[0].bottom, 51);
  EXPECT_EQ(bands[0].color, face);
  EXPECT_EQ(bands[1].color, MakeColor(142, 142, 142));  // face - 50 at the bottom
  for (std::size_t i = 2; i < bands.size(); ++i) {
    EXPECT_GE(RedOf(bands[i].color), RedOf(bands[i - 1].color)) << i;  // lighter upwards
    EXPECT_LE(bands[i].top, bands[i - 1].top) << i;
  }
  EXPECT_EQ(bands.back().top, 0);  // the last strip reaches the top
  // A face as light as the highlight still gives bands without looping.
  EXPECT_FALSE(ComputeBarBands(light, light, 0, 51).empty());
  EXPECT_EQ(ComputeBarBands(face, light, 5, 5).size(), 1u);
}

}  // namespace
