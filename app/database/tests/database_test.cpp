/*
 * Opens and closes a whole database in test folders and checks the bytes left on disk, the error
 * texts and the state kept in memory. The fixture fixes the clock, points the program at fresh
 * folders and makes fatal exits throw, so that a failed open can be caught and its message
 * compared. Several tests open and close once to get a full set of files, then change, block or
 * hold one of them and open again. The last test works on closed files: it writes damaged copies
 * and checks which names FindDamagedDataFiles gives.
 */
#include "app/database/database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "address/address_groups.h"
#include "address/address_record.h"
#include "address/address_records.h"
#include "app/database/damage_check.h"
#include "calendar/planner_options.h"
#include "calendar/suggestion_lists.h"
#include "platform/fatal.h"
#include "platform/fault_injection.h"
#include "platform/file_io.h"
#include "platform/profile.h"
#include "platform/system.h"
#include "shell/common/result_tables.h"
#include "shell/common/view_dates.h"
#include "store/engine/database_errors.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"
#include "store/engine/item_file.h"
#include "store/engine/option_file.h"
#include "store/engine/record_table.h"
#include "store/engine/section_codes.h"
#include "store/engine/today.h"
#include "store/engine/unique_ids.h"
#include "store/engine/user_settings_file.h"
#include "store/sections/appointment_hooks.h"
#include "store/sections/note_folders.h"
#include "store/sections/note_global.h"
#include "testsupport/test_folder.h"

namespace {

// ClockInSetYear reads this at each call, so a test can move the year after the clock is
// installed; SetUp puts it back to 2003.
int g_clockYear = 2003;

LocalDateTime ClockInSetYear() {
  return LocalDateTime{g_clockYear, 5, 20, 9, 30, 0, 2};
}

using Snapshot = std::map<std::string, std::string>;

// The files every new database gets, with their sizes; -1 for a size that depends on the text
// of the settings file.
const std::map<std::string, long> kNewDatabaseFiles = {
    {"organiz.fl", 445788},
    {"organiz.emp", 2048},
    {"unique.fl", 4},
    {"link.fl", 0},
    {"link.emp", 0},
    {"link.i1", 512},
    {"link.i2", 512},
    {"link.i3", 512},
    {"link.cls", 0},
    {"toremin2.op", 4 + 48 * 201},
    {"task2.op", 3 + 48 * 201},
    {"planner2.op", 716 + 48 * 201},
    {"adress1.op", 25 * 21},
    {"adress.op", 5430},
    {"adrforder.op", 960},
    {"adress.fl", 0},
    {"adress.emp", 0},
    {"adress.i1", 512},
    {"adress.i2", 512},
    {"adress.i3", 512},
    {"adress.i4", 512},
    {"adress.i5", 512},
    {"adress.i6", 512},
    {"adress.i7", 512},
    {"adress.i8", 512},
    {"adress.i9", 512},
    {"adress.i10", 512},
    {"adress.i11", 512},
    {"notes.tem", 270},
    {"expenses.fl", 0},
    {"user.mli", -1},
};

// The text of the option record at slot i (flag byte, then the record) behind a header.
std::string OptionRecord(const std::string& file, int header, int recordSize, int i) {
  // The flag byte makes a slot one byte longer than its record: behind a header of 4 bytes, slot 2
  // of 200-byte records starts at 4 + 2 * 201 = 406.
  std::size_t at = static_cast<std::size_t>(header + i * (recordSize + 1));
  if (at + recordSize + 1 > file.size() || file[at] != 1) return "<no record>";
  // The text is taken up to its first zero byte, so whatever fills the rest of the record is not
  // compared.
  return std::string(file.c_str() + at + 1);
}

// Each test starts with empty folders and allocated result lists, and opens the data itself.
// TearDown runs before the members are destroyed, so the folders and the throwing fatal exit still
// exist while the data are closed.
class OpenAllDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousClock_ = SetClockOverride(ClockInSetYear);
    g_clockYear = 2003;
    SetProgramFolder(program_.path());
    SetDatabaseFolder(database_.path());
    AllocResultLists();
  }
  void TearDown() override {
    // A test that stopped at a failed ASSERT may leave a fault armed and the data open: the fault
    // goes first, or it could strike the file operations of the close.
    DisarmFileFault();
    CloseAllData();
    FreeResultLists();
    SetUserSettingsFile("");
    SetDatabaseFolder("");
    SetProgramFolder("");
    SetClockOverride(previousClock_);
  }

  std::string File(const std::string& name) const { return database_.File(name); }

  // "opened", or the text of the fatal error (or "string N" for a string-table message).
  std::string OpenAndCatch() {
    // The answer of OpenAllData is not looked at, so an open refused because the data are open
    // already would read "opened" too; callers that open repeatedly close in between.
    try {
      OpenAllData();
    } catch (const FatalExit& fatal) {
      return fatal.text.empty() ? "string " + std::to_string(fatal.stringId) : fatal.text;
    }
    return "opened";
  }

  // A failed ASSERT leaves only this helper, not the test that called it: the test goes on and the
  // failure is recorded.
  void OpenAndClose() {
    ASSERT_EQ(OpenAllData(), 1);
    ASSERT_EQ(CloseAllData(), 1);
  }

  // Holds the full content of each file by name, so comparing two snapshots shows changed bytes as
  // well as files that came or went.
  Snapshot TakeSnapshot() const {
    std::vector<std::string> names;
    ListFolderFiles(database_.path(), &names);
    Snapshot files;
    for (const std::string& name : names) files[name] = ReadWholeFile(File(name));
    return files;
  }

  void WriteHolidayFile() {
    // Two countries, both marked, and one holiday.
    std::string bytes;
    // Appends the four bytes of the number as they lie in memory.
    auto add = [&bytes](std::int32_t value) { bytes.append(reinterpret_cast<char*>(&value), 4); };
    // These four numbers take 16 bytes, the two countries 1 + 4 + 50 = 55 each and the holiday 66,
    // which makes 192 bytes in all.
    add(2), add(1), add(2000), add(2010);
    for (std::int32_t country : {2, 3}) {
      bytes.push_back(1);
      add(country);
      bytes.append(50, 'c');
    }
    bytes.append(66, 'h');
    ASSERT_TRUE(WriteWholeFile(program_.File("holidays.dat"), bytes));
  }

  TestFolder program_{"program"};
  TestFolder database_{"database"};
  // Turns a fatal exit into a thrown FatalExit; without it a failing open would end the test
  // program instead of reaching the catch blocks.
  ScopedHooks<FatalExitHooks> fatal_{kFatalExitThrows};
  ClockOverride previousClock_ = nullptr;
};

