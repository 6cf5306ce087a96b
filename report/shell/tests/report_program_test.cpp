// The report program's own arithmetic: its command line, which files it may delete, the saved
// window placement, the page view's scale and print order, and the thumbnail bar's layout.
#include <gtest/gtest.h>

#include "report/shell/list_bar_layout.h"
#include "report/shell/page_view_geometry.h"
#include "report/shell/start_args.h"
#include "report/shell/window_pos.h"

namespace {

using Tokens = std::vector<std::string>;

TEST(ReportArguments, SplitAtBlanksOnlyAndSkipTildeTokens) {
  struct Case {
    const char* text;
    Tokens tokens;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a b", {"a", "b"}},
      {"a   b  ", {"a", "b"}},
      {" a", {"", "a"}},  // a blank first gives an empty token
      {"a\tb c", {"a\tb", "c"}},
      {"~x b", {"b"}},
      {"a ~b~ ~", {"a"}},
      {"a\"b c\"", {"a\"b", "c\""}},  // no quoting
  };
  for (const Case& c : cases) EXPECT_EQ(SplitReportArguments(c.text), c.tokens) << c.text;
}

TEST(ReportArguments, OnlyPrintFilesOfTheTemporaryFolderAreOwn) {
  const char* temp = "C:\\users\\me\\Temp\\";
  struct Case {
    const char* path;
    bool own;
  } cases[] = {
      {"C:\\users\\me\\Temp\\prw1A2.tmp", true},
      {"c:/USERS/me/temp/PRW1a2.TMP", true},
      {"C:\\users\\me\\Temp\\abc.tmp", false},
      {"C:\\users\\me\\Temp\\sub\\prw1.tmp", false},
      {"C:\\users\\me\\prw1.tmp", false},
      {"C:\\users\\me\\Temp2\\prw1.tmp", false},
      {"prw1.tmp", false},
      {"C:\\users\\me\\Temp\\pr", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsOwnPrintDataFile(c.path, temp), c.own) << c.path;
  EXPECT_FALSE(IsOwnPrintDataFile("\\prw1.tmp", ""));
}

TEST(WindowPosText, TenNumbersRoundTripAndFewerAreRefused) {
  WindowPos pos;
  ASSERT_TRUE(ParseWindowPos("2,3,-1,-1,-8,-8,10,20,810,620", &pos));
  EXPECT_EQ(pos.flags, 2u);
  EXPECT_EQ(pos.showCmd, 3u);
  EXPECT_EQ(pos.maxX, -8);
  EXPECT_EQ(pos.bottom, 620);
  EXPECT_EQ(FormatWindowPos(pos), "2,3,-1,-1,-8,-8,10,20,810,620");

  WindowPos untouched;
  untouched.left = 77;
  EXPECT_FALSE(ParseWindowPos("2,3,-1,-1,-8,-8,10,20,810", &untouched));
  EXPECT_FALSE(ParseWindowPos(" ", &untouched));
  EXPECT_FALSE(ParseWindowPos("2,3,x,-1,-8,-8,10,20,810,620", &untouched));
  EXPECT_EQ(untouched.left, 77);
}

TEST(WindowPosText, HiddenMinimisedOrOffScreenPlacementsShowNormallyOnAScreen) {
  std::vector<ScreenRect> areas = {{0, 0, 1280, 1000}, {1280, 0, 2560, 1000}};
  struct Case {
    WindowPos in;
    unsigned showCmd;
    ScreenRect normal;
  } cases[] = {
      {{0, 0, 0, 0, 0, 0, 10, 20, 810, 620}, 1, {10, 20, 810, 620}},        // hidden
      {{0, 2, 0, 0, 0, 0, 10, 20, 810, 620}, 1, {10, 20, 810, 620}},        // minimised
      {{0, 3, 0, 0, 0, 0, 10, 20, 810, 620}, 3, {10, 20, 810, 620}},        // maximised stays
      {{0, 1, 0, 0, 0, 0, 1500, 20, 2300, 620}, 1, {1500, 20, 2300, 620}},  // second screen
      {{0, 1, 0, 0, 0, 0, 5000, 4000, 5800, 4600}, 1, {480, 400, 1280, 1000}},
      {{0, 1, 0, 0, 0, 0, -3000, -40, -2000, 560}, 1, {0, 0, 1000, 600}},
      {{0, 1, 0, 0, 0, 0, 1250, 10, 1330, 500}, 1, {1250, 10, 1330, 500}},  // straddles both
      {{0, 1, 0, 0, 0, 0, -100, -100, 5000, 5000}, 1, {-100, -100, 5000, 5000}},
  };
  for (Case& c : cases) {
    ASSERT_TRUE(MakePlacementShowable(&c.in, areas));
    EXPECT_EQ(c.in.showCmd, c.showCmd) << FormatWindowPos(c.in);
    EXPECT_EQ(c.in.left, c.normal.left) << FormatWindowPos(c.in);
    EXPECT_EQ(c.in.top, c.normal.top) << FormatWindowPos(c.in);
    EXPECT_EQ(c.in.right, c.normal.right) << FormatWindowPos(c.in);
    EXPECT_EQ(c.in.bottom, c.normal.bottom) << FormatWindowPos(c.in);
  }
}

TEST(WindowPosText, AFirstStartIsMaximisedOverAMiddleRectangleWorthRestoring) {
  struct Case {
    ScreenRect work;
    ScreenRect normal;
  } cases[] = {
      {{0, 0, 1280, 1000}, {160, 125, 1120, 875}},     // three quarters, in the middle
      {{0, 0, 800, 560}, {50, 30, 750, 530}},          // never below 700 x 500
      {{0, 0, 640, 480}, {0, 0, 640, 480}},            // nor beyond a small screen
      {{100, 40, 1380, 1040}, {260, 165, 1220, 915}},  // a work area beside a task bar
  };
  for (const Case& c : cases) {
    WindowPos pos = DefaultPlacement(c.work, 700, 500);
    EXPECT_EQ(pos.showCmd, kShowMaximized);
    EXPECT_EQ(pos.left, c.normal.left);
    EXPECT_EQ(pos.top, c.normal.top);
    EXPECT_EQ(pos.right, c.normal.right);
    EXPECT_EQ(pos.bottom, c.normal.bottom);
  }
}

TEST(PageViewGeometry, APageFitsUniformlyAndCentred) {
  // A page area of 600 × 700 pixels less 40 on every side.
  PageFit narrow = FitPage(2100, 2970, {143, 40, 663, 660});
  EXPECT_EQ(narrow.pixels.Width(), 438);
  EXPECT_EQ(narrow.pixels.Height(), 620);
  EXPECT_EQ(narrow.pixels.top, 40);
  EXPECT_EQ((narrow.pixels.left + narrow.pixels.right) / 2, 403);
  // A broad target: as high as it, centred across.
  PageFit broad = FitPage(2100, 2970, {0, 0, 1000, 297});
  EXPECT_EQ(broad.viewportExtentY, 297);
  EXPECT_EQ(broad.viewportExtentX, 210);
  EXPECT_EQ(broad.pixels.left, 395);
  // A printer with twice as many pixels down as across keeps the page's proportions.
  PageFit printer = FitPage(2100, 2970, {0, 0, 4800, 4800}, 300, 600);
  EXPECT_EQ(printer.viewportExtentY, 4800);
  EXPECT_EQ(printer.viewportExtentX, 1697);  // 2100/2970 × 4800 / 2
  // A landscape page on a portrait target is as wide as the target.
  PageFit landscape = FitPage(2970, 2100, {0, 0, 520, 620});
  EXPECT_EQ(landscape.pixels.Width(), 520);
  EXPECT_EQ(landscape.pixels.Height(), 368);
  // No page size maps to nothing rather than dividing by zero.
  EXPECT_EQ(FitPage(0, 2970, {0, 0, 100, 100}).pixels.Width(), 0);
}

TEST(PageViewGeometry, HaloBandAndNoticeGreys) {
  int halo[kHaloSteps];
  for (int i = 1; i <= kHaloSteps; ++i) halo[i - 1] = FadeGrey(i);
  int expected[kHaloSteps] = {222, 224, 227, 229, 231, 234, 236, 238, 241, 243, 245, 248, 250, 252};
  EXPECT_TRUE(std::equal(halo, halo + kHaloSteps, expected));
  EXPECT_EQ(FadeGrey(0), 220);

  EXPECT_EQ(NoticeColor(0, Rgb(0, 0, 0), Rgb(255, 255, 255)), Rgb(0, 0, 0));
  EXPECT_EQ(NoticeColor(50, Rgb(0, 0, 0), Rgb(255, 255, 255)), Rgb(127, 127, 127));
  EXPECT_EQ(NoticeColor(150, Rgb(0, 0, 0), Rgb(255, 255, 255)), Rgb(255, 255, 255));
  // Black to white and back in 200 ticks.
  int counter = 0, step = 1, ticks = 0;
  do {
    StepNotice(&counter, &step);
    ++ticks;
  } while (counter != 0);
  EXPECT_EQ(ticks, 200);
  EXPECT_EQ(step, 1);
}

TEST(ListBarLayoutTest, ItemsStackAndArrowsShowWhileThereIsMoreToSee) {
  std::vector<int> heights(31, 100);
  ListBarLayout layout = LayoutListBar(heights, 0, 100, 500, 17, 17);
  EXPECT_EQ(layout.contentHeight, 3100);
  EXPECT_EQ(layout.items[2], (PageRect{0, 200, 100, 300}));
  EXPECT_EQ(layout.upButton, (PageRect{82, 5, 100, 23}));
  EXPECT_EQ(layout.downButton, (PageRect{82, 477, 100, 495}));
  EXPECT_EQ(ListBarItemAt(layout, 50, 250), 3);
  EXPECT_EQ(ListBarItemAt(layout, 50, 3100), 0);

  // At first only the down arrow; at the end only the up arrow.
  EXPECT_FALSE(ListBarUpVisible(0));
  EXPECT_TRUE(ListBarDownVisible(0, 500, 3100));
  int end = ScrollByDistance(2500, 400, 3100, 500);
  EXPECT_EQ(end, 2600);
  EXPECT_TRUE(ListBarUpVisible(end));
  EXPECT_FALSE(ListBarDownVisible(end, 500, 3100));
  EXPECT_EQ(ClampScrollForPaint(ScrollByDistance(0, -5, 3100, 500), 3100), 0);

  // A held arrow: 1 pixel, then 9, 10, 10, 11 ... 16 at the tenth tick, 25 at the twentieth.
  EXPECT_EQ(RepeatScrollStep(31), 9);
  EXPECT_EQ(RepeatScrollStep(32), 10);
  EXPECT_EQ(RepeatScrollStep(40), 16);
  EXPECT_EQ(RepeatScrollStep(50), 25);
  EXPECT_EQ(RepeatScrollStep(0), 1);
}

}  // namespace
