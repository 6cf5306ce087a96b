/*
 * Checks the planner options and the holiday country table against real files in two temporary
 * folders, one for the program and one for the database. The option tests write a header, then
 * look at when the copy in memory is read from it, changed or saved back. The holiday tests build
 * a program file byte by byte, call EnsureHolidayFiles and compare the file it makes for the
 * database.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/database/database.h"
#include "calendar/planner_options.h"
#include "calendar/suggestion_lists.h"
#include "platform/fatal.h"
#include "platform/file_io.h"
#include "store/engine/database_paths.h"
#include "store/engine/option_file.h"
#include "store/sections/holiday_files.h"
#include "testsupport/test_folder.h"

namespace {

// Colours keep red in the lowest byte, then green, then blue: 0xC04F3F is red 63, green 79, blue
// 192.
constexpr std::uint32_t kRed = 0x0000FF;

class CalendarFilesTest : public ::testing::Test {
 protected:
  // Both folders must be set before BuildDataFilePaths, which makes the file paths the tests use.
  void SetUp() override {
    SetProgramFolder(program_.path());
    SetDatabaseFolder(database_.path());
    BuildDataFilePaths();
  }
  void TearDown() override {
    SetDatabaseFolder("");
    SetProgramFolder("");
  }

  // A holiday file of the given countries (all marked) and one holiday.
  std::string HolidayFile(std::int32_t countries, std::int32_t claimedCountries,
                          std::int32_t firstYear = 2000, std::int32_t lastYear = 2010,
                          std::int32_t claimedHolidays = 1) {
    // The layout is a header of four 32-bit values (16 bytes), 55 bytes per country (mark 1,
    // number 4, name 50) and one holiday of 66. Two countries give 16 + 110 + 66 = 192 bytes. The
    // claimed counts go into the header unchecked, so a test can make them disagree with the data.
    std::string bytes;
    auto add = [&bytes](std::int32_t value) { bytes.append(reinterpret_cast<char*>(&value), 4); };
    add(claimedCountries), add(claimedHolidays), add(firstYear), add(lastYear);
    for (std::int32_t i = 0; i < countries; ++i) {
      bytes.push_back(1);
      add(i + 2);
      bytes.append(50, static_cast<char>('a' + i));
    }
    bytes.append(66, 'h');
    return bytes;
  }

  TestFolder program_{"program"};
  TestFolder database_{"database"};
  ScopedHooks<FatalExitHooks> fatal_{kFatalExitThrows};
};

TEST_F(CalendarFilesTest, DefaultPlannerHeaderHoldsTheKeysAndTheirColours) {
  PlannerOptions options = MakeDefaultPlannerOptions();
  EXPECT_EQ(options.defaultDuration, 5);
  EXPECT_EQ(options.showCompleteLines, 1);
  EXPECT_EQ(options.showCalendarMarks + options.showTodoMarks + options.showNotesMarks +
                options.showExpensesMarks + options.showAnniversaryMarks,
            0);
  EXPECT_EQ(options.showKey, 1);
  EXPECT_STREQ(options.keyNames[0], "Vacation");
  EXPECT_STREQ(options.keyNames[2], "Public Holiday");
  EXPECT_STREQ(options.keyNames[17], "Unused 9");
  EXPECT_EQ(options.keyColors[0], kRed);
  EXPECT_EQ(options.keyLineColors[0], 0x9595FFu);  // 255, 149, 149
  EXPECT_EQ(options.keyColors[9], 0xC04F3Fu);      // 63, 79, 192
  EXPECT_EQ(options.keyLineColors[17], 0xFFFFFFu);

  // Resetting key 17 (0-based) touches only "Unused 9".
  PlannerOptions changed = options;
  // With every colour at 1, a key the reset should leave alone can be told from one it has set.
  for (int k = 0; k < kPlannerKeyCount; ++k) changed.keyColors[k] = changed.keyLineColors[k] = 1;
  ResetPlannerKeyColors(&changed, 17);
  EXPECT_EQ(changed.keyColors[17], options.keyColors[17]);
  EXPECT_EQ(changed.keyLineColors[17], options.keyLineColors[17]);
  EXPECT_EQ(changed.keyColors[16], 1u);
  // Here -1 stands for all keys, so the struct must match the defaults again byte for byte.
  ResetPlannerKeyColors(&changed, -1);
  EXPECT_EQ(std::memcmp(&changed, &options, sizeof options), 0);
}

TEST_F(CalendarFilesTest, PlannerKeysAreAnsweredFromTheLoadedHeader) {
  PlannerOptions options = MakeDefaultPlannerOptions();
  options.keyColors[4] = 0x123456;
  // The 30 bytes are 29 characters and the ending null.
  std::memcpy(options.keyNames[17], "A name of twenty-nine letters", 30);
  {
    // The inner block ends this file object's life before LoadPlannerOptions reads the same path.
    OptionFile file;
    file.Open(GetDataFilePaths().plannerOptions, kPlannerOptionFile);
    ASSERT_EQ(file.WriteHeader(&options), 1);
  }
  ASSERT_EQ(LoadPlannerOptions(), 1);
  // Keys count from 1 here while the arrays count from 0, so key 5 is keyColors[4].
  EXPECT_EQ(GetPlannerKeyColor(5), 0x123456u);
  EXPECT_EQ(GetPlannerKeyLineColor(1), 0x9595FFu);
  // Valid keys run from 1 to 18, and anything else gets red. For the line colour this also shows
  // that key 1 is not used instead, as its line colour is 0x9595FF.
  for (int key : {0, 19, -1}) {
    EXPECT_EQ(GetPlannerKeyColor(key), kRed) << key;
    EXPECT_EQ(GetPlannerKeyLineColor(key), kRed) << key;
  }
  char name[kPlannerKeyNameSize];
  EXPECT_EQ(GetPlannerKeyName(18, name), 1);
  EXPECT_STREQ(name, "A name of twenty-nine letters");
  EXPECT_EQ(GetPlannerKeyName(19, name), 0);
  EXPECT_STREQ(name, "");
  PlannerOptions copy;
  GetPlannerOptions(&copy);
  EXPECT_EQ(std::memcmp(&copy, &options, sizeof options), 0);

  // A header that cannot be read whole leaves the copy as it was.
  ASSERT_TRUE(WriteWholeFile(GetDataFilePaths().plannerOptions, "short"));
  EXPECT_EQ(LoadPlannerOptions(), -1);
  EXPECT_EQ(GetPlannerKeyColor(5), 0x123456u);
}

// Put off by the open: the first use reads the header, and a copy replaced before any use
// stays as given.
TEST_F(CalendarFilesTest, PlannerOptionsPutOffAreReadByTheirFirstUse) {
  PlannerOptions options = MakeDefaultPlannerOptions();
  // Writes to the file behind the back of the copy in memory, so a getter can only know the new
  // colour by reading the header.
  auto write = [&](std::uint32_t colour) {
    options.keyColors[4] = colour;
    OptionFile file;
    file.Open(GetDataFilePaths().plannerOptions, kPlannerOptionFile);
    return file.WriteHeader(&options) == 1;
  };
  ASSERT_TRUE(write(0x123456));
  LoadPlannerOptionsWhenAsked();
  EXPECT_EQ(GetPlannerKeyColor(5), 0x123456u);

  ASSERT_TRUE(write(0x654321));
  LoadPlannerOptionsWhenAsked();
  ASSERT_EQ(SetPlannerCompleteLines(0, 0), 1);  // one field changed: the rest read first
  PlannerOptions read;
  GetPlannerOptions(&read);
  EXPECT_EQ(read.keyColors[4], 0x654321u);
  EXPECT_EQ(read.showCompleteLines, 0);

  LoadPlannerOptionsWhenAsked();
  // Replacing everything cancels the pending read. The file still holds 0x654321 for key 5, but
  // the getter must answer with the default.
  ASSERT_EQ(SetPlannerOptions(MakeDefaultPlannerOptions(), 0), 1);
  EXPECT_EQ(GetPlannerKeyColor(5), MakeDefaultPlannerOptions().keyColors[4]);

  // A read still put off when the database closes is not done after it.
  LoadPlannerOptionsWhenAsked();
  ForgetPutOffPlannerOptions();
  ASSERT_TRUE(DeleteFileByName(GetDataFilePaths().plannerOptions));
  // The answer must come from the copy in memory, and asking must not bring the deleted file back.
  EXPECT_EQ(GetPlannerKeyColor(5), MakeDefaultPlannerOptions().keyColors[4]);
  EXPECT_FALSE(NameExists(GetDataFilePaths().plannerOptions));
}

TEST_F(CalendarFilesTest, PlannerOptionsReachTheFileOnlyWhenSaved) {
  PlannerOptions options = MakeDefaultPlannerOptions();
  ASSERT_EQ(SetPlannerOptions(options, 1), 1);
  options.showKey = 0;
  // The last argument decides about saving: 0 changes the copy in memory only.
  ASSERT_EQ(SetPlannerOptions(options, 0), 1);
  EXPECT_EQ(IsPlannerKeyShown(), 0);
  // Saving one field writes the whole header, so the hidden key set above without saving reaches
  // the file too. The next call is not saved, and the reload drops its 1.
  ASSERT_EQ(SetPlannerCompleteLines(0, 1), 1);
  ASSERT_EQ(SetPlannerCompleteLines(1, 0), 1);
  // The file has what the saving calls wrote: the key hidden, no lines.
  ASSERT_EQ(LoadPlannerOptions(), 1);
  PlannerOptions read;
  GetPlannerOptions(&read);
  EXPECT_EQ(read.showKey, 0);
  EXPECT_EQ(read.showCompleteLines, 0);
}

TEST_F(CalendarFilesTest, SuggestionsAreTheFortyEightTexts) {
  EXPECT_STREQ(kDefaultSuggestions[0], "[ Call ] - Cold ");
  EXPECT_STREQ(kDefaultSuggestions[26], "Vacation");
  EXPECT_STREQ(kDefaultSuggestions[47], "Sales completed");
  for (const char* text : kDefaultSuggestions) EXPECT_LE(std::strlen(text), kSuggestionLength);
}

TEST_F(CalendarFilesTest, DatabaseGetsTheCountryTableWithEveryMarkCleared) {
  ASSERT_TRUE(WriteWholeFile(program_.File("holidays.dat"), HolidayFile(2, 2)));
  EnsureHolidayFiles();
  std::string header = ReadWholeFile(database_.File("holidays_header.dat"));
  // The database's file is the header and country table alone, 16 + 110 = 126 bytes, without the
  // holidays. The marks lie at offsets 16 and 71 and must be cleared.
  std::string expected = HolidayFile(2, 2).substr(0, 16 + 2 * 55);
  expected[16] = expected[16 + 55] = 0;
  EXPECT_EQ(header, expected);

  // Once made, the database's file keeps its marks.
  header[16] = 1;
  ASSERT_TRUE(WriteWholeFile(database_.File("holidays_header.dat"), header));
  EnsureHolidayFiles();
  EXPECT_EQ(ReadWholeFile(database_.File("holidays_header.dat")), header);
  // Before a double colon, name lookup passes over functions, so this HolidayFile is not the
  // fixture's method of that name.
  FileHandle file = OpenHolidayFile(HolidayFile::kDatabase);
  ASSERT_NE(file, kNoFile);
  HolidayFileHeader read{};
  EXPECT_EQ(ReadFileBytes(file, &read, sizeof read), 16);
  EXPECT_EQ(read.countryCount, 2);
  EXPECT_EQ(read.lastYear, 2010);
  CloseFile(file);
}

TEST_F(CalendarFilesTest, TheDatabaseFileKeepsItsYearsWithinTheCalendar) {
  struct Case {
    std::int32_t first, last, expectedFirst, expectedLast;
  };
  // Each year is held within 1994 to 2035 by itself, so 2040 to 2050 becomes 2035 to 2035. The
  // second case uses the least and greatest 32-bit values.
  const Case cases[] = {{1900, 2100, 1994, 2035},
                        {-2147483647 - 1, 2147483647, 1994, 2035},
                        {2040, 2050, 2035, 2035},
                        {1994, 2035, 1994, 2035}};
  for (const Case& c : cases) {
    // An existing database file is kept as it is, so it has to go before each case can make a new
    // one.
    DeleteFileByName(database_.File("holidays_header.dat"));
    ASSERT_TRUE(WriteWholeFile(program_.File("holidays.dat"), HolidayFile(2, 2, c.first, c.last)));
    EnsureHolidayFiles();
    std::string header = ReadWholeFile(database_.File("holidays_header.dat"));
    // Stops here on a short file, since the copy below needs 16 bytes.
    ASSERT_EQ(header.size(), 16u + 2 * 55) << c.first;
    HolidayFileHeader read{};
    std::memcpy(&read, header.data(), sizeof read);
    EXPECT_EQ(read.firstYear, c.expectedFirst) << c.first;
    EXPECT_EQ(read.lastYear, c.expectedLast) << c.last;
  }
}

TEST_F(CalendarFilesTest, MissingOrDamagedHolidayFileMakesNoDatabaseFile) {
  EnsureHolidayFiles();
  EXPECT_EQ(FileExists(database_.File("holidays_header.dat")), -1) << "no holidays.dat";
  // Cut to 130 bytes, the file holds two whole countries and 4 bytes more. Three would need 16 +
  // 165 = 181, and 1 << 30 countries need more bytes than 32 bits can count.
  for (std::int32_t claimed : {3, -1, 1 << 30}) {
    ASSERT_TRUE(
        WriteWholeFile(program_.File("holidays.dat"), HolidayFile(2, claimed).substr(0, 130)));
    EnsureHolidayFiles();
    EXPECT_EQ(FileExists(database_.File("holidays_header.dat")), -1) << claimed;
    EXPECT_EQ(OpenHolidayFile(HolidayFile::kDatabase), kNoFile) << claimed;
  }
  // Now the country table is whole and only the holiday count is wrong: two holidays need 132
  // bytes where 66 follow. That alone must keep the database file from being made.
  for (std::int32_t claimed : {2, -1, 1 << 30}) {
    ASSERT_TRUE(
        WriteWholeFile(program_.File("holidays.dat"), HolidayFile(2, 2, 2000, 2010, claimed)));
    EnsureHolidayFiles();
    EXPECT_EQ(FileExists(database_.File("holidays_header.dat")), -1) << "holidays " << claimed;
  }
}

}  // namespace