TEST_F(OpenAllDataTest, EmptyFolderGetsTheWholeFileSetWithItsDefaults) {
  OpenAndClose();
  Snapshot files = TakeSnapshot();
  std::vector<std::string> names, expected;
  // The names are collected before the sizes are checked, because files[name] adds an empty entry
  // for a file that is not there and would hide the gap.
  for (const auto& [name, bytes] : files) names.push_back(name);
  for (const auto& [name, size] : kNewDatabaseFiles) {
    expected.push_back(name);
    if (size >= 0) {
      EXPECT_EQ(static_cast<long>(files[name].size()), size) << name;
    }
  }
  std::sort(expected.begin(), expected.end());
  // Comparing the full lists fails for a file too many as well as for one too few.
  EXPECT_EQ(names, expected);

  EXPECT_EQ(files["organiz.emp"], std::string(2048, '\0'));
  EXPECT_EQ(files["unique.fl"], std::string(4, '\0'));

  // The three suggestion files: their headers, then the same 48 texts in order.
  EXPECT_EQ(files["toremin2.op"].substr(0, 4), std::string("\x08\x01\x06\x02", 4));
  EXPECT_EQ(files["task2.op"].substr(0, 3), std::string("\x03\x0b\x0c", 3));
  PlannerOptions planner = MakeDefaultPlannerOptions();
  EXPECT_EQ(files["planner2.op"].substr(0, 716),
            std::string(reinterpret_cast<const char*>(&planner), 716));
  for (const auto& [name, header] :
       {std::pair{"toremin2.op", 4}, std::pair{"task2.op", 3}, std::pair{"planner2.op", 716}}) {
    for (int i = 0; i < 48; ++i) {
      EXPECT_EQ(OptionRecord(files[name], header, 200, i), kDefaultSuggestions[i]) << name << i;
    }
  }
  // The loop above takes its expected texts from kDefaultSuggestions and would follow any change
  // made there; this literal pins the first of them.
  EXPECT_EQ(OptionRecord(files["toremin2.op"], 4, 200, 0), "[ Call ] - Cold ");
  EXPECT_EQ(OptionRecord(files["adress1.op"], 0, 20, 0), "Company2");
  EXPECT_EQ(OptionRecord(files["adress1.op"], 0, 20, 12), "Date of birth");
  // Slot 24 is the last one: it starts at 24 * 21 = 504 and ends at 525, the size of the file.
  EXPECT_EQ(OptionRecord(files["adress1.op"], 0, 20, 24), "Note");

  // The address groups and the note folders.
  EXPECT_EQ(std::string(files["adress.op"].c_str() + 5), "Friends");
  // A group takes 905 bytes with its name at byte 5, so the second name starts at 910 and the 5430
  // bytes of the file hold six groups.
  EXPECT_EQ(std::string(files["adress.op"].c_str() + 905 + 5), "Business");
  // A folder takes 27 bytes, with its name from byte 1 and the mark of the current folder at byte
  // 26. The last of the ten starts at 9 * 27 = 243, so its name is read from byte 244.
  EXPECT_EQ(std::string(files["notes.tem"].c_str() + 1), "Private");
  EXPECT_EQ(files["notes.tem"][26], 1) << "Private is the current folder";
  EXPECT_EQ(std::string(files["notes.tem"].c_str() + 9 * 27 + 1), "Unused 7");

  // The settings: first-start defaults, the bin's capacity and what the address book keeps.
  std::string settings = File("user.mli");
  EXPECT_EQ(ReadProfileText(settings, "Program", "edit", ""), "notepad.exe");
  EXPECT_EQ(ReadProfileInt(settings, "Undo", "nm", 0), 20);
  EXPECT_EQ(ReadProfileInt(settings, "Address", "NmInBuffer", 0), 6);
  EXPECT_EQ(ReadProfileInt(settings, "Address", "HistorySort", 0), 1);
}

