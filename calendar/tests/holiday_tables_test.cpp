/*
 * Runs the holiday files through a real program folder and database. The fixture builds
 * "holidays.dat" from a small table and opens the database, whose own file holds the user's
 * country marks. Tests then mark countries, apply the holidays to the calendar and look days up,
 * or replace the program's file and check what is read or rebuilt. The folders have to be set and
 * the program's file written before the data is opened.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/database/database.h"
#include "calendar/holiday_rules.h"
#include "calendar/holiday_tables.h"
#include "platform/fatal.h"
#include "platform/file_io.h"
#include "shell/common/result_tables.h"
#include "store/engine/database_paths.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/holiday_appointments.h"
#include "testsupport/test_folder.h"

namespace {

// Choose() relies on Norway being first and Canada second. "onbefore" takes the day itself when
// the weekday fits: 24 May 2004 was a Monday and counts, while in 2003 it was a Saturday, which
// gives the 19th.
constexpr char kTable[] =
    "country 2 | Norway\n"
    "easter 1 | Easter Monday\n"
    "date 05-17 | Constitution Day\n"
    "country 3 | Canada\n"
    "onbefore Mon 05-24 | Victoria Day\n";

// A program folder with "holidays.dat" built from a small table, and a database open on it.
class HolidayTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteProgramFile(kTable, 2003, 2004);
    SetProgramFolder(program_.path());
    SetDatabaseFolder(database_.path());
    AllocResultLists();
    ASSERT_EQ(OpenAllData(), 1);
  }
  void TearDown() override {
    // The data is closed while the folder settings still point to this test's folders.
    CloseAllData();
    FreeResultLists();
    SetDatabaseFolder("");
    SetProgramFolder("");
  }
  // "holidays.dat" of the program folder, built from the table for those years.
  void WriteProgramFile(const char* text, int firstYear, int lastYear) {
    HolidayTable table;
    std::string error;
    ASSERT_TRUE(ParseHolidayTable(text, &table, &error)) << error;
    std::vector<char> bytes = BuildHolidayFile(table, firstYear, lastYear);
    // A test may call this again after SetUp, so the earlier file is removed before a new one is
    // created.
    DeleteFileByName(program_.File("holidays.dat"));
    FileHandle file = CreateNewFile(program_.File("holidays.dat"));
    ASSERT_NE(file, kNoFile);
    ASSERT_EQ(WriteFileBytes(file, bytes.data(), static_cast<std::int32_t>(bytes.size())),
              static_cast<std::int32_t>(bytes.size()));
    CloseFile(file);
  }
  // Marks the countries in the database's file and applies the holidays, as the dialog does.
  void Choose(bool norway, bool canada) {
    std::vector<HolidayCountry> countries = ReadCountryTable(HolidayFile::kDatabase);
    ASSERT_EQ(countries.size(), 2u);
    countries[0].marked = norway;
    countries[1].marked = canada;
    ASSERT_TRUE(WriteCountryTable(countries, HolidayFile::kDatabase));
    HolidayFileHeader header;
    ASSERT_EQ(ReadHolidayHeader(&header, HolidayFile::kDatabase), 1);
    std::vector<HolidayRecord> holidays = ReadHolidayTable();
    ASSERT_EQ(static_cast<std::int32_t>(holidays.size()), header.holidayCount);
    // The countries are read back after the write, so the holidays are applied with the marks as
    // stored, not with the copy edited above.
    countries = ReadCountryTable(HolidayFile::kDatabase);
    EXPECT_EQ(CountSelectedCountries(countries), norway + canada);
    ASSERT_EQ(
        CalendarStore::ApplyHolidays(CalendarRecordSet(), nullptr, header, countries, holidays), 1);
  }

  TestFolder program_{"program"};
  TestFolder database_{"database"};
  ScopedHooks<FatalExitHooks> fatal_{kFatalExitThrows};
};

TEST_F(HolidayTablesTest, TheDialogsDataAppliedToTheCalendar) {
  std::vector<HolidayCountry> program = ReadCountryTable(HolidayFile::kProgram);
  ASSERT_EQ(program.size(), 2u);
  EXPECT_STREQ(program[1].name, "Canada");
  EXPECT_EQ(CountSelectedCountries(ReadCountryTable(HolidayFile::kDatabase)), 0);

  Choose(true, true);
  // Easter Sunday 2004 was 11 April, and the rule's offset of 1 gives the 12th.
  EXPECT_EQ(CalendarStore::HasHoliday(GetDayIndex(2004, 4, 12), 2), 1);  // Easter Monday 2004
  EXPECT_EQ(CalendarStore::HasHoliday(GetDayIndex(2003, 5, 19), 3), 1);  // Victoria Day 2003
  EXPECT_EQ(CalendarStore::HasHoliday(GetDayIndex(2004, 5, 24), 3), 1);  // Victoria Day 2004
  Choose(true, false);
  EXPECT_EQ(CalendarStore::HasHoliday(GetDayIndex(2004, 5, 17), 2), 1);
  // Applying a new choice also takes out the holidays of a country that is no longer marked.
  EXPECT_EQ(CalendarStore::HasHoliday(GetDayIndex(2004, 5, 24), 3), 0);
  EXPECT_EQ(CountSelectedCountries(ReadCountryTable(HolidayFile::kProgram)), 0)
      << "the marks live in the database's file only";
}

TEST_F(HolidayTablesTest, ShortFilesGiveNoTables) {
  std::string path = program_.File("holidays.dat");
  FileHandle file = OpenExistingFile(path, kAccessReadWrite, kShareNone);
  ASSERT_NE(file, kNoFile);
  std::int32_t length = GetFileLength(file);
  std::vector<char> bytes(static_cast<std::size_t>(length));
  ReadFileBytes(file, bytes.data(), length);
  CloseFile(file);
  DeleteFileByName(path);
  file = CreateNewFile(path);
  // Two holidays for Norway and one for Canada over two years make 6 records, so the file has 16 +
  // 2 * 55 + 6 * 66 = 522 bytes and 521 are written. The header and the countries stay whole,
  // which is why the country table can still be read, while the holidays are given up altogether
  // instead of being returned in part.
  WriteFileBytes(file, bytes.data(), length - 1);  // the last holiday cut short
  CloseFile(file);
  EXPECT_TRUE(ReadHolidayTable().empty());
  EXPECT_EQ(ReadCountryTable(HolidayFile::kProgram).size(), 2u);
}

// A newer "holidays.dat" with another country and more years: the database's file is made
// again to match it, and the countries keep their marks by number, not by place.
TEST_F(HolidayTablesTest, AnOutdatedHeaderFileIsRebuiltWithItsMarks) {
  Choose(false, true);
  EXPECT_TRUE(RefreshHolidayHeaderFile()) << "an up-to-date file is left as it is";
  EXPECT_EQ(CountSelectedCountries(ReadCountryTable(HolidayFile::kDatabase)), 1);
  WriteProgramFile(
      "country 7 | Iceland\ndate 06-17 | National Day\n"
      "country 3 | Canada\ndate 07-01 | Canada Day\n"
      "country 2 | Norway\ndate 05-17 | Constitution Day\n",
      2003, 2005);
  ASSERT_TRUE(RefreshHolidayHeaderFile());
  HolidayFileHeader header{};
  ASSERT_EQ(ReadHolidayHeader(&header, HolidayFile::kDatabase), 1);
  EXPECT_EQ(header.countryCount, 3);
  EXPECT_EQ(header.lastYear, 2005);
  // One holiday for each of three countries over three years makes nine. The database's header has
  // to agree with the program's table, because Choose() passes the two on together.
  EXPECT_EQ(header.holidayCount, static_cast<std::int32_t>(ReadHolidayTable().size()));
  std::vector<HolidayCountry> countries = ReadCountryTable(HolidayFile::kDatabase);
  ASSERT_EQ(countries.size(), 3u);
  // Only Canada, number 3, was marked before the change. Iceland is new and starts unmarked.
  for (const HolidayCountry& country : countries)
    EXPECT_EQ(country.marked, country.country == 3 ? 1 : 0) << country.name;
}

}  // namespace
