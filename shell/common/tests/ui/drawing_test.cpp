/*
 * Checks the painting, bitmap, brush, font and text helpers by letting them work on a small
 * off-screen canvas and reading single pixels back. The expected values pin down exact edges, so a
 * helper that shifts by one pixel fails here. The canvas starts white, so a white pixel after a
 * call means that the helper left it alone. Bitmaps, fonts and loaded texts belong to the test
 * that asked for them and are freed there. The picture, string and text tests also need the
 * resources linked into the test program.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/common/tests/ui/test_canvas.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/control_brushes.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/fonts.h"
#include "shell/common/ui/text_resources.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// The rectangle counts as inclusive here: {10, 10, 20, 20} paints column 20 and row 20 too, so the
// frame is 11 pixels wide and high. GDI's own rectangle calls would stop at 19. Column 21 must
// stay white.
TEST(Drawing, FramesIncludeTheirRightAndBottomEdges) {
  Canvas canvas(32, 32);
  DrawSunkenFrame(canvas.dc(), {10, 10, 20, 20}, kRed, kBlue);
  EXPECT_EQ(canvas.At(10, 10), kRed);
  EXPECT_EQ(canvas.At(15, 10), kRed);
  EXPECT_EQ(canvas.At(10, 15), kRed);
  EXPECT_EQ(canvas.At(10, 20), kRed) << "both left corners in the first colour";
  EXPECT_EQ(canvas.At(20, 10), kBlue) << "both right corners in the second colour";
  EXPECT_EQ(canvas.At(20, 20), kBlue);
  EXPECT_EQ(canvas.At(15, 20), kBlue);
  EXPECT_EQ(canvas.At(21, 15), kWhite);
  EXPECT_EQ(canvas.At(15, 15), kWhite);

  // The raised frame takes no colours and uses the system's highlight and shadow. Pixel (4, 4)
  // again shows the inclusive bottom right corner.
  DrawRaisedFrame(canvas.dc(), {0, 0, 4, 4});
  EXPECT_EQ(canvas.At(0, 0), GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(canvas.At(4, 4), GetSysColor(COLOR_BTNSHADOW));
}

// With a right edge at 20, the raised bevel puts its shadow line at 19 and its dark line at 20,
// and the bottom edge does the same. The sunken bevel is drawn over it with the sides exchanged:
// dark at column 4, shadow at 5, and light on the outer right and bottom lines.
TEST(Drawing, BevelsAreTwoPixelsWide) {
  Canvas canvas(32, 32);
  COLORREF light = RGB(250, 250, 250), shadow = RGB(100, 100, 100), dark = RGB(10, 10, 10);
  DrawRaisedBevel(canvas.dc(), {4, 4, 20, 20}, light, shadow, dark);
  EXPECT_EQ(canvas.At(4, 10), light);
  EXPECT_EQ(canvas.At(10, 4), light);
  EXPECT_EQ(canvas.At(19, 10), shadow);
  EXPECT_EQ(canvas.At(10, 19), shadow);
  EXPECT_EQ(canvas.At(20, 10), dark);
  EXPECT_EQ(canvas.At(10, 20), dark);
  EXPECT_EQ(canvas.At(4, 20), dark) << "the bottom edge runs to the left edge";
  EXPECT_EQ(canvas.At(10, 10), kWhite);
  DrawSunkenBevel(canvas.dc(), {4, 4, 20, 20}, light, shadow, dark);
  EXPECT_EQ(canvas.At(4, 10), dark);
  EXPECT_EQ(canvas.At(5, 10), shadow);
  EXPECT_EQ(canvas.At(10, 5), shadow);
  EXPECT_EQ(canvas.At(20, 10), light);
  EXPECT_EQ(canvas.At(10, 20), light);
}

// Blue runs from 0 to 2 over 30 rows, which gives bands of ten rows: rows 0 to 9 have blue 0 and
// rows 10 to 19 have blue 1. The end colour itself is not reached, so a caller that needs the last
// rows covered must paint them itself.
TEST(Drawing, GradientPaintsItsBandsAndLeavesTheRest) {
  Canvas canvas(10, 30);
  FillGradient(canvas.dc(), {0, 0, 10, 30}, RGB(0, 0, 0), RGB(0, 0, 2), 1);
  EXPECT_EQ(canvas.At(5, 0), RGB(0, 0, 0));
  EXPECT_EQ(canvas.At(5, 9), RGB(0, 0, 0));
  EXPECT_EQ(canvas.At(5, 10), RGB(0, 0, 1));
  EXPECT_EQ(canvas.At(5, 19), RGB(0, 0, 1));
  EXPECT_EQ(canvas.At(5, 20), kWhite) << "the last third stays unpainted";
}

// The sampled pixels alternate like a chessboard: where x + y is even the pattern shows black or
// the first colour, where it is odd the given or second colour. So (8, 8) is blue and (9, 8) is
// green.
TEST(Drawing, PatternFramesUseTheCheckerInTheirColours) {
  Canvas canvas(16, 16);
  DrawPatternFrame(canvas.dc(), {0, 0, 8, 8}, kRed);
  EXPECT_EQ(canvas.At(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(canvas.At(1, 0), kRed);
  EXPECT_EQ(canvas.At(0, 1), kRed);
  EXPECT_EQ(canvas.At(4, 4), kWhite) << "only the frame";
  DrawDottedFrame(canvas.dc(), {8, 8, 16, 16}, kBlue, RGB(0, 255, 0));
  EXPECT_EQ(canvas.At(8, 8), kBlue);
  EXPECT_EQ(canvas.At(9, 8), RGB(0, 255, 0));
}

TEST(Bitmaps, ReplaceBitmapColorRecoloursOnlyThatColour) {
  // The bitmap is made compatible with the screen, because one compatible with a new memory DC
  // would be monochrome and could not hold red or blue.
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 4, 4);
  ReleaseDC(nullptr, screen);
  {
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(memory, bitmap);
    RECT all = {0, 0, 4, 4};
    HBRUSH red = CreateSolidBrush(kRed);
    FillRect(memory, &all, red);
    DeleteObject(red);
    // One grey pixel at (1, 1) among the red ones shows that the replacement spares other colours.
    SetPixel(memory, 1, 1, RGB(192, 192, 192));
    // The bitmap has to leave this DC before the helpers get it, since a bitmap can be selected
    // into only one DC at a time.
    SelectObject(memory, old);
    DeleteDC(memory);
  }
  // Replacing a colour by itself counts as success, while a null bitmap gives 0.
  EXPECT_EQ(ReplaceBitmapColor(bitmap, kRed, kRed), 1);
  EXPECT_EQ(ReplaceBitmapColor(nullptr, kRed, kBlue), 0);
  EXPECT_EQ(ReplaceBitmapColor(bitmap, kRed, kBlue), 1);
  // Drawn at (2, 2), the 4 by 4 bitmap covers pixels 2 to 5. The grey pixel therefore lands on (3,
  // 3), and (6, 6) is the first one outside on the diagonal.
  Canvas canvas(8, 8);
  DrawBitmap(canvas.dc(), bitmap, 2, 2);
  EXPECT_EQ(canvas.At(2, 2), kBlue);
  EXPECT_EQ(canvas.At(3, 3), RGB(192, 192, 192));
  EXPECT_EQ(canvas.At(5, 5), kBlue);
  EXPECT_EQ(canvas.At(6, 6), kWhite);
  DeleteObject(bitmap);
}

TEST(Bitmaps, ResourcePicturesLoadAndBadOnesDrawNothing) {
  Canvas canvas(8, 8);
  std::string error;
  HBITMAP good = LoadDibResource(canvas.dc(), "DIBITMAP", "TEST_GOOD", &error);
  ASSERT_NE(good, nullptr);
  BITMAP info = {};
  GetObjectA(good, sizeof info, &info);
  EXPECT_EQ(info.bmWidth, 2);
  EXPECT_EQ(info.bmHeight, 2);
  DeleteObject(good);
  ASSERT_TRUE(DrawDibResource(canvas.dc(), 3, 3, "DIBITMAP", "TEST_GOOD"));
  EXPECT_EQ(canvas.At(3, 3), kRed);
  EXPECT_EQ(canvas.At(4, 3), RGB(0, 255, 0));
  EXPECT_EQ(canvas.At(3, 4), kBlue);

  struct Case {
    const char* name;
    const char* error;
  };
  // Each name must fail in both functions: the loader returns null with its message, and the
  // drawing call returns false. The error text is cleared first so that a message from the
  // previous case cannot pass for a new one.
  for (const Case& c :
       {Case{"TEST_BA", "Bad file format"}, Case{"TEST_FAR_OFFSET", "Bad file format"},
        Case{"NO_SUCH_PICTURE", "Unable to find resource"}}) {
    error.clear();
    EXPECT_EQ(LoadDibResource(canvas.dc(), "DIBITMAP", c.name, &error), nullptr) << c.name;
    EXPECT_EQ(error, c.error) << c.name;
    EXPECT_FALSE(DrawDibResource(canvas.dc(), 0, 0, "DIBITMAP", c.name)) << c.name;
  }
  // The good picture was drawn at (3, 3) and the failing ones were aimed at (0, 0), so this pixel
  // would show any paint they left.
  EXPECT_EQ(canvas.At(0, 0), kWhite);
}

// Pictures come as sections in memory: those of up to 256 colours as 32-bit ones, so that a
// colour replaced is kept exactly instead of becoming its nearest palette entry; a one-bit
// picture stays monochrome, as LoadBitmap makes it (brushes and masks take it as one).
TEST(Bitmaps, PicturesAreFullColourSectionsAndOneBitOnesStayMonochrome) {
  // The two neighbouring colours differ by only 4 in red and in green. A replacement that matched
  // roughly instead of exactly would change pixel (1, 0) as well.
  constexpr COLORREF kTopLeft = RGB(16, 239, 128);  // palette entry 4
  constexpr COLORREF kNextOne = RGB(20, 235, 128);  // entry 5
  constexpr COLORREF kNoEntry = RGB(1, 2, 3);
  Canvas canvas(8, 8);
  HBITMAP pictures[] = {LoadBitmapPicture(GetModuleHandleA(nullptr), "TEST_PALETTE_PICTURE"),
                        LoadDibResource(canvas.dc(), "DIBITMAP", "TEST_PALETTE_FILE")};
  for (HBITMAP picture : pictures) {
    ASSERT_NE(picture, nullptr);
    DIBSECTION section = {};
    // GetObject fills a whole DIBSECTION only for a section bitmap. For a device-dependent one it
    // returns the smaller size of BITMAP, so the returned size is the proof.
    ASSERT_EQ(GetObjectA(picture, sizeof section, &section), static_cast<int>(sizeof section));
    EXPECT_EQ(section.dsBm.bmBitsPixel, 32);
    EXPECT_EQ(section.dsBm.bmWidth, 4);
    EXPECT_EQ(section.dsBm.bmHeight, 2);
    EXPECT_EQ(ReplaceBitmapColor(picture, kTopLeft, kNoEntry), 1);
    DrawBitmap(canvas.dc(), picture, 0, 0);
    EXPECT_EQ(canvas.At(0, 0), kNoEntry);
    EXPECT_EQ(canvas.At(1, 0), kNextOne);
    DeleteObject(picture);
  }
  HBITMAP mono = LoadBitmapPicture(GetModuleHandleA(nullptr), "TEST_MONO_PICTURE");
  ASSERT_NE(mono, nullptr);
  BITMAP info = {};
  GetObjectA(mono, sizeof info, &info);
  EXPECT_EQ(info.bmBitsPixel, 1);
  EXPECT_EQ(info.bmWidth, 8);
  DeleteObject(mono);
  EXPECT_EQ(LoadBitmapPicture(GetModuleHandleA(nullptr), "NO_SUCH_PICTURE"), nullptr);
}

// The requested rectangle is 60 pixels wide, but only 10 lie on the screen. On a screen 1920 wide
// it runs from 1910 to 1970 and is cut at 1920. A rectangle without width, such as 5 to 5, gives
// null instead of an empty bitmap.
TEST(Bitmaps, ScreenCapturesAreCutToTheScreen) {
  int width = GetSystemMetrics(SM_CXSCREEN);
  HBITMAP capture = CaptureScreenRect({width - 10, 0, width + 50, 20});
  ASSERT_NE(capture, nullptr);
  BITMAP info = {};
  GetObjectA(capture, sizeof info, &info);
  EXPECT_EQ(info.bmWidth, 10);
  EXPECT_EQ(info.bmHeight, 20);
  DeleteObject(capture);
  EXPECT_EQ(CaptureScreenRect({5, 5, 5, 40}), nullptr);
}

TEST(ControlBrushes, PanelForListTenAndStaticsButEleven) {
  CreateControlBrushes();
  SetControlBrushColors(RGB(1, 2, 3), RGB(4, 5, 6));
  Canvas canvas(1, 1);
  // PickControlBrush also sets the DC's background colour, so GetBkColor has to be read before the
  // next pick overwrites it. For the panel that colour is the system's button face, not the
  // brush's own RGB(1, 2, 3).
  HBRUSH panel = PickControlBrush(WM_CTLCOLORLISTBOX, canvas.dc(), nullptr, 10);
  EXPECT_EQ(GetBkColor(canvas.dc()), GetSysColor(COLOR_BTNFACE));
  HBRUSH field = PickControlBrush(WM_CTLCOLOREDIT, canvas.dc(), nullptr, 10);
  EXPECT_EQ(GetBkColor(canvas.dc()), kWhite);
  ASSERT_NE(panel, field);
  LOGBRUSH brush = {};
  GetObjectA(panel, sizeof brush, &brush);
  EXPECT_EQ(brush.lbColor, RGB(1, 2, 3));
  // The choice depends on message and number together: a static gets the panel brush for 3 but the
  // field brush for 11, and a list box gets the panel for 10 but the field for 9.
  EXPECT_EQ(PickControlBrush(WM_CTLCOLORSTATIC, canvas.dc(), nullptr, 3), panel);
  EXPECT_EQ(PickControlBrush(WM_CTLCOLORSTATIC, canvas.dc(), nullptr, 11), field);
  EXPECT_EQ(PickControlBrush(WM_CTLCOLORLISTBOX, canvas.dc(), nullptr, 9), field);
  DeleteControlBrushes();
}

TEST(Fonts, StandardFontsAndMeasures) {
  HFONT small = CreateSmallFont(FW_BOLD, TRUE);
  LOGFONTA described = {};
  // GetObject returns the description the font was created from, not the face that Windows finally
  // picks, so these checks hold even where the face is not installed.
  GetObjectA(small, sizeof described, &described);
  EXPECT_STREQ(described.lfFaceName, "Small Fonts");
  EXPECT_EQ(described.lfHeight, -9);
  EXPECT_EQ(described.lfWeight, FW_BOLD);
  EXPECT_TRUE(described.lfItalic);
  EXPECT_EQ(described.lfPitchAndFamily, 0x16);
  EXPECT_EQ(described.lfOutPrecision, 1);
  EXPECT_EQ(described.lfClipPrecision, 2);
  DeleteGdiObject(small);

  InitTimesFont(&described);
  EXPECT_STREQ(described.lfFaceName, "Times New Roman");
  EXPECT_EQ(described.lfItalic, 255);
  EXPECT_EQ(described.lfHeight, -13);

  HFONT sans = CreateSansSerifFont(FW_NORMAL, -11, 0, FALSE);
  Canvas canvas(1, 1);
  int lineHeight = GetLineHeight(canvas.dc(), sans);
  EXPECT_GT(lineHeight, 8);
  // The text is measured with the font selected into the DC, so the metrics must be read before
  // the old font returns. The result packs the width into the low word and the height into the
  // high word.
  HGDIOBJ old = SelectObject(canvas.dc(), sans);
  DWORD extent = MeasureText(canvas.dc(), "Orvane", 3);
  TEXTMETRICA metrics = {};
  GetTextMetricsA(canvas.dc(), &metrics);
  SelectObject(canvas.dc(), old);
  EXPECT_GT(LOWORD(extent), 0);
  EXPECT_EQ(HIWORD(extent), metrics.tmHeight);
  DeleteGdiObject(sans);
}

TEST(TextResources, StringsAndTextResources) {
  // Eight bytes leave room for seven characters and the terminating zero. An unknown id empties
  // the buffer, so the text of the call before does not remain.
  char buffer[8];
  EXPECT_STREQ(LoadText(buffer, 2173, sizeof buffer), "Questio") << "cut to the capacity";
  EXPECT_STREQ(LoadText(buffer, 9999, sizeof buffer), "");
  char* text = LoadTextResource("TEXTFILE", "TEST_TEXT");
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "line one");
  // The text comes back as an array that the caller owns. A resource that isn't found gives null,
  // with nothing to free.
  delete[] text;
  EXPECT_EQ(LoadTextResource("TEXTFILE", "NONE"), nullptr);
}

}  // namespace