TEST_F(OpenAllDataTest, AnotherOpenChangesNoByte) {
  WriteHolidayFile();
  OpenAndClose();
  Snapshot first = TakeSnapshot();
  // Makes sure that the holiday file was really taken in; otherwise the comparison below would
  // pass without covering the file made from it.
  ASSERT_EQ(first.count("holidays_header.dat"), 1u);
  OpenAndClose();
  EXPECT_EQ(TakeSnapshot(), first);
}

// An open of a database that exists writes nothing: no file's time moves, no disk is woken.
TEST_F(OpenAllDataTest, AnotherOpenWritesNothing) {
  OpenAndClose();
  ArmFileFault(1 << 30, FaultMode::ShortWrite);  // counts the writes, cuts none
  ASSERT_EQ(OpenAllData(), 1);
  // Read before the data are closed, so that only the operations of the open are counted.
  EXPECT_EQ(FileFaultOperationCount(), 0);
  DisarmFileFault();
}

TEST_F(OpenAllDataTest, ExistingOptionFilesKeepTheirContentEvenWithoutRecords) {
  // This header differs from the default 8, 1, 6, 2 and has no slots behind it, so both a
  // rewritten header and added default records would show.
  const std::string calendar("\x07\x01\x05\x02", 4);
  ASSERT_TRUE(WriteWholeFile(File("toremin2.op"), calendar));
  ASSERT_TRUE(WriteWholeFile(File("adress1.op"), ""));
  OpenAndClose();
  EXPECT_EQ(ReadWholeFile(File("toremin2.op")), calendar);
  EXPECT_EQ(ReadWholeFile(File("adress1.op")), "");
}

