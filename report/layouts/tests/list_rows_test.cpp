/*
 * Places records with FillListRows directly, without a report or frame around it, and checks which
 * of them fit, the dates reported for the page and the rows' coordinates. A call goes on with the
 * records not yet placed, so calling it again with a new page continues the list. The placed mark
 * and the last rectangle are kept in the records themselves, which is where the tests read them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "report/layouts/list_rows.h"
#include "report/shell/recording_canvas.h"

namespace {

CDateTime Day(int year, int month, int day) {
  CDateTime value;
  value.SetDate(year, month, day);
  value.SetTime(9, 0, 0);
  return value;
}

// n anniversaries on the days from 1 January 2003 on.
void AddAnniversaries(CDataFile& data, int n) {
  data.Name = "Anniversary";
  CDateTime day = Day(2003, 1, 1);
  for (int i = 0; i < n; ++i) {
    auto record = std::make_unique<CDataCalendarTpl>();
    record->SetKind(kKindAnniversary);
    record->Start = day;
    record->End = day;
    record->Text = "Record " + std::to_string(i + 1);
    data.Records.push_back(std::move(record));
    day.AddDays(1);
  }
}

// The list rectangle of the built-in A4 frame (2355 units high).
constexpr PageRect kRows{90, 460, 2010, 2815};

// The row height is the rectangle's 2355 divided by the page's rows and rounded down: 52 for 45,
// 47 for 50, 39 for 60. The rest, 15 units for 45 rows, is too small for one more row.
TEST(ListRows, FillsTheRectangleAndLeavesTheFirstRowThatDoesNotFit) {
  struct Case {
    const ListRowStyle* style;
    int records;
    int firstPage;
    int rowHeight;
  } cases[] = {
      {&kAnniversary5Rows, 46, 45, 52},
      {&kToDo7Rows, 51, 50, 47},
      {&kPlanner1Rows, 61, 60, 39},
  };
  for (const Case& c : cases) {
    // New records for each style, since those placed by an earlier pass would be passed over.
    CDataFile data;
    AddAnniversaries(data, c.records);
    CPage page;
    RowDates dates;
    int placed = FillListRows(*c.style, data, page, nullptr, kRows, dates);
    EXPECT_EQ(placed, c.firstPage);
    ASSERT_EQ(page.Groups.size(), static_cast<std::size_t>(c.firstPage));
    EXPECT_FALSE(data.Records.back()->IsPlaced()) << "the record that did not fit waits";
    // Index records - 2 is the last row of the full page: of 46 records, index 44 is record 45.
    EXPECT_TRUE(data.Records[c.records - 2]->IsPlaced());
    EXPECT_EQ(data.Records[0]->LastLayout.rect.bottom - data.Records[0]->LastLayout.rect.top,
              c.rowHeight);
    EXPECT_TRUE(dates.FirstRowDate.IsEqual(data.Records[0]->Start));
    EXPECT_TRUE(dates.LastRowDate.IsEqual(data.Records[c.records - 2]->Start));

    CPage next;
    // The same dates object goes in again, so the call has to replace the first row's date too;
    // with a single row, both dates are that row's.
    EXPECT_EQ(FillListRows(*c.style, data, next, nullptr, kRows, dates), 1);
    EXPECT_TRUE(dates.FirstRowDate.IsEqual(data.Records.back()->Start));
    EXPECT_TRUE(dates.LastRowDate.IsEqual(data.Records.back()->Start));
    EXPECT_EQ(next.Groups.size(), 1u);
  }
}

TEST(ListRows, RowsRunDownTheRectangleAtTheMembersExtent) {
  CDataFile data;
  AddAnniversaries(data, 2);
  CPage page;
  RowDates dates;
  FillListRows(kAnniversary1Rows, data, page, nullptr, PageRect{90, 515, 2009, 2439}, dates);
  RecordingCanvas canvas;
  // Draws the groups one by one, without the page around them, so the list holds just the rows in
  // the order placed. The second row starts at 573, where the first ends.
  for (auto& group : page.Groups) group->Draw(canvas);
  // 33 rows of 58 units from 0.13 to 0.96 of the width; the font 0.8 of the row height.
  std::vector<std::string> expected = {
      "text 339,515,1932,573 0x8824 \"Times New Roman\" 46 400 rgb(0,0,0) \"01-01-2003  Record 1\"",
      "text 339,573,1932,631 0x8824 \"Times New Roman\" 46 400 rgb(0,0,0) \"01-02-2003  Record 2\"",
  };
  EXPECT_EQ(canvas.Lines(), expected);
}

}  // namespace
