/*
 * The tests cover the readers and writers of the user's settings, checking each value both through
 * them and as raw text in a settings file in a temporary folder. Most readers fall back on a
 * default when a key is missing or out of range, and some writers correct a value before storing
 * it. Sound, animation and its speed are kept in memory after the first read, so a change made
 * directly in the file goes unseen until the settings file is named again. A few readers also
 * write the missing default.
 */
#include "store/engine/user_settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <vector>

#include "platform/profile.h"
#include "store/engine/today.h"
#include "testsupport/test_folder.h"

namespace {

class UserSettingsTest : public ::testing::Test {
 protected:
  // Naming the file also drops values kept in memory, as CachedSettings checks, so a test does not
  // see those of the one before.
  void SetUp() override { SetUserSettingsFile(Path()); }
  void TearDown() override {
    SetUserSettingsFile("");
    SetFixedToday(-1, -1, -1);
  }
  std::string Path() const { return folder_.File("user.mli"); }
  // Writes past the settings functions, so values they keep in memory do not notice the change.
  void Store(const char* section, const char* key, const char* value) {
    ASSERT_TRUE(WriteProfileText(Path(), section, key, value));
  }
  // Reads the text in the file itself, which can differ from what a reader answers; the marker
  // stands for a missing key.
  std::string Stored(const char* section, const char* key) {
    return ReadProfileText(Path(), section, key, "<missing>");
  }
  // The file's lines without blank ones.
  std::vector<std::string> Lines() {
    // Splits at line feeds and drops a trailing carriage return, so the comparison depends neither
    // on the line endings nor on blank lines between sections.
    std::istringstream in(ReadWholeFile(Path()));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty()) lines.push_back(line);
    }
    return lines;
  }

  TestFolder folder_;
};

TEST_F(UserSettingsTest, DefaultsAreWrittenOnceInOrder) {
  // The answer is the menu choice for the compact threshold, the same number ReadCompactChoice
  // gives: 11 for 200.
  EXPECT_EQ(WriteDefaultUserSettings(), 11) << "EmptySize 200";
  const std::vector<std::string> expected = {
      "[Coord]",
      "x=-1",
      "y=-1",
      "x1=-1",
      "y1=-1",
      "[Program]",
      "calc=calc.exe",
      "edit=notepad.exe",
      "sys=dosprmpt.pif",
      "game=sol.exe",
      "access1=",
      "access2=",
      "access3=",
      "[Animate]",
      "animate=1",
      "speed=3",
      "[Sound]",
      "sound=1",
      "[User_Program]",
      "1=mspaint.exe",
      "1_name=Paint",
      "2=write.exe",
      "2_name=Word Pad",
      "3=calc.exe",
      "3_name=Calc",
      "4=https://duckduckgo.com",
      "4_name=DuckDuckGo",
      "4_www=1",
      "[EmptySize]",
      "EmptySize=200",
      "[mail]",
      "message=1",
      "num_message=0",
      "last_message=0",
  };
  EXPECT_EQ(Lines(), expected);

  // If the defaults were written again, this key would come back. The new threshold shows that the
  // existing file is still read, as 1000 gives choice 13.
  DeleteProfileKey(Path(), "Program", "calc");
  Store("EmptySize", "EmptySize", "1000");
  EXPECT_EQ(WriteDefaultUserSettings(), 13);
  EXPECT_EQ(Stored("Program", "calc"), "<missing>") << "an existing file is not rewritten";
}