// The note folder table is read when the notes first need it, not by the open, and the notes
// store then finds the folder the file calls current.
TEST_F(OpenAllDataTest, NoteFoldersAreReadWhenFirstNeeded) {
  OpenAndClose();
  std::string table = ReadWholeFile(File("notes.tem"));
  ASSERT_EQ(table.size(), 270u);
  // Moves the mark to folder 3 and clears the other nine, so that exactly one folder is marked as
  // current.
  for (int folder = 0; folder < 10; ++folder) table[27 * folder + 26] = folder == 3 ? 1 : 0;
  ASSERT_TRUE(WriteWholeFile(File("notes.tem"), table));
  ASSERT_EQ(OpenAllData(), 1);
  // Has to be asked before CurrentFolder, which is the call that makes the table load.
  EXPECT_FALSE(AreNoteFoldersLoaded());
  EXPECT_EQ(TheNoteStore().CurrentFolder(), 3);
  EXPECT_TRUE(AreNoteFoldersLoaded());
  ASSERT_EQ(CloseAllData(), 1);
  EXPECT_EQ(ReadWholeFile(File("notes.tem")), table);
}

TEST_F(OpenAllDataTest, PlannerOptionsAreLoadedFromTheFile) {
  OpenAndClose();
  std::string file = ReadWholeFile(File("planner2.op"));
  // Nine bytes include the closing zero, so nothing of the former name is left behind the new one.
  std::memcpy(file.data() + 28, "Holidays", 9);  // key 1's name
  ASSERT_TRUE(WriteWholeFile(File("planner2.op"), file));
  ASSERT_EQ(OpenAllData(), 1);
  char name[kPlannerKeyNameSize];
  EXPECT_EQ(GetPlannerKeyName(1, name), 1);
  EXPECT_STREQ(name, "Holidays");
}

TEST_F(OpenAllDataTest, ClockOutsideTheIndexedYearsEndsTheOpenBeforeAnyFile) {
  // The nearest years on either side of the accepted range 1994 to 2035. The date is checked
  // before the first part opens, which is why the folder must still be empty.
  for (int year : {1993, 2036}) {
    g_clockYear = year;
    EXPECT_EQ(OpenAndCatch(), "string 1114") << year;
    EXPECT_FALSE(IsDataOpen());
    std::vector<std::string> names;
    ListFolderFiles(database_.path(), &names);
    EXPECT_TRUE(names.empty()) << year;
  }
}

TEST_F(OpenAllDataTest, ViewDatesStartAtTodayAndSetModuleDateChangesOneView) {
  ASSERT_EQ(OpenAllData(), 1);
  const DateRecord today{20, 5, 2003};
  for (const DateRecord& date : {HomeDate, CalendarDate, TodoDate}) {
    EXPECT_EQ(date.day, 20);
    EXPECT_EQ(date.month, 5);
    EXPECT_EQ(date.year, 2003);
  }
  EXPECT_EQ(PlannerYear, 2003);
  EXPECT_EQ(AnniversaryPeriod.year, 2003);
  // May lies in the quarter that starts with April, hence 4.
  EXPECT_EQ(AnniversaryPeriod.firstMonth, 4);
  EXPECT_EQ(AnniversaryPeriod.day, 20);

  struct Case {
    int section;
    int result;
    DateRecord* date;  // the view that changes, if any
  };
  for (const Case& c : {Case{kSectionCalendar, 1, &CalendarDate}, Case{kSectionTodo, 1, &TodoDate},
                        Case{kSectionHome, 1, &HomeDate}, Case{kSectionAnniversary, -1, nullptr},
                        Case{kSectionAddressBook, -1, nullptr}, Case{0, -1, nullptr}}) {
    // Sets the views back in each round; otherwise the 2010 of one case would still stand in its
    // view when the next case is checked.
    SetViewDatesTo(2003, 5, 20);
    EXPECT_EQ(SetModuleDate(c.section, 1, 2, 2010), c.result) << c.section;
    for (DateRecord* view : {&HomeDate, &CalendarDate, &TodoDate}) {
      // The year alone tells the changed view from the others: 2010 in the view of the case, 2003
      // elsewhere. For sections that answer -1 the date is null, so no view may change.
      int expectedYear = view == c.date ? 2010 : today.year;
      EXPECT_EQ(view->year, expectedYear) << c.section;
    }
    EXPECT_EQ(PlannerYear, 2003) << c.section;
  }
  EXPECT_EQ(SetModuleDate(kSectionPlanner, 1, 2, 2011), 1);
  EXPECT_EQ(PlannerYear, 2011);
  EXPECT_EQ(CalendarDate.year, 2003) << "only the planner year changes";
  // The months 3, 10 and 12 cover the end of one quarter and both ends of another: 3 still belongs
  // to the quarter from 1, while 10 and 12 share the one from 10.
  EXPECT_EQ(FirstMonthOfQuarter(3), 1);
  EXPECT_EQ(FirstMonthOfQuarter(10), 10);
  EXPECT_EQ(FirstMonthOfQuarter(12), 10);
}

