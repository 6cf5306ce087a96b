/*
 * Builds groups and pages from the field factories and compares the lines a recording canvas lists
 * for them, so a changed order, rectangle or font shows up as a text difference. A canvas is a
 * screen by default and a printer when built with true, which changes what a page draws. The
 * bounds tests measure on the canvas instead of drawing, and check that the placed rectangle
 * follows the measured text while the requested one stays as given. Groups own their fields and
 * pages own their groups.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/shell/page_model.h"
#include "report/shell/recording_canvas.h"

namespace {

constexpr ColorRef kRed = Rgb(255, 0, 0);
constexpr ColorRef kBlue = Rgb(0, 0, 255);

// Takes a new canvas for each call, so the lists of two draws of one group can be compared whole.
std::vector<std::string> Drawn(CPageGroup& group, bool printing = false) {
  RecordingCanvas canvas(printing);
  group.Draw(canvas);
  return canvas.Lines();
}

TEST(PageModel, GroupDrawsPlainFillsFirst) {
  CPageGroup group;
  group.AddField(MakeTextField("note", 0, 0, 100, 40, kBlue, kDefaultFace, 40, 700, 1, 0));
  group.AddField(MakeRectField(0, 0, 10, 10, kRed, 0, 0));
  group.AddField(MakeLineField(0, 5, 100, 5, 0, 2, kBlue));
  auto kept = MakeRectField(20, 20, 30, 30, kBlue, 2, 3);
  kept->KeepOrder = 1;
  group.AddField(std::move(kept));
  group.AddField(MakeCircleField(50, 50, 10, kRed));
  group.AddField(nullptr);
  EXPECT_EQ(group.Fields.size(), 5u) << "a null field is ignored";
  // The fields were added as text, fill, line, kept fill, circle. Drawing takes two passes: the
  // fill and the circle first, in their own order, then the text, the line and the fill with
  // KeepOrder set. In plain order of adding, the red fill would cover the start of the text.
  std::vector<std::string> expected = {
      "fill 0,0,10,10 rgb(255,0,0)",
      "ellipse 40,40,60,60 rgb(255,0,0)",
      "text 0,0,100,40 0x0800 \"Times New Roman\" 40 700 italic rgb(0,0,255) \"note\"",
      "line 0,5-100,5 width 2 rgb(0,0,255)",
      "fill 20,20,30,30 rgb(0,0,255) style 2 hatch 3",
  };
  EXPECT_EQ(Drawn(group), expected);
  EXPECT_EQ(Drawn(group), expected) << "a second draw is the same";
}

TEST(PageModel, FrameRunsDownTheLeftEdgeFirst) {
  CPageGroup group;
  group.AddFrame({0, 0, 100, 50}, 0, 3, kRed);
  std::vector<std::string> expected = {
      "line 0,0-0,50 width 3 rgb(255,0,0)",
      "line 0,50-100,50 width 3 rgb(255,0,0)",
      "line 100,50-100,0 width 3 rgb(255,0,0)",
      "line 100,0-0,0 width 3 rgb(255,0,0)",
  };
  EXPECT_EQ(Drawn(group), expected);
  auto* last = static_cast<CPageFieldLine*>(group.Fields[3].get());
  // The top edge is drawn from right to left, yet its rectangle is sorted, so the field has to
  // keep the direction of the line apart from Requested.
  EXPECT_EQ(last->Requested, (PageRect{0, 0, 100, 0}));
}

TEST(PageModel, FactoriesFillTheirFields) {
  // The x values come in falling order and are sorted into left 10 and right 100; the y values
  // already rise.
  auto line = MakeLineField(100, 50, 10, 80, 7, 5, kRed);
  EXPECT_EQ(line->Requested, (PageRect{10, 50, 100, 80}));
  EXPECT_EQ(line->Placed, (PageRect{10, 50, 100, 80}));
  EXPECT_EQ(line->PenStyle, 7);

  // The sign of the radius does not matter: 200 and 300 less and plus 50 give 150 to 250 and 250
  // to 350.
  auto negative = MakeCircleField(200, 300, -50, kRed);
  auto positive = MakeCircleField(200, 300, 50, kRed);
  EXPECT_EQ(negative->Requested, positive->Requested);
  EXPECT_EQ(negative->Requested, (PageRect{150, 250, 250, 350}));

  // A null text becomes an empty one, and the face name is cut to its first 31 characters, while
  // the negative height is kept as it is.
  auto text =
      MakeTextFieldPt(nullptr, {1, 2}, {3, 4}, kBlue,
                      "A face name that is much longer than thirty-one characters", -30, 400, 0, 1);
  EXPECT_EQ(text->Text, "");
  EXPECT_EQ(text->Format, 0u);
  EXPECT_EQ(text->Requested, (PageRect{1, 2, 3, 4}));
  EXPECT_EQ(std::string(text->Font.faceName), "A face name that is much longer");
  EXPECT_EQ(text->Font.height, -30);
  EXPECT_EQ(text->Font.underline, 1);
  EXPECT_EQ(text->Font.outPrecision, 1);
  EXPECT_EQ(text->Font.clipPrecision, 2);
  EXPECT_EQ(text->Font.quality, 1);
  EXPECT_EQ(text->Font.pitchAndFamily, 0x16);

  CPageFieldRect direct;
  EXPECT_EQ(direct.Requested, (PageRect{0, 0, 1, 1}));
  EXPECT_EQ(direct.Color, Rgb(0, 0, 0));
  EXPECT_EQ(direct.KeepOrder, 0);
}

TEST(PageModel, TextsDrawWithoutAmpersandPrefixesAndEmptyOnesNotAtAll) {
  CPageGroup group;
  auto text = MakeTextField("AT&T", 0, 0, 500, 40, kBlue, kDefaultFace, 40, 400, 0, 0);
  // Adding kTextMeasure leaves the drawn format at 0x8824, the value the record tests get for
  // kRecordTextFormat alone, so a field set to measure still draws.
  text->SetFormat(kRecordTextFormat | kTextMeasure);
  group.AddField(std::move(text));
  group.AddField(MakeTextField("", 0, 0, 500, 40, kBlue, kDefaultFace, 40, 400, 0, 0));
  EXPECT_EQ(Drawn(group), std::vector<std::string>{"text 0,0,500,40 0x8824 \"Times New Roman\" 40 "
                                                   "400 rgb(0,0,255) \"AT&T\""});
}

TEST(PageModel, TextBoundsFollowTheMeasureAndTheAlignment) {
  // The recording canvas measures a character as half the height and the y axis upward.
  struct Case {
    const char* text;
    unsigned format;
    // With 20 units a character, "abcd" is 80 wide in a box from 100 to 500: right alignment
    // starts at 500 - 80 = 420, centring at 300 - 40 = 260. Wrapped text takes its 9 x 20 = 180,
    // or the full 400 when it is longer. An empty text gets a unit rectangle at the origin, not at
    // its requested place.
    PageRect placed;
  } cases[] = {
      {"", 0, {0, 0, 1, 1}},
      {"abcd", 0, {100, 200, 180, 300}},  // 4 x 20 wide; bottom from the requested height
      {"abcd", kTextRight, {420, 200, 500, 300}},
      {"abcd", kTextCenter, {260, 200, 340, 300}},
      {"abcd", kTextBottom, {100, 200, 180, 300}},
      {"abcd", kTextVerticalCenter, {100, 200, 180, 300}},
      {"abcd efgh", kTextWordBreak, {100, 200, 280, 300}},
      {"one two three four five six seven eight nine ten eleven twelve thirteen fourteen",
       kTextWordBreak,
       {100, 200, 500, 300}},
  };
  RecordingCanvas canvas;
  for (const Case& c : cases) {
    auto field = MakeTextField(c.text, 100, 200, 500, 300, 0, kDefaultFace, 40, 400, 0, 0);
    field->SetFormat(c.format);
    field->CalcBounds(canvas);
    EXPECT_EQ(field->Placed, c.placed) << c.text << " " << c.format;
    EXPECT_EQ(field->Requested, (PageRect{100, 200, 500, 300}));
  }
  // The longer line has 4 x 20 = 80 units, and two lines of 40 run from 100 up to 20; the negative
  // font height counts by its size.
  PageRect measured =
      canvas.MeasureText("ab\ncdef", {0, 100, 10, 100}, 0, MakePageFont("", -40, 0, 0, 0));
  EXPECT_EQ(measured, (PageRect{0, 100, 80, 20})) << "two lines, y upward";
}

TEST(PageModel, GroupBoundsAreTheUnionOfItsFields) {
  RecordingCanvas canvas;
  CPageGroup empty;
  empty.CalcBounds(canvas);
  EXPECT_EQ(empty.Bounds, (PageRect{0, 0, 0, 0}));
  CPageGroup group;
  group.AddField(MakeLineField(100, 50, 10, 80, 0, 1, 0));
  group.AddField(MakeRectField(300, 0, 400, 20, 0, 0, 0));  // a new field's placed rectangle
  group.AddField(MakeTextField("xy", 0, 100, 500, 140, 0, kDefaultFace, 40, 400, 0, 0));
  group.CalcBounds(canvas);
  // The text adds just its measured 40 units of width; with its requested rectangle the right edge
  // would be 500 instead of 400.
  EXPECT_EQ(group.Bounds, (PageRect{0, 0, 400, 140}));
}

TEST(PageModel, ScreenPagesHaveAWhiteBackgroundAndAnOutlinePrintedOnesNeither) {
  CPage page;
  page.AddGroup(nullptr);
  auto group = std::make_unique<CPageGroup>();
  group->AddField(MakeRectField(10, 10, 20, 20, kRed, 0, 0));
  page.AddGroup(std::move(group));
  ASSERT_EQ(page.Groups.size(), 1u);

  // The outline goes along the top first and then clockwise, unlike AddFrame, which starts down
  // the left edge.
  RecordingCanvas screen;
  page.Draw(screen, 0, 0, 2100, 2970);
  std::vector<std::string> expected = {
      "fill 0,0,2100,2970 rgb(255,255,255)",      "line 0,0-2100,0 width 1 rgb(0,0,0)",
      "line 2100,0-2100,2970 width 1 rgb(0,0,0)", "line 2100,2970-0,2970 width 1 rgb(0,0,0)",
      "line 0,2970-0,0 width 1 rgb(0,0,0)",       "fill 10,10,20,20 rgb(255,0,0)",
  };
  EXPECT_EQ(screen.Lines(), expected);

  RecordingCanvas printer(true);
  page.Draw(printer, 0, 0, 2100, 2970);
  EXPECT_EQ(printer.Lines(), std::vector<std::string>{"fill 10,10,20,20 rgb(255,0,0)"});

  page.RemoveAllGroups();
  EXPECT_TRUE(page.Groups.empty());
  // Removing from a page that is already empty has to work too.
  page.RemoveAllGroups();
}

TEST(PageModel, DrawingListsQuoteTheirTexts) {
  EXPECT_EQ(QuoteDrawingText("a\"b\\c\nd\te\x01"), "\"a\\\"b\\\\c\\nd\\te\\x01\"");
}

}  // namespace
