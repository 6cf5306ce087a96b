/*
 * Renders lists of daily records, and one placeholder, through the built-in layouts and checks the
 * drawing lists: how many rows a page takes, which dates or year it shows, and where frames,
 * ornaments and small months lie. The data is built in memory and handed to Rendering with a mode,
 * which gives back one vector of lines per page. Rows are recognised by "Record n" or their left
 * edge, other parts by a prefix with their rectangle. Daily record n lies n - 1 days after the
 * first, so page breaks and date ranges can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/layouts/tests/layout_test_support.h"

namespace layout_test {
namespace {

// The file name and the kind have to agree: Rendering passes the file's name and the mode on to
// find the layout, while the kind goes into the records.
struct ListReport {
  // Only labels a failure; it has no part in choosing the layout.
  const char* name;
  const char* file;
  int kind;
  const char* mode;
  // The most rows one page takes. Changing it means a new row height too: a row area 2355 high
  // gives rows of 52 for 45 and of 47 for 50, rounded down.
  int rowsPerPage;
};

const ListReport kListReports[] = {
    {"Anniversary 5", "Anniversary", kKindAnniversary, "5", 45},
    {"Calendar 12", "Calendar", kKindCalendar, "12", 45},
    {"todo 7", "ToDo", kKindToDo, "7", 50},
    {"Anniversary 4", "Anniversary", kKindAnniversary, "4", 45},
    {"Planner 1", "Planner", kKindPlanner, "1", 60},
    {"todo 6", "ToDo", kKindToDo, "6", 60},
    {"Anniversary 1", "Anniversary", kKindAnniversary, "1", 33},
    {"todo 2", "ToDo", kKindToDo, "2", 33},
    {"todo 1", "ToDo", kKindToDo, "1", 50},
};

// The record texts drawn on a page ("Record n" ends each row).
std::vector<int> RowsOn(const std::vector<std::string>& page) {
  std::vector<int> rows;
  // TextOf relies on a quoted text at the end, so fills, frame lines and ellipses are left out
  // first.
  for (const std::string& line : Starting(page, "text ")) {
    std::string text = TextOf(line);
    std::size_t at = text.find("Record ");
    // Skips the seven characters of the marker; the digits of the date stand before it and do not
    // disturb, so "01-01-2003  Record 12" gives 12.
    if (at != std::string::npos) rows.push_back(std::stoi(text.substr(at + 7)));
  }
  return rows;
}

TEST(ListLayouts, APageHoldsItsRowsAndTheNextRecordOpensPageTwo) {
  for (const ListReport& report : kListReports) {
    SCOPED_TRACE(report.name);
    // One record too many: 46 for a page of 45, so page two must hold record 46 and nothing else.
    auto data = DailyRecords(report.file, report.kind, report.rowsPerPage + 1);
    auto pages = Rendering(*data, report.mode).Pages();
    ASSERT_EQ(pages.size(), 2u);
    std::vector<int> first = RowsOn(pages[0]);
    // Stops here on a wrong count, since front and back below need a row to exist.
    ASSERT_EQ(first.size(), static_cast<std::size_t>(report.rowsPerPage));
    EXPECT_EQ(first.front(), 1);
    EXPECT_EQ(first.back(), report.rowsPerPage);
    EXPECT_EQ(RowsOn(pages[1]), std::vector<int>{report.rowsPerPage + 1});
  }
}

// Counting the days gives the ranges: record 45 is day 31 + 14, 14 February, and record 90 is day
// 31 + 28 + 31, 31 March. The last page ends at its last record, not at a full page: record 100 is
// 10 April.
TEST(ListLayouts, TheRangeLineCoversTheRowsOfItsOwnPage) {
  struct Case {
    const char* mode;
    int kind;
    const char* file;
    int records;
    std::vector<std::string> ranges;
  } cases[] = {
      // Records 1 and 45, then 46 and 90 of a daily list from 1 January 2003.
      {"5",
       kKindAnniversary,
       "Anniversary",
       100,
       {"01.01.2003 to 02.14.2003", "02.15.2003 to 03.31.2003", "04.01.2003 to 04.10.2003"}},
      {"5", kKindAnniversary, "Anniversary", 1, {"01.01.2003 to 01.01.2003"}},
      {"7", kKindToDo, "ToDo", 51, {"01.01.2003 to 02.19.2003", "02.20.2003 to 02.20.2003"}},
  };
  for (const Case& c : cases) {
    auto data = DailyRecords(c.file, c.kind, c.records);
    auto pages = Rendering(*data, c.mode).Pages();
    std::vector<std::string> ranges;
    // Rectangle and flags together single out the range line; the title has flags 0x0824 and the
    // rows 0x8824. A page without a range line, or with two, makes the vectors differ.
    for (const auto& page : pages)
      for (const std::string& line : Starting(page, "text 90,322,2050,654 0x0820 "))
        ranges.push_back(TextOf(line));
    EXPECT_EQ(ranges, c.ranges) << c.records << " records in mode " << c.mode;
  }
}

// Compares the whole page, so an additional line or another order fails as well. Each record ends
// at 09:00 the next day, but the row prints only the start's date with both times. Rows are 52
// high from 460: 460 to 512, then 512 to 564.
TEST(ListLayouts, ThePlainListPageIsTitleRangeAndRows) {
  auto data = DailyRecords("Calendar", kKindCalendar, 2);
  // An all-day record shows "All day" in place of its two times.
  data->Records[1]->AllDay = 1;
  auto pages = Rendering(*data, "12").Pages();
  ASSERT_EQ(pages.size(), 1u);
  std::vector<std::string> expected = {
      "text 90,100,2050,377 0x0824 \"Times New Roman\" 166 1300 rgb(0,0,0) \"Appointments list\"",
      "text 90,322,2050,654 0x0820 \"Times New Roman\" 83 800 rgb(0,0,0) \"01.01.2003 to "
      "01.02.2003\"",
      "text 109,460,2010,512 0x8824 \"Times New Roman\" 46 400 rgb(0,0,0) \"01-01-2003 09:00 A - "
      "09:00 A  Record 1\"",
      "text 109,512,2010,564 0x8824 \"Times New Roman\" 46 400 rgb(0,0,0) \"01-02-2003 All day  "
      "Record 2\"",
  };
  EXPECT_EQ(pages[0], expected);
}

TEST(ListLayouts, EmptyTemplatesShowTheTitleAndTodayTwiceAndNoRow) {
  auto data = Placeholder("Anniversary", kKindAnniversary);
  auto pages = Rendering(*data, "5").Pages();
  ASSERT_EQ(pages.size(), 1u);
  // Read from the placeholder instead of the clock, so the expected text still agrees when
  // midnight passes during the test.
  std::string today = data->Records[0]->Start.FormatDate("MM.dd.yyyy");
  // Title and range are the only two lines, which proves that the placeholder drew no row; the
  // indexes below rely on it.
  ASSERT_EQ(pages[0].size(), 2u);
  EXPECT_EQ(TextOf(pages[0][0]), "Anniversary list");
  EXPECT_EQ(TextOf(pages[0][1]), today + " to " + today);
}

TEST(ListLayouts, TheSameListRenderedTwiceDrawsTheSame) {
  // Seventy records run past the first page in all four modes (at most 60 rows) and lie in another
  // year, so rows or dates carried over from this render would show up in the short list.
  auto longer = DailyRecords("ToDo", kKindToDo, 70, NineOClock(2001, 5, 5));
  auto shorter = DailyRecords("ToDo", kKindToDo, 3, NineOClock(2004, 2, 27));
  for (const char* mode : {"7", "6", "2", "1"}) {
    auto first = Rendering(*shorter, mode).Pages();
    Rendering(*longer, mode).Pages();
    // The same data file a second time: its records have already been through a layout, and a
    // render that took them as still placed would lose their rows.
    EXPECT_EQ(Rendering(*shorter, mode).Pages(), first) << "mode " << mode;
  }
}

// The order of the fills matters: the large circle, centre (1750, 400) and radius 300, reaches
// into the row area, whose corner (1581, 585) is about 250 from the centre. Drawn later, it would
// cover part of the rows' background. The row area lies 69 inside the panel on each side, and the
// heading fills the 69 above it.
TEST(YearListLayouts, PanelOrnamentAndRowAreaStandWhereTheFrameSays) {
  auto data = DailyRecords("Anniversary", kKindAnniversary, 1);
  auto pages = Rendering(*data, "4").Pages();
  ASSERT_EQ(pages.size(), 1u);
  std::vector<std::string> expected = {
      // Fills first: the ornament's circles, then the panel and its row area over them.
      "ellipse 1450,100,2050,700 rgb(197,169,178)",
      "ellipse 1735,1499,1765,1529 rgb(237,229,231)",
      "ellipse 1014,385,1044,415 rgb(237,229,231)",
      "fill 90,516,1650,2815 rgb(197,169,178)",
      "fill 159,585,1581,2746 rgb(252,247,238)",
      "line 90,516-90,2815 width 1 rgb(0,0,0)",
      "line 90,2815-1650,2815 width 1 rgb(0,0,0)",
      "line 1650,2815-1650,516 width 1 rgb(0,0,0)",
      "line 1650,516-90,516 width 1 rgb(0,0,0)",
      "line 1750,400-1750,1485 width 3 rgb(237,229,231)",
      "line 1750,400-1050,400 width 3 rgb(237,229,231)",
      "text 90,516,1650,585 0x0825 \"Times New Roman\" 57 400 rgb(255,255,255) \"ANNIVERSARY\"",
      "text 150,100,1950,2870 0x0800 \"Times New Roman\" 415 400 rgb(197,169,178) \"2003\"",
      "text 173,585,1581,633 0x8824 \"Times New Roman\" 43 400 rgb(0,0,0) \"01-01-2003  Record "
      "1\"",
  };
  EXPECT_EQ(pages[0], expected);
}

TEST(YearListLayouts, RowsAndYearFollowEachPagesFirstRow) {
  struct Case {
    const char* file;
    int kind;
    const char* mode;
    int rowHeight;
    // The planner row also prints the end, one day after the start as DailyRecords sets it, and a
    // percentage.
    const char* firstRow;
  } cases[] = {
      {"Planner", kKindPlanner, "1", 36, "12-20-2003   12-21-2003    0% Record 1"},
      {"ToDo", kKindToDo, "6", 36, "12-20-2003  Record 1"},
      {"Anniversary", kKindAnniversary, "4", 48, "12-20-2003  Record 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // From 20 December 2003: page 1 runs into January and shows 2003, page 2 starts in 2004.
    auto data = DailyRecords(c.file, c.kind, 61, NineOClock(2003, 12, 20));
    // Twelve records fall in December. With 60 rows page 1 ends on 17 February 2004, with 45 on 2
    // February; either way the year must come from the page's first row, not its last.
    auto pages = Rendering(*data, c.mode).Pages();
    ASSERT_EQ(pages.size(), 2u);
    std::vector<std::string> years;
    for (const auto& page : pages)
      for (const std::string& line : Starting(page, "text 150,100,1950,2870 "))
        years.push_back(TextOf(line));
    EXPECT_EQ(years, (std::vector<std::string>{"2003", "2004"}));
    std::vector<std::string> rows = Starting(pages[0], "text 173,");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(TextOf(rows[0]), c.firstRow);
    // The second row's top is one row height below 585. The row area is 2161 high, which gives 36
    // for 60 rows and 48 for 45.
    std::string second = "text 173," + std::to_string(585 + c.rowHeight) + ",";
    EXPECT_EQ(Starting(pages[0], second).size(), 1u);
  }
}

TEST(MiniMonthListLayouts, DesignAStandsInItsBodyWithSixMonthsBelow) {
  // The first row on 15 March: January to June below the body.
  auto data = DailyRecords("Anniversary", kKindAnniversary, 40, NineOClock(2004, 3, 15));
  auto pages = Rendering(*data, "1").Pages();
  ASSERT_EQ(pages.size(), 2u);
  const auto& page = pages[0];
  EXPECT_TRUE(Has(page, "line 90,515-90,2439 width 1 rgb(0,0,0)"));
  EXPECT_TRUE(Has(page, "line 2009,2439-2009,515 width 1 rgb(0,0,0)"));
  EXPECT_TRUE(Has(page, "fill 90,515,167,2439 rgb(205,185,191)"));
  EXPECT_TRUE(Has(page, "ellipse 1810,146,2050,386 rgb(217,206,135)"));
  std::vector<std::string> headings;
  // Month headings are the texts with flags 0x0821 that end in the year; the range line also ends
  // in 2004 but has other flags. Rectangle and text are kept, so position and month are checked
  // together.
  for (const std::string& line : page)
    if (line.find(" 0x0821 ") != std::string::npos && line.find(" 2004\"") != std::string::npos)
      headings.push_back(line.substr(0, line.find(" 0x0821")) + " " + TextOf(line));
  std::vector<std::string> expected = {
      "text 90,2522,333,2565 Jan 2004",    "text 423,2522,666,2565 Feb 2004",
      "text 756,2522,999,2565 Mar 2004",   "text 1089,2522,1332,2565 Apr 2004",
      "text 1422,2522,1665,2565 May 2004", "text 1755,2522,1998,2565 Jun 2004",
  };
  EXPECT_EQ(headings, expected);
  std::vector<std::string> range = Starting(page, "text 450,377,1950,2870 0x0820 ");
  ASSERT_EQ(range.size(), 1u);
  // Page 1 holds 33 of the 40 records: 17 days from 15 to 31 March and 16 in April, hence 16
  // April.
  EXPECT_EQ(TextOf(range[0]), "Monday 03.15.2004 - Friday 04.16.2004");
  std::vector<int> rows = RowsOn(page);
  EXPECT_EQ(rows.size(), 33u);
  EXPECT_EQ(Starting(page, "text 339,515,1932,573 0x8824 ").size(), 1u);

  // todo 2 draws the same geometry; its body frame is 6 wide.
  auto todo = DailyRecords("ToDo", kKindToDo, 1, NineOClock(2004, 3, 15));
  auto todoPages = Rendering(*todo, "2").Pages();
  ASSERT_EQ(todoPages.size(), 1u);
  EXPECT_TRUE(Has(todoPages[0], "line 90,515-90,2439 width 6 rgb(0,0,0)"));
}

// The three months are the one before the first row's month, that month and the one after. They
// stand 350 apart, each 250 wide.
TEST(MiniMonthListLayouts, DesignBListsBesideTheBandsWithThreeMonthsAbove) {
  auto data = DailyRecords("ToDo", kKindToDo, 51, NineOClock(2004, 3, 15));
  auto pages = Rendering(*data, "1").Pages();
  ASSERT_EQ(pages.size(), 2u);
  const auto& page = pages[0];
  EXPECT_TRUE(Has(page, "line 90,556-90,2841 width 1 rgb(0,0,0)"));
  EXPECT_TRUE(Has(page, "line 1332,2841-1332,556 width 1 rgb(0,0,0)"));
  EXPECT_TRUE(Has(page, "line 90,556-1332,556 width 3 rgb(222,201,208)"));
  std::vector<std::string> headings;
  for (const std::string& line : page)
    if (line.find(" 0x0821 ") != std::string::npos && line.find(" 2004\"") != std::string::npos)
      headings.push_back(line.substr(0, line.find(" 0x0821")) + " " + TextOf(line));
  std::vector<std::string> expected = {"text 1059,127,1309,154 Feb 2004",
                                       "text 1409,127,1659,154 Mar 2004",
                                       "text 1759,127,2009,154 Apr 2004"};
  EXPECT_EQ(headings, expected);
  // The body is 2285 high, so 50 rows get 45 each and the 51st record goes to page two.
  EXPECT_EQ(RowsOn(page).size(), 50u);
  // 0.16 to 0.94 of the list's width, rows of 45.
  EXPECT_EQ(Starting(page, "text 289,556,1257,601 0x8824 ").size(), 1u);
  std::vector<std::string> range = Starting(page, "text 276,432,1320,515 0x0824 ");
  ASSERT_EQ(range.size(), 1u);
  // Row 50 is 49 days after 15 March: 17 days in March, 30 in April and 3 in May.
  EXPECT_EQ(TextOf(range[0]), "Monday 03.15.2004 - Monday 05.03.2004");
}

}  // namespace
}  // namespace layout_test