TEST_F(OpenAllDataTest, CloseLeavesEveryFileFreeForAnExclusiveOpen) {
  WriteHolidayFile();
  ASSERT_EQ(OpenAllData(), 1);
  FileHandle held = OpenExistingFile(File("organiz.fl"), kAccessReadWrite, kShareNone);
  EXPECT_EQ(held, kNoFile) << "the item file is held while the database is open";
  CloseFile(held);
  ASSERT_EQ(CloseAllData(), 1);
  EXPECT_FALSE(IsDataOpen());
  // An open that shares nothing fails as long as another handle to the file exists, so this finds
  // any file that the close left open. The holiday file written at the start puts its database
  // file into the loop too.
  for (const auto& [name, bytes] : TakeSnapshot()) {
    FileHandle file = OpenExistingFile(File(name), kAccessReadWrite, kShareNone);
    EXPECT_NE(file, kNoFile) << name;
    CloseFile(file);
  }
}

TEST_F(OpenAllDataTest, ResetForTestsClosesTheDataAndForgetsWhatTestsInstalled) {
  WriteHolidayFile();
  ASSERT_EQ(OpenAllData(), 1);
  // This and the next two calls set up state that a new run would not have: a today in 2004, a
  // hook that answers 201 and flushing turned off. Each has its own check after the reset.
  SetFixedToday(1, 2, 2004);
  InstallHooks(TimeClashHooks{[](const TimeClash&, ClockTime*, ClockTime*) { return 201; }});
  SetSafeFlush(0);
  ResetDataStateForTests();
  EXPECT_FALSE(IsDataOpen());
  ClockTime start{}, end{};
  EXPECT_EQ(AskTimeClash(TimeClash{}, &start, &end), -1) << "no hook left";
  int year = 0, month = 0, day = 0;
  ASSERT_EQ(GetToday(&year, &month, &day), 1);
  EXPECT_EQ(year * 10000 + month * 100 + day, 20030520) << "the clock's today again";
  EXPECT_EQ(GetSafeFlush(), 1);
  ASSERT_EQ(OpenAllData(), 1) << "opens again after the reset";
}

// Each file that cannot be opened stops the open with the message of its place.
TEST_F(OpenAllDataTest, UnopenableFileEndsTheOpenWithTheNumberOfItsPlace) {
  struct Case {
    const char* file;
    std::string error;
  };
  const Case cases[] = {
      {"organiz.fl", DatabaseErrorText(12)},  {"organiz.emp", DatabaseErrorText(8)},
      {"unique.fl", DatabaseErrorText(15)},   {"link.fl", DatabaseErrorText(3)},
      {"link.emp", DatabaseErrorText(5)},     {"link.i2", DatabaseErrorText(7)},
      {"toremin2.op", DatabaseErrorText(10)}, {"adress1.op", DatabaseErrorText(10)},
      {"adress.op", DatabaseErrorText(1)},    {"adress.fl", DatabaseErrorText(3)},
      {"adress.emp", DatabaseErrorText(5)},   {"adress.i11", DatabaseErrorText(7)},
      {"notes.tem", DatabaseErrorText(10)},
  };
  for (const Case& c : cases) {
    // A folder of the file's name can be neither opened nor created as a file.
    DeleteFileByName(File(c.file));
    ASSERT_TRUE(CreateFolder(File(c.file))) << c.file;
    EXPECT_EQ(OpenAndCatch(), c.error) << c.file;
    // The open failed and IsDataOpen is false, but the parts started before the failure may still
    // hold files. Closing them lets the next round start afresh.
    CloseAllData();
    // With the folder gone, the next round gets past this place and reaches its own.
    EXPECT_TRUE(RemoveEmptyFolder(File(c.file)));
  }
}

