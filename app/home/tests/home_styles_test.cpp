/*
 * Writes small profile texts into a temporary folder and checks what the style readers make of
 * them: the count and index of styles, the page settings and the keys of one style. Those tests
 * share the fixture's way of working with a single file, so a case replaces or deletes what the
 * one before it left. The colour and path tests work on strings alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/home/home_styles.h"
#include "platform/file_io.h"
#include "platform/profile.h"
#include "testsupport/test_folder.h"

namespace {

// 300 becomes 44 (300 - 256) instead of being refused, and a space after a comma is accepted. A
// word, an empty text or only two numbers gives no colour.
TEST(HomeStylesTest, ColoursAreThreeNumbersTakenModulo256) {
  const struct {
    const char* text;
    std::optional<ColorValue> colour;
  } cases[] = {
      {"255,0,0", MakeColor(255, 0, 0)},
      {"300,0,0", MakeColor(44, 0, 0)},
      {"0, 128,7", MakeColor(0, 128, 7)},
      {"red", std::nullopt},
      {"", std::nullopt},
      {"1,2", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseStyleColor(c.text), c.colour) << c.text;
}

class HomeStyleFileTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& text) {
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and would not
    // compile in a function that returns one.
    EXPECT_TRUE(WriteWholeFile(file_, text));
    return file_;
  }
  // Must stay declared before file_, whose initializer calls it: members are initialized in
  // declaration order.
  TestFolder folder_{"home styles"};
  std::string file_ = folder_.File("styles.txt");
};

TEST_F(HomeStyleFileTest, StylesAreCountedWithoutGapsAndTheIndexStaysInRange) {
  const struct {
    const char* text;
    int count;
    int index;
  } cases[] = {
      {"", 0, 0},  // no file at all
      {"[main]\ncurr_styles=2\n[styles_0]\nszThumbBmp=a.bmp\n[styles_1]\nszThumbBmp=b.bmp\n"
       "[styles_2]\nszThumbBmp=c.bmp\n[styles_4]\nszThumbBmp=e.bmp\n",
       3, 2},
      {"[main]\ncurr_styles=250\n[styles_0]\nszThumbBmp=a.bmp\n[styles_1]\nszThumbBmp=\n", 1, 0},
      {"[main]\ncurr_styles=-3\n", 0, 0},
  };
  // Counting stops at the first section without a thumbnail name: with 0, 1, 2 and 4 present the
  // count is 3, and an empty szThumbBmp in section 1 leaves 1. An index outside the counted
  // styles, such as 250 or -3, reads as 0.
  for (const auto& c : cases) {
    if (*c.text) {
      Write(c.text);
    } else {
      DeleteFileByName(file_);
    }
    EXPECT_EQ(CountHomeStyles(file_), c.count) << c.text;
    EXPECT_EQ(ReadHomeStyleIndex(file_), c.index) << c.text;
  }
  // The page itself looks for the style the file names, even one that is not there.
  Write("[main]\ncurr_styles=250\n");
  EXPECT_EQ(ReadHomePageSettings(file_).styleIndex, 250);
  EXPECT_TRUE(ReadHomeStyleDescription(file_, 250).thumbPicture.empty());
}

TEST_F(HomeStyleFileTest, SettingsHaveTheirDefaultsAndAreWrittenToANewFile) {
  DeleteFileByName(file_);
  HomePageSettings page = ReadHomePageSettings(file_);
  EXPECT_EQ(page.styleIndex, 0);
  EXPECT_EQ(page.fontSize, 2);
  EXPECT_EQ(page.newRecordAction, kNewBySelectSection);
  EXPECT_EQ(ReadHomePageSettings(file_, kNewAppointment).newRecordAction, kNewAppointment);

  // The values are style index, font size and new record action. The empty fallbacks below make a
  // key that was not written show up as a mismatch.
  ASSERT_TRUE(WriteHomePageSettings(file_, {0, 3, kNewTodo}));
  EXPECT_EQ(ReadProfileText(file_, "main", "curr_styles", ""), "0");
  EXPECT_EQ(ReadProfileText(file_, "main", "font_size", ""), "3");
  EXPECT_EQ(ReadProfileText(file_, "main", "new_button_action", ""), "2");
}

TEST_F(HomeStyleFileTest, AStyleReadsEveryElementKey) {
  Write(
      "[styles_1]\nszName=Harbour\nszThumbBmp=thumb.bmp\ncolor_back=1,2,3\ncolor_line=x\n"
      "color_section_title_back=10,20,30\npal_bitmap=pal.bmp\n"
      "ID_BMP_NAV_BUTTONS_fname_normal=nav.bmp\nID_BMP_NAV_BUTTONS_fname_down=down.bmp\n"
      "ID_BMP_NAV_BUTTONS_fname_mouse_on=on.bmp\nID_BMP_FILL_LEFT_color_font=255,255,256\n"
      "ID_RC_BOTTOM_BAR_color_back=0,0,0\nID_RC_TOOLBAR_color_frame=9,9,9\n"
      "ID_RC_TODAY_color_szUrl=http://example.org/\n");
  // An element's key is its name followed by a suffix, so one section holds the values of several
  // elements. The 256 in the left fill's font colour reads as 0, while the x of color_line and a
  // key that is absent both leave the colour unset.
  HomeStyleDescription style = ReadHomeStyleDescription(file_, 1);
  EXPECT_EQ(style.name, "Harbour");
  EXPECT_EQ(style.thumbPicture, "thumb.bmp");
  EXPECT_EQ(style.pageBack, MakeColor(1, 2, 3));
  EXPECT_FALSE(style.line.has_value());
  EXPECT_EQ(style.captionBack, MakeColor(10, 20, 30));
  EXPECT_FALSE(style.captionText.has_value());
  EXPECT_EQ(style.palettePicture, "pal.bmp");
  const HomeElementStyle& nav = style.elements[kElementNavButtons];
  EXPECT_EQ(nav.normalPicture, "nav.bmp");
  EXPECT_EQ(nav.downPicture, "down.bmp");
  EXPECT_EQ(nav.mouseOnPicture, "on.bmp");
  EXPECT_EQ(style.elements[kElementFillLeft].font, MakeColor(255, 255, 0));
  EXPECT_EQ(style.elements[kElementBottomBar].back, MakeColor(0, 0, 0));
  EXPECT_EQ(style.elements[kElementToolbar].frame, MakeColor(9, 9, 9));
  EXPECT_EQ(style.elements[kElementToday].url, "http://example.org/");
  EXPECT_FALSE(style.elements[kElementTitlePicture].back.has_value());
}

TEST(HomeStylePicturePathTest, LongPathsAreNotLoaded) {
  std::string folder(200, 'f');
  EXPECT_EQ(HomeStylePicturePath(folder, "a.bmp"), JoinPath(folder, "a.bmp"));
  EXPECT_EQ(HomeStylePicturePath(folder, ""), "");
  // The longest path accepted has 259 characters, here 200 + 1 + 58. One more gives an empty path,
  // the same result as an empty picture name.
  std::string fits(258 - folder.size(), 'n');  // folder + separator + name = 259
  EXPECT_EQ(HomeStylePicturePath(folder, fits).size(), 259u);
  EXPECT_EQ(HomeStylePicturePath(folder, fits + "n"), "");
}

}  // namespace
