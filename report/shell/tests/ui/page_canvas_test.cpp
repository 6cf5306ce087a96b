/*
 * Draws pages through the GDI canvas into a bitmap in memory and probes its pixels. The main test
 * draws one hand-built page twice, into a recording canvas and into the bitmap, then turns each
 * recorded line back into coordinates and a colour and looks for them at the matching pixels. It
 * also compares the whole bitmap with a stored reference picture. Smaller tests cover printing,
 * ampersands, measuring with an upward y axis and pictures taken from resources. The page and
 * device rectangles are shared by the drawing and the probing, so they must change together.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "report/shell/page_model.h"
#include "report/shell/picture_field.h"
#include "report/shell/recording_canvas.h"
#include "report/shell/tests/ui/test_pictures.h"
#include "report/shell/ui/gdi_canvas.h"
#include "report/shell/ui/page_bitmap.h"
#include "testsupport/test_folder.h"

namespace {

// Grey is what the bitmaps of whole pages start with, so a pixel still grey has not been painted.
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 160, 0);
constexpr COLORREF kYellow = RGB(255, 220, 0);

// A page of 1000 x 700 units drawn at half a pixel per unit, 10 pixels in from the corner.
constexpr PageRect kPage = {0, 0, 1000, 700};
// 500 x 350 pixels for 1000 x 700 units; the bitmap of 520 x 370 leaves a border of 10 pixels on
// every side, where nothing of the page may show.
constexpr RECT kDevice = {10, 10, 510, 360};
constexpr int kBitmapWidth = 520;
constexpr int kBitmapHeight = 370;

// Repeats by hand the mapping DrawPage is given, so the halving holds only for this pair of
// rectangles: unit (500, 380) becomes pixel (10 + 250, 10 + 190) = (260, 200).
POINT ToDevice(int x, int y) {
  return {kDevice.left + x / 2, kDevice.top + y / 2};
}

// One field of every kind, and a group whose plain fill is drawn under a line it follows.
void BuildPage(CPage* page, const std::string& picture) {
  // The probes below rely on these positions: the centre of each fill and the middle of each line
  // must stay free of other ink, except where the red fill meets the green line.
  auto fills = std::make_unique<CPageGroup>();
  fills->AddField(MakeRectField(40, 40, 440, 240, kYellow, 0, 0));
  fills->AddField(MakeCircleField(700, 160, 120, kBlue));
  fills->AddField(MakeLineField(40, 320, 960, 320, 0, 20, kGreen));
  fills->AddFrame({40, 380, 440, 660}, 0, 6, kRed);
  // Drawn first although it comes after the line: the line lies over it.
  fills->AddField(MakeRectField(80, 300, 200, 340, kRed, 0, 0));
  page->AddGroup(std::move(fills));

  auto texts = std::make_unique<CPageGroup>();
  // This text ends at unit 140 and the next begins at 150. The centre of the yellow fill, (240,
  // 140), is probed in that gap, so moving either text into it would break the check.
  texts->AddField(
      MakeTextField("AT&T Report", 60, 60, 420, 140, RGB(0, 0, 0), kDefaultFace, 60, 700, 0, 0));
  auto cut = MakeTextField("A line far too long to fit into its narrow rectangle", 60, 150, 420,
                           220, kBlue, kDefaultFace, 50, 400, 0, 0);
  // The record format has the text shortened to its rectangle; the test then looks for ink beyond
  // the right edge.
  cut->SetFormat(kRecordTextFormat);
  texts->AddField(std::move(cut));
  // The field is 460 x 280 units and the picture twice as wide as high, so at full width it is 230
  // high and ends at 380 + 230 = 610. Units 610 to 660 stay empty.
  texts->AddField(MakeBitmapField({500, 380, 960, 660}, picture, kFitTopLeft));
  page->AddGroup(std::move(texts));
}

struct Primitive {
  std::string kind;
  std::vector<int> numbers;
};

// The kind and the leading coordinates of a drawing-list line.
Primitive Parse(const std::string& line) {
  Primitive primitive;
  // With no blank in the line the whole of it becomes the kind, and npos + 1 wraps to 0, so the
  // numbers are looked for from its beginning.
  std::size_t space = line.find(' ');
  primitive.kind = line.substr(0, space);
  const char* at = line.c_str() + space + 1;
  while (true) {
    char* end = nullptr;
    long value = std::strtol(at, &end, 10);
    if (end == at) break;
    primitive.numbers.push_back(static_cast<int>(value));
    // A comma or a hyphen leads on to another number and is skipped, so "40,40-440,240" gives 40,
    // 40, 440, 240. Anything else ends the coordinates, which keeps later numbers such as colours
    // out.
    if (*end != ',' && *end != '-') break;
    at = end + 1;
  }
  return primitive;
}

COLORREF ParseColor(const std::string& line) {
  int r = 0, g = 0, b = 0;
  // Searching from the end finds the last colour, whatever the line holds before it.
  std::size_t at = line.rfind("rgb(");
  std::sscanf(line.c_str() + at, "rgb(%d,%d,%d)", &r, &g, &b);
  return RGB(r, g, b);
}

// The largest x of a pixel of the colour within the area, or -1.
int InkRight(const PageBitmap& bitmap, COLORREF color, const RECT& area) {
  // Only exact matches count, so blended pixels at the edge of a smoothed letter are passed over.
  // The area's right and bottom are exclusive, and -1 lies below every x in a bitmap.
  int right = -1;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (bitmap.At(x, y) == color) right = std::max(right, x);
  return right;
}

std::string TestData(const char* name) {
  // The path is joined to "/" at compile time, so the macro has to be a string literal.
  return std::string(ORVANE_REPORT_TEST_DATA "/") + name;
}

void SaveShot(const PageBitmap& bitmap, const std::string& name) {
  // Without this variable, or with an empty one, no picture is written and the test runs the same.
  const char* folder = std::getenv("ORVANE_SHOT_DIR");
  if (folder && *folder) bitmap.SaveAs((std::string(folder) + "/" + name + ".bmp").c_str());
}

// The share of pixels whose colour differs from the reference bitmap file by more than the
// tolerance in any channel; 1 when the file is missing or of another size.
double DifferingShare(const PageBitmap& bitmap, const std::string& referencePath, int tolerance) {
  FILE* in = std::fopen(referencePath.c_str(), "rb");
  if (!in) return 1;
  BITMAPFILEHEADER file;
  BITMAPINFOHEADER info;
  bool headers =
      std::fread(&file, sizeof file, 1, in) == 1 && std::fread(&info, sizeof info, 1, in) == 1;
  // A bitmap stored top-down has a negative height and is refused here too, which lets the code
  // below take the bottom row as the first.
  if (!headers || info.biWidth != bitmap.Width() || info.biHeight != bitmap.Height() ||
      info.biBitCount != 24) {
    std::fclose(in);
    return 1;
  }
  // Rows in a bitmap file are padded to a multiple of 4 bytes: 520 pixels take 1560 and need none,
  // 521 would take 1563 and be stored as 1564.
  std::size_t rowBytes = (static_cast<std::size_t>(info.biWidth) * 3 + 3) / 4 * 4;
  std::vector<unsigned char> rows(rowBytes * info.biHeight);
  std::fseek(in, static_cast<long>(file.bfOffBits), SEEK_SET);
  bool read = std::fread(rows.data(), rows.size(), 1, in) == 1;
  std::fclose(in);
  if (!read) return 1;
  int differing = 0;
  for (int y = 0; y < bitmap.Height(); ++y) {
    // The file starts with the bottom row, so y = 0 reads the last one stored.
    const unsigned char* row = &rows[(bitmap.Height() - 1 - y) * rowBytes];
    for (int x = 0; x < bitmap.Width(); ++x) {
      COLORREF drawn = bitmap.At(x, y);
      // The file keeps each pixel as blue, green, red.
      int db = std::abs(row[x * 3] - GetBValue(drawn));
      int dg = std::abs(row[x * 3 + 1] - GetGValue(drawn));
      int dr = std::abs(row[x * 3 + 2] - GetRValue(drawn));
      // The worst channel decides, and a pixel counts once however many channels are off.
      if (std::max({db, dg, dr}) > tolerance) ++differing;
    }
  }
  return static_cast<double>(differing) / (bitmap.Width() * bitmap.Height());
}

TEST(PageCanvas, AHandBuiltPageShowsWhatItsDrawingListSays) {
  TestFolder folder("report-page");
  std::string picture = folder.File("halves.bmp");
  // The file must exist before the page is drawn into the bitmap. The recording canvas is told the
  // same name and size instead, so both fit the picture alike.
  ASSERT_TRUE(WriteWholeFile(picture, TwoColourBitmap(400, 200)));
  CPage page;
  BuildPage(&page, picture);

  RecordingCanvas recording;
  recording.AddPicture(picture, 400, 200);
  page.Draw(recording, kPage.left, kPage.top, kPage.right, kPage.bottom);
  PageBitmap bitmap(kBitmapWidth, kBitmapHeight, kGrey);
  bitmap.DrawPage(page, kPage, kDevice, false);
  SaveShot(bitmap, "report_page_canvas");

  int checked = 0;
  for (const std::string& line : recording.Lines()) {
    Primitive p = Parse(line);
    // Names the drawing-list line in the message of any check that fails in this round.
    SCOPED_TRACE(line);
    if (p.kind == "fill" || p.kind == "ellipse") {
      // The red fill's centre, unit (140, 320), is pixel (80, 170), in the middle of the 20 units
      // wide green line.
      POINT centre = ToDevice((p.numbers[0] + p.numbers[2]) / 2, (p.numbers[1] + p.numbers[3]) / 2);
      EXPECT_EQ(bitmap.At(centre.x, centre.y), ParseColor(line) == kRed ? kGreen : ParseColor(line))
          << "the red fill lies under the green line across its middle";
      // Two pixels in from the corner. For the red fill that is unit 304, above the line's upper
      // edge at 310. An ellipse does not reach the corner of its rectangle, so only fills are
      // checked there.
      POINT top = ToDevice(p.numbers[0] + 4, p.numbers[1] + 4);
      if (p.kind == "fill") {
        EXPECT_EQ(bitmap.At(top.x, top.y), ParseColor(line));
      }
      ++checked;
    } else if (p.kind == "line") {
      POINT middle = ToDevice((p.numbers[0] + p.numbers[2]) / 2, (p.numbers[1] + p.numbers[3]) / 2);
      EXPECT_EQ(bitmap.At(middle.x, middle.y), ParseColor(line));
      ++checked;
    } else if (p.kind == "picture") {
      EXPECT_EQ(p.numbers, (std::vector<int>{500, 380, 960, 610})) << "proportions kept";
      // 100 units in from either side keeps clear of the seam between the halves at unit 730. The
      // third point, at 640, is below the picture but still inside its field.
      POINT left = ToDevice(p.numbers[0] + 100, p.numbers[1] + 100);
      POINT right = ToDevice(p.numbers[2] - 100, p.numbers[1] + 100);
      POINT below = ToDevice(p.numbers[0] + 100, p.numbers[3] + 30);
      EXPECT_EQ(bitmap.At(left.x, left.y), kRed);
      EXPECT_EQ(bitmap.At(right.x, right.y), kBlue);
      EXPECT_EQ(bitmap.At(below.x, below.y), kWhite);
      ++checked;
    } else if (p.kind == "text") {
      POINT topLeft = ToDevice(p.numbers[0], p.numbers[1]);
      POINT bottomRight = ToDevice(p.numbers[2], p.numbers[3]);
      COLORREF color = ParseColor(line);
      // Looked for a little beyond the rectangle, short of the circle and the page's outline.
      int right =
          InkRight(bitmap, color, {topLeft.x, topLeft.y, bottomRight.x + 20, bottomRight.y});
      // This also fails when no ink was found, as InkRight then gives -1.
      EXPECT_GT(right, topLeft.x) << "ink of the text's colour in its rectangle";
      EXPECT_LE(right, bottomRight.x) << "clipped to it";
      ++checked;
    }
  }
  // A recorded line of a kind not handled above would otherwise go by unchecked.
  EXPECT_EQ(checked, static_cast<int>(recording.Lines().size()));
  EXPECT_EQ(bitmap.At(kDevice.left + 2, kDevice.top + 2), kWhite) << "the page is white";
  EXPECT_EQ(bitmap.At(kDevice.left, kDevice.top + 100), RGB(0, 0, 0)) << "with an outline";
  EXPECT_EQ(bitmap.At(5, 5), kGrey);

  // Against the picture looked at when the page was made, allowing for font differences.
  std::string reference = TestData("hand_built_page.bmp");
  // With the variable set, the reference is replaced first and the comparison below reads the new
  // file.
  if (std::getenv("ORVANE_UPDATE_REFERENCE")) {
    ASSERT_TRUE(bitmap.SaveAs(reference.c_str()));
  }
  // Of 520 x 370 = 192400 pixels, fewer than 1924 may be off by more than 40 in a channel.
  EXPECT_LT(DifferingShare(bitmap, reference, 40), 0.01);
}

TEST(PageCanvas, PrintedPagesHaveNoBackgroundOrOutline) {
  CPage page;
  auto group = std::make_unique<CPageGroup>();
  group->AddField(MakeRectField(100, 100, 200, 200, kRed, 0, 0));
  page.AddGroup(std::move(group));
  PageBitmap bitmap(kBitmapWidth, kBitmapHeight, kGrey);
  bitmap.DrawPage(page, kPage, kDevice, true);
  // The same two points that are white and black on the viewed page still show the bitmap's own
  // grey.
  EXPECT_EQ(bitmap.At(kDevice.left + 2, kDevice.top + 2), kGrey);
  EXPECT_EQ(bitmap.At(kDevice.left, kDevice.top + 100), kGrey);
  POINT inside = ToDevice(150, 150);
  EXPECT_EQ(bitmap.At(inside.x, inside.y), kRed);
}

TEST(PageCanvas, AmpersandsAreDrawnAsWritten) {
  // The same text through the canvas and through plain prefix processing, which hides the
  // ampersand and so ends sooner.
  PageBitmap canvasDrawn(400, 100, kWhite);
  PageBitmap prefixed(400, 100, kWhite);
  PageFont font = MakePageFont(kDefaultFace, 60, 400, 0, 0);
  {
    // Both bitmaps get the same half pixel per unit, so the ends of their ink can be compared.
    SetPageMapping(canvasDrawn.dc(), {0, 0, 800, 200}, {0, 0, 400, 100});
    GdiCanvas canvas(canvasDrawn.dc(), false);
    CPageGroup group;
    group.AddField(
        MakeTextField("AT&T", 0, 0, 800, 200, RGB(0, 0, 0), kDefaultFace, 60, 400, 0, 0));
    group.Draw(canvas);
    PageRect measured = canvas.MeasureText("AT&T", {0, 0, 800, 200}, kTextNoPrefix, font);
    PageRect without = canvas.MeasureText("ATT", {0, 0, 800, 200}, kTextNoPrefix, font);
    EXPECT_GT(measured.right, without.right) << "the ampersand is measured too";
  }
  {
    SetPageMapping(prefixed.dc(), {0, 0, 800, 200}, {0, 0, 400, 100});
    LOGFONTA logFont = {};
    // Height, weight and face match the canvas text, leaving the ampersand as the intended
    // difference.
    logFont.lfHeight = 60;
    logFont.lfWeight = 400;
    std::strcpy(logFont.lfFaceName, kDefaultFace);
    HFONT handle = CreateFontIndirectA(&logFont);
    HGDIOBJ old = SelectObject(prefixed.dc(), handle);
    SetBkMode(prefixed.dc(), TRANSPARENT);
    RECT all = {0, 0, 800, 200};
    // Format 0 leaves prefix processing on: the ampersand is swallowed and the T after it
    // underlined, so the ink is that of "ATT".
    DrawTextA(prefixed.dc(), "AT&T", -1, &all, 0);
    // A font must not be deleted while it is selected into a context.
    SelectObject(prefixed.dc(), old);
    DeleteObject(handle);
    // GDI may hold drawing calls back in a batch; the flush completes them before the pixels are
    // read.
    GdiFlush();
  }
  int withAmpersand = InkRight(canvasDrawn, RGB(0, 0, 0), {0, 0, 400, 100});
  int prefixedRight = InkRight(prefixed, RGB(0, 0, 0), {0, 0, 400, 100});
  // Rules out a blank bitmap, whose -1 would let the next check pass.
  EXPECT_GT(prefixedRight, 0);
  EXPECT_GT(withAmpersand, prefixedRight + 5);
}

TEST(PageCanvas, MeasuresOnAContextWhoseYAxisPointsUp) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  ReleaseDC(nullptr, screen);
  // In this mode a unit is a tenth of a millimetre and y grows upward, so text measured down the
  // page ends at a smaller y than it starts.
  SetMapMode(dc, MM_LOMETRIC);
  GdiCanvas canvas(dc, true);
  auto field = MakeTextField("Measured", 100, 200, 1100, 300, 0, kDefaultFace, 40, 400, 0, 0);
  PageRect raw = canvas.MeasureText(field->Text, field->Requested, 0, field->Font);
  EXPECT_LT(raw.bottom, raw.top) << "the measure runs upward";
  field->CalcBounds(canvas);
  EXPECT_EQ(field->Placed.top, 200);
  // CalcBounds cannot take the measured bottom as it comes here; only the width follows the text,
  // ending short of the requested 1100.
  EXPECT_EQ(field->Placed.bottom, 300) << "the requested height, downward";
  EXPECT_GT(field->Placed.right, 150);
  EXPECT_LT(field->Placed.right, 1100);
  DeleteDC(dc);
}

TEST(PageCanvas, PicturesComeFromTheProgramsResourcesFirst) {
  PageBitmap bitmap(100, 40, kWhite);
  // One unit to a pixel, so the probes below use the field's own coordinates.
  SetPageMapping(bitmap.dc(), {0, 0, 100, 40}, {0, 0, 100, 40});
  GdiCanvas canvas(bitmap.dc(), false);
  auto field = MakeBitmapField({0, 0, 100, 40}, "TESTPICTURE", kFitStretch);
  field->Draw(canvas);
  GdiFlush();
  // Stretched with smoothing: red on the left, blue on the right.
  COLORREF left = bitmap.At(10, 20), right = bitmap.At(90, 20);
  // Smoothing can blend the colours, so the channels are held to limits and not to exact values.
  EXPECT_GT(GetRValue(left), 150);
  EXPECT_LT(GetBValue(left), 100);
  EXPECT_LT(GetRValue(right), 100);
  EXPECT_GT(GetBValue(right), 150);
  EXPECT_EQ(canvas.OpenPicture("NOSUCHPICTURE"), nullptr);
}

}  // namespace