// A failure at every file operation of each opener on a missing file, one at a time: together
// they give every number of the map, each from its own place.
TEST_F(OpenAllDataTest, FailuresWhileCreatingGiveEveryNumberOfTheMap) {
  struct Opener {
    // Names the opener in the failure message; it plays no part in the checks.
    const char* place;
    std::vector<int> numbers;  // what a failure there may give
    void (*open)(const std::string& folder);
    void (*close)();
  };
  const Opener openers[] = {
      {"adress.op",
       {1, 2},
       [](const std::string& f) { OpenGroupStore(JoinPath(f, "adress.op")); },
       CloseGroupStore},
      {"record table",
       {3, 4, 5, 6, 7},
       [](const std::string& f) {
         // The table is local and gone when the opener returns or throws, so the close of this
         // entry has nothing to do. The option file below works the same way.
         RecordTable table;
         if (table.Open(JoinPath(f, "link.fl"), 32) == 0)
           table.AddIndex(1, JoinPath(f, "link.i1"), 4, 4, CompareKeyInt, 0);
       },
       [] {}},
      {"organiz.fl",
       {8, 9, 12, 13, 14},
       [](const std::string& f) { OpenItemFile(f); },
       [] { CloseItemFile(); }},
      {"option file",
       {10, 11},
       [](const std::string& f) {
         OptionFile file;
         file.Open(JoinPath(f, "task2.op"), kTaskOptionFile);
       },
       [] {}},
      {"unique.fl",
       {15, 16},
       [](const std::string& f) { OpenUniqueIds(JoinPath(f, "unique.fl")); },
       [] {}},
  };
  std::vector<int> seen;
  for (const Opener& opener : openers) {
    bool fired = true;
    // Fails the first file operation, then the second, and so on, until a run ends without
    // reaching the armed one. An opener with five operations fires for 1 to 5 and stops the loop
    // at 6; 200 is only a bound.
    for (int nth = 1; fired && nth < 200; ++nth) {
      // A new folder in each round, so that the files are missing again and the opener takes the
      // path that creates them.
      TestFolder folder("fault");
      ArmFileFault(nth, FaultMode::FailOperation);
      try {
        opener.open(folder.path());
      } catch (const FatalExit& fatal) {
        // Any other fatal message gives 0 here, which is in none of the lists, so it fails the
        // check as well.
        int number = DatabaseErrorNumber(fatal.text);
        EXPECT_NE(std::find(opener.numbers.begin(), opener.numbers.end(), number),
                  opener.numbers.end())
            << opener.place << " gave " << fatal.text;
        seen.push_back(number);
      }
      fired = FileFaultFired();
      // Disarmed before the close, so that the fault cannot strike there.
      DisarmFileFault();
      opener.close();
    }
  }
  // The check above ties each number to its place; this one finds numbers that no failure gave.
  // The five lists together cover 1 to 16.
  for (int number = kFirstDatabaseError; number <= kLastDatabaseError; ++number) {
    EXPECT_NE(std::find(seen.begin(), seen.end(), number), seen.end()) << "No." << number;
  }
}

