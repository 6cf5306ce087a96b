/*
 * Checks the anniversary store against a test database: entries go in through InsertAnniversary,
 * leave through UpdateAnniversary called with just the record, and come back as month lists, day
 * lists, year marks, report rows and raw records. Add and Import put entries in, and Texts reduces
 * a month's list to its bare texts so that order and content compare in one step. A record names
 * its own place in the file, so some tests read it back from there. Collected report lines outlive
 * a test and are emptied after it.
 */
#include "store/sections/anniversary_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/fault_injection.h"
#include "store/engine/fixed_text.h"
#include "store/engine/heap_free_map.h"
#include "store/engine/item_access.h"
#include "store/engine/report_line_callback.h"
#include "store/sections/import_texts.h"
#include "store/sections/tests/collected_lines.h"
#include "store/sections/tests/database_fixture.h"
#include "store/sections/tests/import_line.h"
#include "store/sections/tests/regional_test_texts.h"

namespace {

class AnniversaryTest : public DatabaseTest {
 protected:
  AnniversaryTest() : DatabaseTest("anniversaries") {}
  void TearDown() override {
    g_lines.clear();
    DatabaseTest::TearDown();
  }
  // The length handed over counts the closing NUL. The insert fills in the position, so the copy
  // returned can be used to read or remove the entry.
  AnniversaryRecord Add(int day, int month, const char* text, int icon = 1001) {
    AnniversaryRecord record{0, month, day, icon};
    EXPECT_EQ(InsertAnniversary(&record, text, static_cast<std::int32_t>(std::strlen(text)) + 1),
              1);
    return record;
  }
  // The texts of a month's entries, after the "...weekday " part.
  std::vector<std::string> Texts(int month) {
    std::vector<std::string> texts;
    // The search for the space starts at the dots, as the first space after them ends the weekday.
    // For 29 February 2003 the weekday is blank and the space follows the dots at once, so the
    // same cut still works.
    for (const std::string& entry : AnniversaryMonthEntries(month, 2003))
      texts.push_back(entry.substr(entry.find(' ', entry.find("...")) + 1));
    return texts;
  }
  // Each pair is a column number and its text; in these tests 1 is the date, 2 the icon and 3 the
  // text. Dates are read day first, so 12/6/1970 means 12 June.
  int Import(const std::vector<std::pair<int, std::string>>& fields) {
    TestImportLine line(fields);
    return ImportAnniversaryRecord(line.record, line.text.c_str(), line.length(),
                                   kDateOrderDayFirst);
  }
};

TEST_F(AnniversaryTest, ListEntriesParseBack) {
  AnniversaryRecord record{123456, 3, 5, 1003};
  std::string entry = MakeAnniversaryListText(record, "Anna's birthday", 2003);
  EXPECT_EQ(entry, "05-123456-1003-3-05...Wednesday Anna's birthday");
  AnniversaryRecord back{};
  const char* rest = ParseAnniversaryListText(entry.c_str(), &back);
  ASSERT_NE(rest, nullptr);
  EXPECT_EQ(back.day * 1000000 + back.month, 5000003);
  EXPECT_EQ(+back.position, 123456);
  EXPECT_EQ(+back.icon, 1003);
  // Parsing stops after the month, so the rest begins with the second day number.
  EXPECT_STREQ(rest, "05...Wednesday Anna's birthday");
  EXPECT_EQ(ParseAnniversaryListText("", &back), nullptr);
  EXPECT_EQ(ParseAnniversaryListText("1-2-3", &back), nullptr);
  // 2003 has no 29 February, so no weekday is printed, but its space stays.
  EXPECT_EQ(MakeAnniversaryListText({7, 2, 29, 1001}, "Leap", 2003), "29-7-1001-2-29... Leap");
}

TEST_F(AnniversaryTest, ThePositionRecordedIsWhereTheRecordLies) {
  AnniversaryRecord first = Add(10, 4, "Tenth");
  AnniversaryRecord removed = Add(12, 4, "A longer text that leaves a hole");
  ASSERT_EQ(UpdateAnniversary(removed), 1);
  // Ask for the place before the insert takes it; 6 is "Short" with its NUL.
  std::int32_t expected = GetNextEmptyPos(24 + 6);
  AnniversaryRecord second = Add(2, 4, "Short");
  EXPECT_EQ(+second.position, expected);
  for (const AnniversaryRecord& r : {first, second}) {
    AnniversaryRecord stored;
    ASSERT_EQ(ReadItemRecord(&stored, r.position, sizeof stored), 16);
    EXPECT_EQ(+stored.position, +r.position);
  }
}

// An insert that fails at any file operation leaves the month as it was; one that answers 1 has
// the record in its month, naming the place it lies at.
TEST_F(AnniversaryTest, AFailedInsertLeavesTheMonthAsItWas) {
  Add(10, 4, "Tenth");
  AnniversaryRecord removed = Add(12, 4, "A longer text that leaves a hole");
  ASSERT_EQ(UpdateAnniversary(removed), 1);
  bool sawFailure = false, sawSuccess = false, fired = true;
  // Each round moves the fault one file operation further, and the loop ends once an insert
  // finishes without reaching it. The result, not the fired flag, decides which checks apply.
  for (int nth = 1; nth < 80 && fired; ++nth) {
    const std::vector<std::string> before = Texts(4);
    AnniversaryRecord record{0, 4, 2, 1001};
    ArmFileFault(nth, FaultMode::FailOperation);
    const int result = InsertAnniversary(&record, "Second", 7);
    fired = FileFaultFired();
    // Disarm before the checks below, which use the file themselves.
    DisarmFileFault();
    if (result != 1) {
      sawFailure = true;
      EXPECT_EQ(Texts(4), before) << "fault " << nth;
      continue;
    }
    sawSuccess = true;
    EXPECT_EQ(Texts(4), (std::vector<std::string>{"Second", "Tenth"}));
    AnniversaryRecord stored;
    ASSERT_EQ(ReadItemRecord(&stored, record.position, sizeof stored), 16);
    EXPECT_EQ(+stored.position, +record.position);
    ASSERT_EQ(UpdateAnniversary(record), 1);  // the month as it was, for the next fault
  }
  EXPECT_TRUE(sawFailure && sawSuccess);
}

TEST_F(AnniversaryTest, MonthsListByDayThenByAdding) {
  Add(10, 4, "Tenth");
  Add(2, 4, "Second-a");
  Add(2, 4, "Second-b");
  Add(29, 2, "Leap day");
  EXPECT_EQ(Texts(4), (std::vector<std::string>{"Second-a", "Second-b", "Tenth"}));
  EXPECT_EQ(Texts(2), (std::vector<std::string>{"Leap day"}));
  AnniversaryOfDay entries[4];
  EXPECT_EQ(ListAnniversariesOfDay(2, 4, entries, 4), 2);
  EXPECT_STREQ(entries[1].text, "Second-b");
  EXPECT_EQ(ListAnniversariesOfDay(2, 5, entries, 4), -1);

  PlannerDayMark marks[kPlannerYearRows] = {};
  // The answer counts days, not entries: the two on 2 April share one day, and 10 April is the
  // other.
  EXPECT_EQ(MarkAnniversaryDays(2003, marks), 2) << "no 29 February in 2003";
  EXPECT_EQ(marks[59].anniversaries, 0);
  PlannerDayMark leap[kPlannerYearRows] = {};
  EXPECT_EQ(MarkAnniversaryDays(2004, leap), 3);
  // Marks count from 0 for 1 January, so 31 + 28 = 59 is 29 February in a leap year and 1 March
  // otherwise.
  EXPECT_EQ(leap[59].anniversaries, 1);
  Add(31, 12, "New Year's Eve");
  PlannerDayMark end[kPlannerYearRows] = {};
  MarkAnniversaryDays(2004, end);
  EXPECT_EQ(end[365].anniversaries, 1) << "31 December of a leap year";
}

TEST_F(AnniversaryTest, ReportAndHitLines) {
  AnniversaryRecord anna = Add(5, 3, "Anna's birthday");
  Add(9, 3, "Wedding anniversary");
  ReportHeader header{};
  header.fromMonth = 3, header.toMonth = 3;
  // The search ignores case: BIRTH finds "birthday" and leaves out the wedding.
  std::snprintf(header.findText, sizeof header.findText, "BIRTH");
  std::string path = folder_.File("anniv.rpt");
  EXPECT_EQ(WriteAnniversaryReport(path.c_str(), &header, kTestTexts), 1);
  EXPECT_EQ(ReadWholeFile(path).substr(sizeof header), "05/03\tAnna's birthday\r\n");
  EXPECT_EQ(+header.kind, kReportAnniversaries);
  EXPECT_EQ(+header.rowCount, 1);
  EXPECT_EQ(+header.columnWidths[1], 18) << "text length with its NUL, + 2";
  ScopedHooks<ReportLineHooks> collect{ReportLineHooks{CollectLine}};
  EXPECT_EQ(WriteAnniversaryReport(nullptr, &header, kTestTexts), 1);
  ASSERT_EQ(g_lines.size(), 1u);
  // A hit line starts with the record's position, which the row in the file does not carry.
  EXPECT_EQ(g_lines[0], std::to_string(anna.position) + " 05/03 Anna's birthday");
}

TEST_F(AnniversaryTest, ImportNeedsADateAndMendsTheIcon) {
  EXPECT_EQ(Import({{1, "12/6/1970"}, {2, "9"}, {3, "Tom"}}), 1);
  EXPECT_EQ(Import({{1, "12/6/1970"}, {2, "9"}, {3, "Tom"}}), 0) << "a duplicate";
  EXPECT_EQ(Import({{1, "not a date"}, {3, "x"}}), 0);
  EXPECT_EQ(Import({{3, "no date column"}}), 0);
  std::vector<std::string> entries = AnniversaryMonthEntries(6, 2003);
  ASSERT_EQ(entries.size(), 1u);
  AnniversaryRecord record{};
  ParseAnniversaryListText(entries[0].c_str(), &record);
  // The 9 is not kept as an icon: the import stores 1001 in its place.
  EXPECT_EQ(+record.icon, 1001);
  EXPECT_EQ(+record.day, 12);
}

}  // namespace