TEST_F(UserSettingsTest, MissingKeysGiveDefaults) {
  SetFixedToday(15, 4, 2003);
  EXPECT_EQ(ReadTodoDefaultFilter(), 5);
  EXPECT_EQ(ReadCalendarColors(), 0);
  EXPECT_EQ(ReadDefaultDuration(), 15);
  EXPECT_EQ(ReadAnimate(), 1);
  EXPECT_EQ(ReadSectionAnimate(), 0);
  EXPECT_EQ(ReadSound(), 1);
  // The stored number counts units of 1024 bytes, so the default 200 is 204800.
  EXPECT_EQ(ReadCompactThreshold(), 200 * 1024);
  EXPECT_EQ(ReadCompactChoice(), 11);
  EXPECT_EQ(ReadTipState(), 0);
  EXPECT_EQ(ReadAddressBackground(), 1);
  EXPECT_EQ(ReadLastSection(), 302);
  EXPECT_EQ(ReadPlannerColors(), 0);
  EXPECT_EQ(ReadExpensesColors(), 0);
  EXPECT_EQ(ReadNotesSort(), 3);
  EXPECT_EQ(ReadCalendarView(), 1);
  // Both readers have the same signature and the same defaults, so one loop serves them.
  for (auto read : {ReadMonthViewLook, ReadWeekViewLook}) {
    int back = -7, size = -7;  // whatever the caller held before
    read(&back, &size);
    EXPECT_EQ(back, 1);
    EXPECT_EQ(size, 2);
  }

  int month = 0, year = 0;
  char category[kTodoCategorySize];
  std::uint8_t status = 0, priority = 0;
  ReadTodoFilter(&month, &year, category, &status, &priority);
  EXPECT_EQ(month, 4);
  EXPECT_EQ(year, 2003);
  EXPECT_STREQ(category, "Uncategorized");
  EXPECT_EQ(status, 2);
  EXPECT_EQ(priority, 1);
  EXPECT_EQ(ReadFramePlacement(nullptr), -1) << "zoomed missing";
  // ReadAnimateSpeed and ReadDefaultView are not among the calls above, because they do store a
  // missing default; other tests cover them.
  EXPECT_EQ(Lines(), std::vector<std::string>{}) << "reading writes nothing here";
}

TEST_F(UserSettingsTest, OutOfRangeValuesClamp) {
  struct {
    const char* section;
    const char* key;
    const char* stored;
    int (*read)();
    int expected;
  } cases[] = {
      {"Notes", "Sort", "7", ReadNotesSort, 3},
      {"Notes", "Sort", "2", ReadNotesSort, 2},
      {"CalendarColors", "colors", "5", ReadCalendarColors, 0},
      {"CalendarColors", "colors", "2", ReadCalendarColors, 2},
      {"Planner", "PlannerColors", "4", ReadPlannerColors, 0},
      {"Planner", "PlannerColors", "3", ReadPlannerColors, 3},
      {"Expenses", "ExpensesColors", "7", ReadExpensesColors, 0},
      {"Expenses", "ExpensesColors", "-1", ReadExpensesColors, 0},
      {"Expenses", "ExpensesColors", "6", ReadExpensesColors, 6},
      {"Calendar", "CurrView", "0", ReadCalendarView, 1},
      {"Calendar", "CurrView", "3", ReadCalendarView, 3},
      {"CalendarDuration", "duration", "200", ReadDefaultDuration, 200},
      {"Tip", "State", "2", ReadTipState, 0},
      {"Tip", "State", "1", ReadTipState, 1},
  };
  for (const auto& c : cases) {
    // Several rows use the same key, which works because these readers look in the file again on
    // each call.
    Store(c.section, c.key, c.stored);
    EXPECT_EQ(c.read(), c.expected) << c.section << " " << c.key << "=" << c.stored;
  }

  // Here the limit is applied on writing: 60 is kept, while 3 and 61 are both stored as the
  // default 15.
  WriteDefaultDuration(3);
  EXPECT_EQ(Stored("CalendarDuration", "duration"), "15");
  WriteDefaultDuration(60);
  EXPECT_EQ(Stored("CalendarDuration", "duration"), "60");
  WriteDefaultDuration(61);
  EXPECT_EQ(Stored("CalendarDuration", "duration"), "15");
  WriteCalendarColors(5);
  EXPECT_EQ(Stored("CalendarColors", "colors"), "0");
}

TEST_F(UserSettingsTest, CompactThresholdAndChoice) {
  // The bytes are the stored number times 1024, so 100 gives 102400. The product for 9999999 does
  // not fit an int and stops at 2147483647. A stored -1 stays -1, while 0 and -5 give the default
  // 204800. The choice looks at the stored number instead: any but 100, 200, 500 and 1000 gives
  // 14, even where the bytes are the default's.
  struct {
    const char* stored;
    int bytes;
    int choice;
  } cases[] = {{"100", 102400, 10}, {"500", 512000, 12}, {"1000", 1024000, 13},
               {"-1", -1, 14},      {"300", 307200, 14}, {"9999999", 2147483647, 14},
               {"-5", 204800, 14},  {"0", 204800, 14}};
  for (const auto& c : cases) {
    Store("EmptySize", "EmptySize", c.stored);
    EXPECT_EQ(ReadCompactThreshold(), c.bytes) << c.stored;
    EXPECT_EQ(ReadCompactChoice(), c.choice) << c.stored;
  }
  const struct {
    int choice;
    const char* stored;
  } writes[] = {{10, "100"}, {11, "200"}, {12, "500"}, {13, "1000"}, {14, "-1"}, {3, "-1"}};
  for (const auto& w : writes) {
    WriteCompactThreshold(w.choice);
    EXPECT_EQ(Stored("EmptySize", "EmptySize"), w.stored) << w.choice;
  }
}