TEST_F(OpenAllDataTest, FileHeldByAnotherOpenerEndsTheOpenWithTheNumberOfItsPlace) {
  OpenAndClose();
  for (const auto& [name, number] : {std::pair{"adress.op", 1}, std::pair{"organiz.fl", 12},
                                     std::pair{"unique.fl", 15}, std::pair{"task2.op", 10}}) {
    std::string before = ReadWholeFile(File(name));
    // Shares nothing, so the open meets a file that exists but cannot be opened, which must not be
    // taken for a missing one and created anew.
    FileHandle held = OpenExistingFile(File(name), kAccessReadWrite, kShareNone);
    ASSERT_NE(held, kNoFile);
    EXPECT_EQ(OpenAndCatch(), DatabaseErrorText(number)) << name;
    CloseAllData();
    CloseFile(held);
    // Read only after the handle is closed, because it keeps other openers out.
    EXPECT_EQ(ReadWholeFile(File(name)), before) << name << " is never replaced";
  }
}

TEST_F(OpenAllDataTest, DatabaseErrorTextsAndNumbers) {
  EXPECT_EQ(DatabaseErrorText(7), "Error in creating a database. No.7");
  EXPECT_EQ(DatabaseErrorNumber("Error in creating a database. No.16"), 16);
  // Near misses: a number above the last one, no number, a character behind the number, and
  // another message altogether.
  for (const char* other :
       {"Error in creating a database. No.17", "Error in creating a database. No.",
        "Error in creating a database. No.3x", "Not enough memory."}) {
    EXPECT_EQ(DatabaseErrorNumber(other), 0) << other;
  }
}

// A file a part could not write back at close is named, and only until the next close.
TEST_F(OpenAllDataTest, TheCloseNamesTheFilesItCouldNotWriteBack) {
  OpenAndClose();
  EXPECT_TRUE(GetUnsavedDataFiles().empty());
  const std::string expenses = ReadWholeFile(File("expenses.fl"));
  ASSERT_EQ(OpenAllData(), 1);
  // Made after the open, so that only the close runs into it.
  ASSERT_TRUE(CreateFolder(File("expenses.fl.new")));  // the new file cannot be made
  CloseAllData();
  EXPECT_EQ(GetUnsavedDataFiles(), std::vector<std::string>{File("expenses.fl")});
  EXPECT_EQ(ReadWholeFile(File("expenses.fl")), expenses);
  ASSERT_TRUE(RemoveEmptyFolder(File("expenses.fl.new")));
  OpenAndClose();
  EXPECT_TRUE(GetUnsavedDataFiles().empty());
}

TEST_F(OpenAllDataTest, SecondOpenIsRefusedWhileOpen) {
  ASSERT_EQ(OpenAllData(), 1);
  // The refusal comes before anything is touched, so the data that are open stay open.
  EXPECT_EQ(OpenAllData(), -1);
  EXPECT_TRUE(IsDataOpen());
}

TEST_F(OpenAllDataTest, ResultListsAreAllocatedZeroedAndFreed) {
  // SetUp has allocated the lists already; they are freed first so that the allocation below
  // starts from nothing.
  FreeResultLists();
  EXPECT_EQ(AddressResultList().capacity, 0);
  EXPECT_EQ(AllocResultLists(), 1);
  for (ResultList* list :
       {&AddressResultList(), &CalendarResultList(), &TodoResultList(), &NotesResultList()}) {
    EXPECT_EQ(list->capacity, kFirstResultListCapacity);
    EXPECT_EQ(list->count, 0);
    // The last entry is the one that shows a list zeroed only in part.
    ResultListEntry last = list->entries[kFirstResultListCapacity - 1];
    EXPECT_EQ(last.id, 0);
    EXPECT_EQ(last.mark, 0);
  }
  FreeResultLists();
  EXPECT_EQ(NotesResultList().entries, nullptr);
}

}  // namespace

