/*
 * Checks the hit line rules without opening a dialog: keys and shown text by section, refused
 * lines, the length limit and the call prefix. Most lines are written by hand in the form their
 * section uses, while PositionLine pads those that carry their key at a fixed column. The calendar
 * test also changes the regional setting through a WIN.INI in a test folder, and puts the old
 * value back at its end.
 */
#include "app/search/search_hits.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/profile.h"
#include "shell/common/regional_format.h"
#include "store/engine/section_codes.h"
#include "testsupport/test_folder.h"

namespace {

// A line whose record position stands from character 85, as the notes and expenses write it.
std::string PositionLine(const std::string& shown, long position) {
  std::string line = shown;
  // resize pads with blanks up to index 85, and would cut a longer text there, so the number
  // always starts at that column.
  line.resize(kSearchHitPositionColumn, ' ');
  return line + std::to_string(position);
}

TEST(SearchHitsTest, KeysAndShownTextBySection) {
  const std::string note = PositionLine("Private / Shopping list", 4180);
  const std::string expense = PositionLine("12/03/2004 Hotel 120.00", 96321);
  // Notes and expenses expect the whole line back, position included; the planner row loses two
  // fields, so "350 2004 Garden project" shows from "Garden".
  struct Case {
    int section;
    std::string line;
    long number;
    std::string shown;
  } cases[] = {
      {kSectionNotes, note, 4180, note},
      {kSectionExpenses, expense, 96321, expense},
      {kSectionTodo, "77 05/03/2004 Call the bank", 77, "05/03/2004 Call the bank"},
      {kSectionAnniversary, "1616 Anna's birthday", 1616, "Anna's birthday"},
      {kSectionPlanner, "350 2004 Garden project", 350, "Garden project"},
  };
  for (const Case& c : cases) {
    SearchHitKey key;
    ASSERT_TRUE(ParseSearchHit(c.section, c.line.c_str(), kDayFirst, &key)) << c.line;
    EXPECT_EQ(key.number, c.number) << c.line;
    EXPECT_EQ(SearchHitShownText(c.section, c.line.c_str()), c.shown);
  }
}

TEST(SearchHitsTest, LinesWithoutTheirKeyAreRefused) {
  SearchHitKey key;
  EXPECT_FALSE(ParseSearchHit(kSectionNotes, "short line", kDayFirst, &key));
  EXPECT_FALSE(ParseSearchHit(kSectionTodo, "abc text", kDayFirst, &key));
  // The id 12 reads well, but "5-3-2004" has no '/' to end its first part, so the whole field
  // fails as a number.
  EXPECT_FALSE(ParseSearchHit(kSectionCalendar, "12 5-3-2004 text", kDayFirst, &key));
  EXPECT_FALSE(ParseSearchHit(kSectionAddressBook, "12 text", kDayFirst, &key));
}

// The calendar's date follows WIN.INI [intl] as the report writer wrote it.
TEST(SearchHitsTest, CalendarDateInTheRegionalOrder) {
  TestFolder folder("search-hits");
  // The path is set before the old value is read, so reads and writes both go to the test folder's
  // file.
  SetSystemIniPath(folder.File("win.ini"));
  std::string old = ReadSystemIniString("intl", "sShortDate", "");
  const char* line = "3141 05/03/2004  09:05  Dentist";
  struct Case {
    const char* shortDate;
    int day, month;
  } cases[] = {{"M/d/yyyy", 3, 5}, {"dd.MM.yyyy", 5, 3}};
  for (const Case& c : cases) {
    WriteSystemIniString("intl", "sShortDate", c.shortDate);
    // The format is read again after each write and before GetDateOrder, so that the order follows
    // the new pattern.
    ReadRegionalFormat();
    SearchHitKey key;
    ASSERT_TRUE(ParseSearchHit(kSectionCalendar, line, GetDateOrder(), &key));
    EXPECT_EQ(key.number, 3141);
    EXPECT_EQ(key.day, c.day) << c.shortDate;
    EXPECT_EQ(key.month, c.month) << c.shortDate;
    EXPECT_EQ(key.year, 2004);
  }
  // Only the id and one blank go; the double blanks further on stay as they were.
  EXPECT_STREQ(SearchHitShownText(kSectionCalendar, line), "05/03/2004  09:05  Dentist");
  WriteSystemIniString("intl", "sShortDate", old);
  ReadRegionalFormat();
}

TEST(SearchHitsTest, LongLinesAreDropped) {
  EXPECT_TRUE(AcceptHitLine(std::string(200, 'x').c_str()));
  // The limit itself, 200, is still taken; 201 is the first length dropped.
  EXPECT_FALSE(AcceptHitLine(std::string(201, 'x').c_str()));
  EXPECT_FALSE(AcceptHitLine(nullptr));
}

TEST(SearchHitsTest, CallPrefixRemovedExactlyOnce) {
  EXPECT_TRUE(StartsWithCallPrefix("[ Call ] - Anna"));
  // The blank before the dash is missing, so a near match doesn't count.
  EXPECT_FALSE(StartsWithCallPrefix("[ Call ]- Anna"));
  EXPECT_EQ(WithoutCallPrefix("[ Call ] - [ Call ] - Anna"), "[ Call ] - Anna");
  EXPECT_EQ(WithoutCallPrefix("Anna"), "Anna");
}

}  // namespace