TEST_F(UserSettingsTest, FramePlacement) {
  FramePlacementRect rect{1, 2, 3, 4};
  // A minimised window's placement is not stored, so the zoomed key is still missing and the read
  // below answers -1.
  WriteFramePlacement(FrameShowState::kMinimised, FramePlacementRect{9, 9, 9, 9});
  EXPECT_EQ(ReadFramePlacement(&rect), -1) << "nothing written while minimised";
  WriteFramePlacement(FrameShowState::kMaximised, FramePlacementRect{});
  // The answer tells the state: 1 for maximised, 0 for a normal window with its rectangle filled
  // in, -1 for nothing usable.
  EXPECT_EQ(ReadFramePlacement(&rect), 1);
  WriteFramePlacement(FrameShowState::kNormal, FramePlacementRect{10, 20, 610, 420});
  EXPECT_EQ(Stored("Coord", "zoomed"), "0");
  EXPECT_EQ(ReadFramePlacement(&rect), 0);
  EXPECT_EQ(rect.left + rect.top + rect.right + rect.bottom, 10 + 20 + 610 + 420);
  EXPECT_EQ(rect.bottom, 420);

  // One missing coordinate makes the whole placement unusable, and none of the other three may
  // reach the caller's rectangle.
  DeleteProfileKey(Path(), "Coord", "y1");
  rect = FramePlacementRect{1, 2, 3, 4};
  EXPECT_EQ(ReadFramePlacement(&rect), -1);
  EXPECT_EQ(rect.left, 1) << "the rectangle is left alone";

  // Any nonzero value is stored as 1.
  WriteChildZoomed(5);
  EXPECT_EQ(Stored("Coord", "zoomedchld"), "1");
}

TEST_F(UserSettingsTest, CachedSettings) {
  // This first read stores the default 3 in the file and keeps it in memory, which is why the 7
  // put in the file below has no effect.
  EXPECT_EQ(ReadAnimateSpeed(), 3);
  EXPECT_EQ(Stored("Animate", "speed"), "3") << "a missing speed is written";

  Store("Animate", "speed", "7");
  Store("Sound", "sound", "0");
  EXPECT_EQ(ReadAnimateSpeed(), 3) << "read once per run";
  // Sound has not been read before in this test, so this read still sees the 0 in the file; from
  // then on the 0 is kept.
  EXPECT_EQ(ReadSound(), 0);
  Store("Sound", "sound", "1");
  EXPECT_EQ(ReadSound(), 0);

  // The writers renew the value in memory as well as the file, so the reads below see it at once.
  // WriteSectionAnimate turns 9 into 1.
  WriteSound(1);
  WriteAnimate(0);
  WriteSectionAnimate(9);
  WriteAnimateSpeed(5);
  EXPECT_EQ(ReadSound(), 1);
  EXPECT_EQ(ReadAnimate(), 0);
  EXPECT_EQ(ReadSectionAnimate(), 1);
  EXPECT_EQ(Stored("Animate", "sec_animate"), "1");
  EXPECT_EQ(ReadAnimateSpeed(), 5);

  // Naming the same path again is enough to forget the kept values, so the next read takes the 1
  // from the file over the 0 in memory.
  SetUserSettingsFile(Path());
  Store("Animate", "animate", "1");
  EXPECT_EQ(ReadAnimate(), 1) << "a new settings file starts unread";
}

TEST_F(UserSettingsTest, TipFlagFollowsReadsAndWrites) {
  WriteTipState(1);
  EXPECT_EQ(GetTipFlag(), 1);
  EXPECT_EQ(Stored("Tip", "State"), "1");
  Store("Tip", "State", "0");
  // GetTipFlag answers from memory and misses the change in the file; ReadTipState reads the file
  // and renews the flag.
  EXPECT_EQ(GetTipFlag(), 1);
  EXPECT_EQ(ReadTipState(), 0);
  EXPECT_EQ(GetTipFlag(), 0);
}

