// The portable side of the big icon bar, the screen animations and the glow pulse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/common/big_icon_bar_layout.h"
#include "shell/common/glow_pulse.h"
#include "shell/common/screen_animation_plan.h"

namespace {

TEST(BigIconBarLayout, RowsFollowThePitchAndTheOffset) {
  // With L = 28 and P = 60, picture n starts at y = 5 + 60n + offset, so picture 2 starts at 125,
  // and the 32-pixel picture is centred at x = (60 - 32) / 2 = 14.
  BigIconBarGeometry bar = {60, 900, 0, BigIconBarGeometry::LineHeightFor(13)};
  EXPECT_EQ(bar.Pitch(), 60) << "P = 32 + L, L = 13 + 15";
  EXPECT_EQ(bar.PictureLeft(), 14);
  EXPECT_EQ(bar.PictureTop(2), 125);
  EXPECT_EQ(bar.PictureAt(20, 130), 2);
  EXPECT_EQ(bar.PictureAt(20, 125 + 35 + 27), 2) << "the caption belongs to the picture";
  // The hit area of picture 2 ends at y 187, although PictureTop(3) is already 185, so hit tests
  // cannot be replaced by dividing by the pitch.
  EXPECT_EQ(bar.PictureAt(20, 125 + 35 + 28), 3) << "the next picture's frame";
  EXPECT_EQ(bar.PictureAt(3, 130), -1) << "left of the frame";
  EXPECT_EQ(bar.RowAt(3, 130), 2) << "rows span the whole width";
  EXPECT_EQ(bar.RowAt(3, 124), 1);
  EXPECT_EQ(bar.RowAt(3, 3), -1) << "above the first row";

  EXPECT_FALSE(bar.UpArrowShown());
  EXPECT_FALSE(bar.DownArrowShown()) << "all eleven visible: 900 >= 5 + 660 - 10";
  // The down arrow's limit is 5 + 11 * 60 - 10 = 655, so a client one pixel shorter needs it.
  bar.clientBottom = 654;
  EXPECT_TRUE(bar.DownArrowShown());
  // One pitch of scrolling puts picture 1 at 5 + 60 - 60 = 5, so y 10 now hits it.
  bar.offset = -60;
  EXPECT_TRUE(bar.UpArrowShown());
  EXPECT_EQ(bar.PictureAt(20, 10), 1) << "one step down: the second picture on top";
}

TEST(BigIconBarLayout, TheZoomSpansTheMdiClient) {
  // The zoom rectangle reaches 20 pixels past the client on both sides and 127 above its top (200
  // - 127 = 73). The base line keeps the client's own width and lies 36 above it.
  ZoomFigure zoom = SectionSwitchZoom({100, 200, 700, 600});
  EXPECT_EQ(zoom.rect.left, 80);
  EXPECT_EQ(zoom.rect.top, 73);
  EXPECT_EQ(zoom.rect.right, 720);
  EXPECT_EQ(zoom.rect.bottom, 600);
  EXPECT_EQ(zoom.baseLeft, 100);
  EXPECT_EQ(zoom.baseY, 164);
  EXPECT_EQ(zoom.baseRight, 700);
}

TEST(ScreenAnimationPlan, ZoomEdgesStepByGrowingSteps) {
  // The steps grow by 10 each time: 50 + 10, + 20, + 30. The next, + 40, would land on 150, and
  // the end itself is not listed.
  EXPECT_EQ(ZoomEdges(50, 150), (std::vector<int>{50, 60, 80, 110}));
  EXPECT_EQ(ZoomEdges(50, 50), std::vector<int>{});
}

TEST(ScreenAnimationPlan, FoldCalibrationAimsAtAQuarterSecond) {
  // The new value is the old one times 0.25 / seconds, plus 1: 10000 * 0.25 / 0.5 + 1 = 5001.
  EXPECT_EQ(NextFoldCalibration(10000, 0.5), 5001);
  EXPECT_EQ(NextFoldCalibration(10000, 0.125), 20001);
  // A run too short to measure has no ratio to scale by, so the value is just doubled.
  EXPECT_EQ(NextFoldCalibration(10000, 0.0), 20000);
}

TEST(ScreenAnimationPlan, TheFoldSweepsFromItsCornerAndEnds) {
  BarRect panel = {10, 10, 110, 60};
  std::vector<FoldFrame> frames = PlanFold(panel, kFoldFromBottomRight, 5);
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(frames[0].a, (AnimPoint{110, 60}));
  // M starts 20 pixels in from the corner and 60 beyond it: (110 - 20, 60 + 60). The mirrored fold
  // below uses the same distances from the top left corner, giving (10 + 20, 10 - 60).
  EXPECT_EQ(frames[0].m, (AnimPoint{90, 120}));
  EXPECT_FALSE(frames[0].bent) << "M starts below the panel";
  EXPECT_EQ(frames[1].a, (AnimPoint{110, 55}));
  EXPECT_EQ(frames[1].b, (AnimPoint{105, 60}));
  // A climbs the right edge and B runs left along the bottom. Neither may overshoot the panel,
  // even in the last frames.
  for (const FoldFrame& f : frames) {
    EXPECT_GE(f.a.x, panel.left);
    EXPECT_GE(f.b.y, panel.top);
  }
  bool anyBent = false;
  for (const FoldFrame& f : frames) anyBent = anyBent || f.bent;
  EXPECT_TRUE(anyBent) << "M enters the panel on the way";

  std::vector<FoldFrame> mirrored = PlanFold(panel, 0, 5);
  ASSERT_EQ(mirrored.size(), frames.size());
  EXPECT_EQ(mirrored[0].a, (AnimPoint{10, 10}));
  EXPECT_EQ(mirrored[0].m, (AnimPoint{30, -50}));
  EXPECT_EQ(mirrored[1].a, (AnimPoint{10, 15})) << "A moves down first";
  BarRect square = FoldStartSquare(panel, 0);
  EXPECT_EQ(square.right, 25);
  EXPECT_EQ(FoldStartSquare(panel, 1).left, 90);
}

TEST(ScreenAnimationPlan, CursorOutlinesFollowTheirScheduleAndEndAtTheTarget) {
  EXPECT_EQ(PlanCursorOutlines({40, 40}, {40, 40, 40, 40}).size(), 0u)
      << "a target equal to the cursor point ends at once";
  // The walk leaves out its starting point and takes one step per pixel of the longer axis, so (5,
  // 2) needs five points and ends exactly on the target.
  auto walk = WalkLine({0, 0}, {5, 2});
  ASSERT_EQ(walk.size(), 5u) << "one pixel per step";
  EXPECT_EQ(walk.back(), (AnimPoint{5, 2}));

  auto outlines = PlanCursorOutlines({0, 0}, {200, 100, 400, 300});
  // Drawn at cycles 0, 2, 5, 9, 14, 20, 27, 35, 44, 54, 65, 77 (gaps 2..12), then 105, 117, 145...
  ASSERT_GE(outlines.size(), 14u);
  EXPECT_EQ(outlines[0].rect.left, 0);
  EXPECT_EQ(outlines[1].rect.right, 2) << "after two cycles";
  EXPECT_FALSE(outlines[10].waitBefore);
  // Index 11 is cycle 77. The wait belongs to the outline before the long gap, so index 12, at
  // cycle 105, has none. The right edge moves one pixel per cycle, hence rect.right equals the
  // cycle number.
  EXPECT_TRUE(outlines[11].waitBefore) << "the outline of cycle 77 begins a gap of 28";
  EXPECT_FALSE(outlines[12].waitBefore);
  EXPECT_EQ(outlines[12].rect.right, 105);
  EXPECT_TRUE(outlines[13].waitBefore);
  EXPECT_LT(outlines.back().rect.right, 400 + 1);
}

TEST(GlowPulse, RunsUpToTheTopAndBackDownToTheBottom) {
  GlowLevel level = {kGlowLow, false};
  level = NextGlowLevel(level);
  EXPECT_EQ(level.brightness, kGlowLow) << "falling at the start: stays at 150 and turns";
  EXPECT_TRUE(level.rising);
  std::vector<int> seen;
  for (int i = 0; i < 16; ++i) {
    level = NextGlowLevel(level);
    seen.push_back(level.brightness);
  }
  EXPECT_EQ(seen[0], 158);
  // Thirteen steps of 8 from 150 make 254. The next would be 262 and is held at 255, after which
  // the level falls to 247.
  EXPECT_EQ(seen[12], 254);
  EXPECT_EQ(seen[13], 255);
  EXPECT_EQ(seen[14], 247);
  GlowColors colors = GlowColorsFor(150);
  EXPECT_EQ(colors.light, MakeColor(250, 100, 100));
  EXPECT_EQ(colors.darkShadow, MakeColor(50, 0, 0));
  // The light colour adds 100 to the brightness and the dark shadow takes 100 off. 255 + 100 is
  // held at 255, as a colour channel cannot carry more.
  EXPECT_EQ(GlowColorsFor(255).light, MakeColor(255, 100, 100));
}

}  // namespace