namespace {

// Gives the four bytes as they lie in memory, the form in which the cases below write the counter
// file.
std::string Int32Image(std::int32_t value) {
  return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

// The look at a database's files before the start-up opens them: each damaged copy of a small
// database is found and named, and left as it was.
// Flipped bytes in the second folder of a folder table: its name and its colour index.
std::string GarbleFolder(std::string folders) {
  // The second folder starts at byte 27 and its name at 28, so this changes the second character
  // of the name; the next line changes byte 27 + 21 = 48.
  folders[27 + 2] = static_cast<char>(0xA9);
  folders[27 + 21] = static_cast<char>(0xC3);
  return folders;
}

TEST_F(OpenAllDataTest, EachDamagedFileIsNamedBeforeAnyOpenAndLeftAsItWas) {
  ASSERT_EQ(OpenAllData(), 1);
  for (const char* name : {"Ann", "Bob", "Cy"}) {
    AddressRecord record{};
    CopyFixedText(record.fields[1], name);
    ASSERT_EQ(InsertAddressIntoGroup(&record, 1), 1) << name;
  }
  CloseAllData();
  // One whole record behind the 6200 bytes of types; the expense file below gets one record of 321
  // bytes. The cases then cut or lengthen these sizes.
  WriteWholeFile(File("adrhistory.ah"), std::string(6200 + 814, 'h'));
  WriteWholeFile(File("expenses.fl"), std::string(321, '\1'));
  const Snapshot whole = TakeSnapshot();
  // The undamaged set has to pass first, or a name reported below could come from the set itself
  // and not from the case.
  ASSERT_TRUE(FindDamagedDataFiles(GetDatabaseFolder()).empty());
  const std::string& addresses = whole.at("adress.fl");
  // With three records, half the file ends inside the second one, while a cut to one record leaves
  // a whole number of records, so no partial record gives it away.
  ASSERT_EQ(addresses.size(), 3u * sizeof(AddressRecord));
  // The largest value of the type: no higher id can follow it.
  const std::string counter = Int32Image(0x7fffffff);
  struct Case {
    const char* what;
    const char* file;
    std::string bytes;
    const char* named;  // null: nothing damaged
  };
  const Case cases[] = {
      {"addresses cut to half", "adress.fl", addresses.substr(0, addresses.size() / 2),
       "adress.fl"},
      {"addresses cut to one record", "adress.fl", addresses.substr(0, sizeof(AddressRecord)),
       "adress.fl"},
      {"addresses cut to 0", "adress.fl", "", "adress.fl"},
      {"links with a partial record", "link.fl", std::string(33, 'l'), "link.fl"},
      {"groups cut short", "adress.op", whole.at("adress.op").substr(0, 1000), "adress.op"},
      {"expenses with a partial record", "expenses.fl", std::string(321 + 20, '\1'), "expenses.fl"},
      {"history cut inside a record", "adrhistory.ah", std::string(6200 + 400, 'h'),
       "adrhistory.ah"},
      {"history cut inside its types", "adrhistory.ah", std::string(100, 'h'), "adrhistory.ah"},
      {"ids cut", "unique.fl", "\1\2", "unique.fl"},
      {"ids used up", "unique.fl", counter, "unique.fl"},
      {"ids counter negative", "unique.fl", Int32Image(-7), "unique.fl"},
      {"item file cut to 0", "organiz.fl", "", "organiz.fl"},
      {"note folders cut short", "notes.tem", whole.at("notes.tem").substr(0, 200), "notes.tem"},
      {"a note folder's name garbled", "notes.tem", GarbleFolder(whole.at("notes.tem")),
       "notes.tem"},
      {"a whole history with no records", "adrhistory.ah", std::string(6200, 'h'), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Writes the whole set back in each round, so that just the file of the case differs and at
    // most one name is expected.
    for (const auto& [name, bytes] : whole) ASSERT_TRUE(WriteWholeFile(File(name), bytes));
    ASSERT_TRUE(WriteWholeFile(File(c.file), c.bytes));
    std::vector<std::string> expected;
    if (c.named) expected.push_back(c.named);
    EXPECT_EQ(FindDamagedDataFiles(GetDatabaseFolder()), expected);
    EXPECT_EQ(ReadWholeFile(File(c.file)), c.bytes) << "nothing written";
  }
  // A folder in place of a file is no damage this look can judge: the open names it.
  ASSERT_TRUE(DeleteFileByName(File("expenses.fl")));
  ASSERT_TRUE(CreateFolder(File("expenses.fl")));
  EXPECT_TRUE(FindDamagedDataFiles(GetDatabaseFolder()).empty());
  RemoveEmptyFolder(File("expenses.fl"));
}

}  // namespace