TEST_F(UserSettingsTest, LastSectionAndDefaultView) {
  // With both keys missing, this read stores the defaults for the section and the view.
  EXPECT_EQ(ReadDefaultView(), 0);
  EXPECT_EQ(Stored("LastSection", "Section"), "302");
  EXPECT_EQ(Stored("LastSection", "DefaultView"), "0");

  // The first argument is the section chosen as default, the second the active one. A chosen
  // section is stored with view 1; -1 means none is chosen, so the active 151 is stored with view
  // 0.
  WriteLastSection(150, 151);
  EXPECT_EQ(ReadDefaultView(), 1);
  EXPECT_EQ(ReadLastSection(), 150);
  WriteLastSection(-1, 151);
  EXPECT_EQ(ReadDefaultView(), 0);
  EXPECT_EQ(ReadLastSection(), 151) << "the active section is remembered";
}

TEST_F(UserSettingsTest, TodoFilterParts) {
  SetFixedToday(15, 4, 2003);
  const int month = 11, year = 2004;
  const std::uint8_t status = 3, priority = 7;
  WriteTodoFilter(&month, &year, "Calls", &status, &priority);
  // Month and year share one key, so they can only be written together.
  EXPECT_EQ(Stored("ToDo", "filter_date"), "11 2004");

  int readMonth = 0, readYear = 0;
  char category[kTodoCategorySize];
  std::uint8_t readStatus = 0, readPriority = 0;
  ReadTodoFilter(&readMonth, &readYear, category, &readStatus, &readPriority);
  EXPECT_EQ(readMonth * 10000 + readYear, 112004);
  EXPECT_STREQ(category, "Calls");
  EXPECT_EQ(readStatus, 3);
  EXPECT_EQ(readPriority, 7);

  // Null pointers skip their part; the date needs both numbers.
  const int otherMonth = 2;
  WriteTodoFilter(&otherMonth, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(Stored("ToDo", "filter_date"), "11 2004");
  // This value must survive the read, since without a year pointer the date is skipped.
  readMonth = -7;
  ReadTodoFilter(&readMonth, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(readMonth, -7);

  // A month alone does not count as a date, so month and year both come from the fixed today.
  Store("ToDo", "filter_date", "12");
  Store("ToDo", "filter_categories", "A category name longer than twenty-four");
  ReadTodoFilter(&readMonth, &readYear, category, nullptr, nullptr);
  EXPECT_EQ(readMonth * 10000 + readYear, 42003) << "a half date gives today's";
  // The caller's buffer gets the first 24 characters and the terminator.
  EXPECT_STREQ(category, "A category name longer t");
}

TEST_F(UserSettingsTest, CustomFilterStructure) {
  TodoCustomFilter filter;
  auto* bytes = reinterpret_cast<unsigned char*>(&filter);
  // The pattern gives neighbouring bytes different values, so the comparison notices bytes that
  // were shifted or lost.
  for (size_t i = 0; i < sizeof filter; ++i) bytes[i] = static_cast<unsigned char>(i * 7);
  TodoCustomFilter read;
  std::memset(&read, 0xAA, sizeof read);
  EXPECT_EQ(ReadTodoCustomFilter(&read), -1);

  WriteTodoCustomFilter(filter);
  EXPECT_EQ(ReadTodoCustomFilter(&read), 1);
  EXPECT_EQ(std::memcmp(&read, &filter, sizeof read), 0);

  std::string text = Stored("ToDo", "custom_struct");
  // The replacement always differs from the character that was there, so the stored text is
  // certain to be altered.
  text[10] = text[10] == '0' ? '1' : '0';
  Store("ToDo", "custom_struct", text.c_str());
  TodoCustomFilter untouched, expected;
  std::memset(&untouched, 0x55, sizeof untouched);
  std::memset(&expected, 0x55, sizeof expected);
  EXPECT_EQ(ReadTodoCustomFilter(&untouched), -1) << "a damaged structure reads as absent";
  // A refused structure must leave the caller's memory as it was, byte for byte.
  EXPECT_EQ(std::memcmp(&untouched, &expected, sizeof untouched), 0);
  Store("ToDo", "custom_struct", text.substr(0, 100).c_str());
  EXPECT_EQ(ReadTodoCustomFilter(&untouched), -1) << "a short structure reads as absent";
}

TEST_F(UserSettingsTest, NoFileNoWrites) {
  SetUserSettingsFile("");
  EXPECT_EQ(WriteDefaultUserSettings(), 11);
  WriteNotesSort(1);
  // The 1 just written was dropped, so the default comes back.
  EXPECT_EQ(ReadNotesSort(), 3);
  // This read would normally store its default; Lines looks at the path named in SetUp and finds
  // that nothing was written there.
  EXPECT_EQ(ReadAnimateSpeed(), 3);
  EXPECT_EQ(Lines(), std::vector<std::string>{});
}

}  // namespace
