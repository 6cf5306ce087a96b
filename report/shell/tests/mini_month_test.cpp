// Mini months as drawing lists: where the days of a month fall, the band and column sizes
// their integer divisions give, the lines each grid style asks for, and rows and columns of
// months.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "report/shell/recording_canvas.h"
#include "report/shell/report_frame.h"

namespace {

CDateTime Date(const char* text) {
  CDateTime date;
  date.ParseDate(text);
  return date;
}

// The drawing lists of the page's groups, one list per group.
std::vector<std::vector<std::string>> Drawn(CPage& page) {
  std::vector<std::vector<std::string>> groups;
  for (auto& group : page.Groups) {
    RecordingCanvas canvas(true);
    group->Draw(canvas);
    groups.push_back(canvas.Lines());
  }
  return groups;
}

std::string Text(const char* box, int height, const char* text) {
  return std::string("text ") + box + " 0x0821 \"Times New Roman\" " + std::to_string(height) +
         " 400 rgb(0,0,0) \"" + text + "\"";
}

class MiniMonthTest : public ::testing::Test {
 protected:
  MiniMonthTest() { frame_.CurrentPage = &page_; }
  CPage page_;
  CReportFrame frame_;
};

TEST_F(MiniMonthTest, MonthStartingOnSaturdayFillsSixWeeks) {
  // 71 x 80: columns of 71 / 7 = 10, bands of 80 / 8 = 10; texts 8 high, the heading 9.
  frame_.DrawMiniMonth(0, 0, 71, 80, Date("3/17/2003"), kDefaultFace, 0, Rgb(0, 0, 0));
  auto groups = Drawn(page_);
  ASSERT_EQ(groups.size(), 1u);
  const std::vector<std::string>& lines = groups[0];
  // The heading, the weekday letters and 31 days; no line in style 0.
  ASSERT_EQ(lines.size(), 1u + 7u + 31u);
  EXPECT_EQ(lines[0], Text("0,0,71,10", 9, "Mar 2003"));
  EXPECT_EQ(lines[1], Text("0,10,10,20", 8, "S"));
  EXPECT_EQ(lines[2], Text("10,10,20,20", 8, "M"));
  EXPECT_EQ(lines[7], Text("60,10,70,20", 8, "S"));
  EXPECT_EQ(lines[8], Text("60,20,70,30", 8, "1")) << "1 March 2003 is a Saturday";
  EXPECT_EQ(lines[9], Text("0,30,10,40", 8, "2"));
  EXPECT_EQ(lines.back(), Text("10,70,20,80", 8, "31")) << "Monday of the sixth week";
}

TEST_F(MiniMonthTest, OffsetsCountFromTheMonthsFirstDay) {
  const struct {
    const char* date;
    int offset;
    const char* heading;
    int days;
    const char* last;  // the last day's cell
  } months[] = {
      {"1/31/2003", 1, "Feb 2003", 28, "50,60,60,70"},   // no 31 February: Friday, fifth week
      {"1/15/2003", -2, "Nov 2002", 30, "60,60,70,70"},  // Saturday of the fifth week
      {"12/31/2003", 2, "Feb 2004", 29, "0,60,10,70"},   // leap day on a Sunday
  };
  for (const auto& m : months) {
    page_.RemoveAllGroups();
    frame_.DrawMiniMonth(0, 0, 71, 80, Date(m.date), kDefaultFace, m.offset, Rgb(0, 0, 0));
    std::vector<std::string> lines = Drawn(page_)[0];
    ASSERT_EQ(lines.size(), 1u + 7u + static_cast<std::size_t>(m.days)) << m.heading;
    EXPECT_EQ(lines[0], Text("0,0,71,10", 9, m.heading));
    EXPECT_EQ(lines.back(), Text(m.last, 8, std::to_string(m.days).c_str())) << m.heading;
  }
}

TEST_F(MiniMonthTest, GridStyleChoosesTheLines) {
  auto lineCount = [this](int style) {
    page_.RemoveAllGroups();
    frame_.MonthGridStyle = style;
    frame_.DrawMiniMonth(0, 0, 71, 80, Date("3/1/2003"), kDefaultFace, 0, Rgb(0, 0, 255));
    std::vector<std::string> lines = Drawn(page_)[0];
    return std::vector<std::string>(
        lines.begin(), std::remove_if(lines.begin(), lines.end(),
                                      [](auto& l) { return l.rfind("line ", 0) != 0; }));
  };
  // The box runs down the left, along the bottom, up the right and back along the top.
  std::vector<std::string> box = lineCount(kGridOuterBox);
  EXPECT_EQ(box,
            (std::vector<std::string>{
                "line 0,0-0,80 width 1 rgb(0,0,255)", "line 0,80-71,80 width 1 rgb(0,0,255)",
                "line 71,80-71,0 width 1 rgb(0,0,255)", "line 71,0-0,0 width 1 rgb(0,0,255)"}));
  EXPECT_EQ(lineCount(kGridWeekdayLine),
            (std::vector<std::string>{"line 0,20-71,20 width 1 rgb(0,0,255)"}));
  // Every band's line (7) and the column lines, drawn again for each of the six weeks.
  std::vector<std::string> all = lineCount(kGridAllLines);
  ASSERT_EQ(all.size(), 7u + 6u * 7u);
  EXPECT_EQ(all[0], "line 0,10-71,10 width 1 rgb(0,0,255)");
  EXPECT_EQ(all[1], "line 0,20-71,20 width 1 rgb(0,0,255)");
  EXPECT_EQ(all[2], "line 0,0-0,80 width 1 rgb(0,0,255)");
  EXPECT_EQ(all[8], "line 60,0-60,80 width 1 rgb(0,0,255)");
  EXPECT_EQ(lineCount(kGridOuterBox | kGridAllLines | kGridWeekdayLine).size(),
            4u + 7u + 1u + 6u * 7u);
}

TEST_F(MiniMonthTest, RowsAndColumnsOfMonths) {
  frame_.MonthGridStyle = 0;
  frame_.DrawMiniMonthRow(Date("1/20/2003"), -1, 2, CMRect(0, 0, 300, 80), 0, kDefaultFace,
                          Rgb(0, 0, 0));
  EXPECT_EQ(frame_.MonthGridStyle, kGridWeekdayLine);
  auto row = Drawn(page_);
  ASSERT_EQ(row.size(), 3u);
  EXPECT_EQ(row[0][0], Text("0,0,100,10", 9, "Dec 2002"));
  EXPECT_EQ(row[0][1], "line 0,20-100,20 width 1 rgb(0,0,0)");
  EXPECT_EQ(row[1][0], Text("100,0,200,10", 9, "Jan 2003"));
  EXPECT_EQ(row[2][0], Text("200,0,300,10", 9, "Feb 2003"));

  page_.RemoveAllGroups();
  frame_.MonthGridStyle = 0;
  frame_.DrawMiniMonthColumn(Date("1/20/2003"), 0, 2, CMRect(0, 0, 70, 160), 0, kDefaultFace,
                             Rgb(0, 0, 0));
  auto column = Drawn(page_);
  ASSERT_EQ(column.size(), 2u);
  EXPECT_EQ(column[0][0], Text("0,0,70,10", 9, "Jan 2003"));
  EXPECT_EQ(column[1][0], Text("0,80,70,90", 9, "Feb 2003"));
  // No months when the last offset is not past the first.
  page_.RemoveAllGroups();
  frame_.DrawMiniMonthRow(Date("1/20/2003"), 2, 2, CMRect(0, 0, 300, 80), 0, kDefaultFace, 0);
  EXPECT_TRUE(page_.Groups.empty());
}

}  // namespace
