/*
 * Checks the path from holiday rule text to dated records and to the bytes of the holiday file.
 * Small texts written in the tests pin down single rules and refused lines, while the fixture
 * loads the shipped table and expands it over the indexed years. The known dates are then looked
 * up in that expansion. The file test starts again from the parsed table and reads the built bytes
 * at fixed offsets, so a change of record layout shows up here.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "calendar/holiday_rules.h"
#include "store/engine/dates.h"

namespace {

// Month and day are folded into one number, so 3 April becomes 403 and a single comparison covers
// both. The years reach from an early Easter, 23 March 2008, to 25 April 2038, the latest date the
// Gregorian calendar allows.
TEST(HolidayRulesTest, EasterSundayOfKnownYears) {
  struct Case {
    int year, month, day;
  } cases[] = {{1994, 4, 3},  {2000, 4, 23}, {2008, 3, 23}, {2011, 4, 24},
               {2019, 4, 21}, {2024, 3, 31}, {2035, 3, 25}, {2038, 4, 25}};
  for (const Case& c : cases) {
    int month = 0, day = 0;
    GetEasterSunday(c.year, &month, &day);
    EXPECT_EQ(month * 100 + day, c.month * 100 + c.day) << c.year;
  }
}

TEST(HolidayRulesTest, ShiftsOffSundaysAndYearLimits) {
  HolidayTable table;
  std::string error;
  // The country line yields no rule of its own, so rules[0] is the 04-30 line and rules[3] the
  // "once" line. Adding a line in between shifts the indexes used below.
  ASSERT_TRUE(
      ParseHolidayTable("country 2 | A\n"
                        "date 04-30 sun-1 | Back a day\n"
                        "date 12-31 sun+1 | Never next year\n"
                        "weekday 2 Mon 10 years 2000-2001 | Limited\n"
                        "once 2011-04-29 | Once\n",
                        &table, &error))
      << error;
  int month = 0, day = 0;
  ASSERT_TRUE(HolidayDateOf(table.rules[0], 2006, &month, &day));  // 30 April 2006: a Sunday
  EXPECT_EQ(month * 100 + day, 429);
  ASSERT_TRUE(HolidayDateOf(table.rules[0], 2007, &month, &day));
  EXPECT_EQ(month * 100 + day, 430);
  // One day on from this Sunday is 1 January 2007, outside the year asked for, so the rule gives
  // no date at all.
  EXPECT_FALSE(HolidayDateOf(table.rules[1], 2006, &month, &day)) << "31 December 2006: a Sunday";
  // 1 October 2001 was a Monday, so the second Monday counted from 10-01 is the 8th.
  EXPECT_TRUE(HolidayDateOf(table.rules[2], 2001, &month, &day));
  EXPECT_EQ(month * 100 + day, 1008);
  EXPECT_FALSE(HolidayDateOf(table.rules[2], 2002, &month, &day));
  EXPECT_FALSE(HolidayDateOf(table.rules[3], 2012, &month, &day));
  EXPECT_TRUE(HolidayDateOf(table.rules[3], 2011, &month, &day));
}

// The shipped table, expanded as the generator does.
class ShippedHolidaysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ifstream in(ORVANE_HOLIDAY_TABLE, std::ios::binary);
    ASSERT_TRUE(in) << ORVANE_HOLIDAY_TABLE;
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    ASSERT_TRUE(ParseHolidayTable(text.str(), &table_, &error)) << error;
    holidays_ = ExpandHolidayTable(table_, kFirstIndexedYear, kLastIndexedYear);
  }
  bool Has(int country, int year, int month, int day, const char* name) const {
    for (const HolidayRecord& h : holidays_)
      if (h.country == country && h.year == year && h.month == month && h.day == day &&
          std::strcmp(h.name, name) == 0)
        return true;
    return false;
  }
  // Ignores month and day, so a count of 0 proves the name absent from the whole year, and 1 also
  // rules out duplicates.
  int CountOf(int country, int year, const char* name) const {
    int count = 0;
    for (const HolidayRecord& h : holidays_)
      count += h.country == country && h.year == year && std::strcmp(h.name, name) == 0;
    return count;
  }
  HolidayTable table_;
  std::vector<HolidayRecord> holidays_;
};

TEST_F(ShippedHolidaysTest, AtLeastTenCountriesWithTheirMovableFeasts) {
  EXPECT_GE(table_.countries.size(), 10u);
  struct Case {
    int country, year, month, day;
    const char* name;
  } cases[] = {
      {2, 2023, 11, 23, "Thanksgiving Day"},
      {2, 2024, 5, 27, "Memorial Day"},
      {3, 2024, 3, 29, "Good Friday"},
      {3, 2020, 5, 8, "Early May Bank Holiday (VE Day)"},
      {3, 2022, 6, 2, "Spring Bank Holiday"},
      {4, 2000, 6, 12, "Whit Monday"},
      {6, 2008, 3, 24, "Easter Monday"},
      {8, 2014, 4, 26, "King's Day"},   // 27 April 2014 was a Sunday
      {8, 2006, 4, 29, "Queen's Day"},  // 30 April 2006 was a Sunday
      {9, 2024, 6, 22, "Midsummer Day"},
      {9, 2024, 11, 2, "All Saints' Day"},
      {11, 2023, 5, 5, "General Prayer Day"},
      {12, 2024, 5, 20, "Victoria Day"},
      {13, 2035, 5, 24, "Corpus Christi"},
  };
  // Feasts tied to Easter follow from its date: in 2000 it fell on 23 April, and 50 days later is
  // Whit Monday, 12 June.
  for (const Case& c : cases)
    EXPECT_TRUE(Has(c.country, c.year, c.month, c.day, c.name))
        << c.name << " " << c.day << "." << c.month << "." << c.year;
  EXPECT_EQ(CountOf(3, 2020, "Early May Bank Holiday"), 0) << "moved to VE Day that year";
  EXPECT_EQ(CountOf(11, 2024, "General Prayer Day"), 0) << "abolished from 2024";
  EXPECT_EQ(CountOf(2, 2020, "Juneteenth"), 0);
  EXPECT_EQ(CountOf(2, 2035, "Juneteenth"), 1);
}

TEST_F(ShippedHolidaysTest, TheFileHoldsHeaderCountriesAndHolidaysByDate) {
  std::vector<char> bytes = BuildHolidayFile(table_, 1994, 2035);
  HolidayFileHeader header;
  std::memcpy(&header, bytes.data(), sizeof header);
  EXPECT_EQ(header.countryCount, static_cast<std::int32_t>(table_.countries.size()));
  EXPECT_EQ(header.firstYear, 1994);
  EXPECT_EQ(header.lastYear, 2035);
  // The layout is a 16-byte header, 55 bytes a country, then 66 bytes a holiday. The loops below
  // index by these sizes, so a wrong length has to stop the test here.
  ASSERT_EQ(bytes.size(), 16 + 55u * header.countryCount + 66u * header.holidayCount);
  int previous = -1;
  for (int i = 0; i < header.holidayCount; ++i) {
    HolidayRecord h;
    std::memcpy(&h, bytes.data() + 16 + 55 * header.countryCount + 66 * i, sizeof h);
    int index = GetDayIndex(h.year, h.month, h.day);
    // Equal indexes are allowed, since several countries can have a holiday on the same day.
    ASSERT_GE(index, previous) << h.name;
    previous = index;
  }
  for (int i = 0; i < header.countryCount; ++i) EXPECT_EQ(bytes[16 + 55 * i], 0) << "unmarked";
}

TEST(HolidayTableTest, RefusesLinesItCannotRead) {
  const char* bad[] = {
      "date 01-01 | Orphan",                               // before any country
      "country 1 | Too low",                               // codes start at 2
      "country 2 | A\ncountry 2 | B",                      // repeated
      "country 2 | A\ndate 02-30 | No such day",           //
      "country 2 | A\nweekday 6 Mon 01 | Sixth",           //
      "country 2 | A\nweekday 1 Xyz 01 | Bad weekday",     //
      "country 2 | A\neaster x | Bad offset",              //
      "country 2 | A\ndate 01-01 years 2030-2020 | Back",  //
      "country 2 | A\ndate 01-01",                         // no name
      "country 2 | A\nfloat 01-01 | Unknown rule",         //
      "country 2 | A\ndate 01-01 | 0123456789012345678901234567890123456789012345678901",
  };
  for (const char* text : bad) {
    // A fresh error string for each text keeps an earlier message from satisfying the check that
    // this refusal gave one.
    HolidayTable table;
    std::string error;
    EXPECT_FALSE(ParseHolidayTable(text, &table, &error)) << text;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
