/*
 * Checks how ProgressBarModel turns steps into filled pixels or a record count, and that Step
 * answers whether anything visible changed.
 */
#include "tools/maintenance/progress_bar.h"

#include <gtest/gtest.h>

TEST(ProgressBar, FillsByItsTotalAndStaysFull) {
  ProgressBarModel bar;
  bar.SetWidth(300);
  bar.Start(4, false);
  EXPECT_EQ(bar.FilledPixels(), 0);
  EXPECT_TRUE(bar.Step());
  EXPECT_EQ(bar.FilledPixels(), 75);
  // With the first step this makes six of a total of four, and the bar must stop at its width.
  for (int i = 0; i < 5; ++i) bar.Step();
  EXPECT_EQ(bar.FilledPixels(), 300);
  EXPECT_FALSE(bar.Step());  // beyond the total nothing changes
}

TEST(ProgressBar, WithoutATotalTenStepsFillIt) {
  ProgressBarModel bar;
  bar.SetWidth(200);
  bar.Start(0, false);
  for (int i = 0; i < 9; ++i) bar.Step();
  EXPECT_EQ(bar.FilledPixels(), 180);
  bar.Step();
  EXPECT_EQ(bar.FilledPixels(), 200);
}

TEST(ProgressBar, ManyStepsRepaintOnlyWhenAPixelChanges) {
  ProgressBarModel bar;
  bar.SetWidth(300);
  bar.Start(15372, false);
  int repaints = 0;
  // About 51 steps share one pixel, so most of them must answer false.
  for (int i = 0; i < 15372; ++i) repaints += bar.Step();
  EXPECT_LE(repaints, 300);
  EXPECT_EQ(bar.FilledPixels(), 300);
}

TEST(ProgressBar, AfterAConversionItCountsRecords) {
  ProgressBarModel bar;
  bar.SetWidth(300);
  bar.Start(1234, true);
  EXPECT_TRUE(bar.ShowsCounter());
  // In this mode every step changes the number shown, so every one asks for a repaint.
  for (int i = 0; i < 60; ++i) EXPECT_TRUE(bar.Step());
  EXPECT_EQ(bar.Counter(), 60);
}
