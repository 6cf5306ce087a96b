/*
 * Checks how view preferences are read from and written to a user settings file: their defaults,
 * limits, caching and the values stored on disk. The fixture points the preferences at a file in
 * its test folder. Store and Stored go to that file directly, past the preference functions, so a
 * test can tell a cached value from a stored one. No file exists at the start of a test until
 * something writes to it.
 */
#include "shell/common/view_preferences.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "platform/profile.h"
#include "testsupport/test_folder.h"

namespace {

class ViewPreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override { SetUserSettingsFile(Path()); }
  // The settings file is a process-wide choice, so it is reset before the folder member goes away.
  void TearDown() override { SetUserSettingsFile(""); }
  std::string Path() const { return folder_.File("user.mli"); }
  void Store(const char* section, const char* key, const char* value) {
    // A fatal assertion leaves just this helper, not the test that called it, and needs a void
    // function.
    ASSERT_TRUE(WriteProfileText(Path(), section, key, value));
  }
  std::string Stored(const char* section, const char* key) {
    // The fallback text tells an absent key from one stored with an empty value.
    return ReadProfileText(Path(), section, key, "<missing>");
  }
  // The file's lines without blank ones.
  std::vector<std::string> Lines() {
    std::istringstream in(ReadWholeFile(Path()));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      // getline splits at the line feed and leaves the carriage return of a Windows line ending
      // behind.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty()) lines.push_back(line);
    }
    return lines;
  }

  TestFolder folder_;
};

TEST_F(ViewPreferencesTest, DefaultsAreWrittenOnceInOrder) {
  // The result is the compact choice, not a count: 11 stands for the default EmptySize of 200, and
  // 13 further down for 1000.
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

  // Removing one key and changing another shows that the second call neither restores defaults nor
  // overwrites values, yet still returns the choice for what is stored.
  DeleteProfileKey(Path(), "Program", "calc");
  Store("EmptySize", "EmptySize", "1000");
  EXPECT_EQ(WriteDefaultUserSettings(), 13);
  EXPECT_EQ(Stored("Program", "calc"), "<missing>") << "an existing file is not rewritten";
}

TEST_F(ViewPreferencesTest, MissingKeysGiveDefaults) {
  EXPECT_EQ(ReadCalendarColors(), 0);
  EXPECT_EQ(ReadDefaultDuration(), 15);
  EXPECT_EQ(ReadAnimate(), 1);
  EXPECT_EQ(ReadSectionAnimate(), 0);
  EXPECT_EQ(ReadSound(), 1);
  EXPECT_EQ(ReadCompactThreshold(), 200 * 1024);
  EXPECT_EQ(ReadCompactChoice(), 11);
  EXPECT_EQ(ReadTipState(), 0);
  EXPECT_EQ(ReadAddressBackground(), 1);
  EXPECT_EQ(ReadLastSection(), 302);
  EXPECT_EQ(ReadPlannerColors(), 0);
  EXPECT_EQ(ReadExpensesColors(), 0);
  EXPECT_EQ(ReadNotesSort(), 3);
  EXPECT_EQ(ReadCalendarView(), 1);
  for (auto read : {ReadMonthViewLook, ReadWeekViewLook}) {
    // The odd start values prove that the readers fill both outputs even when their keys are
    // missing.
    int back = -7, size = -7;  // whatever the caller held before
    read(&back, &size);
    EXPECT_EQ(back, 1);
    EXPECT_EQ(size, 2);
  }
  EXPECT_EQ(ReadFramePlacement(nullptr), -1) << "zoomed missing";
  EXPECT_EQ(Lines(), std::vector<std::string>{}) << "reading writes nothing here";
}

// A value out of range falls back to the setting's default, not to the nearest limit: a Notes sort
// of 7 gives 3, and colours of 5 give 0. Several rows store the same key again and expect the new
// value, so these readers must go back to the file on each call.
TEST_F(ViewPreferencesTest, OutOfRangeValuesClamp) {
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
    Store(c.section, c.key, c.stored);
    EXPECT_EQ(c.read(), c.expected) << c.section << " " << c.key << "=" << c.stored;
  }

  // Writing is stricter than reading here. 3 and 61 are stored as 15 and 60 is kept, although a
  // stored 200 was read back unchanged above.
  WriteDefaultDuration(3);
  EXPECT_EQ(Stored("CalendarDuration", "duration"), "15");
  WriteDefaultDuration(60);
  EXPECT_EQ(Stored("CalendarDuration", "duration"), "60");
  WriteDefaultDuration(61);
  EXPECT_EQ(Stored("CalendarDuration", "duration"), "15");
  WriteCalendarColors(5);
  EXPECT_EQ(Stored("CalendarColors", "colors"), "0");
}

// The stored number is in kilobytes and the threshold in bytes, so 300 gives 300 * 1024 = 307200.
// 9999999 * 1024 does not fit an int and stops at 2147483647. -1 passes through as it is, while 0
// and -5 give the default 204800. Values without a choice of their own report 14.
TEST_F(ViewPreferencesTest, CompactThresholdAndChoice) {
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
  // Choice 3 is unknown and is stored as -1, just like 14.
  const struct {
    int choice;
    const char* stored;
  } writes[] = {{10, "100"}, {11, "200"}, {12, "500"}, {13, "1000"}, {14, "-1"}, {3, "-1"}};
  for (const auto& w : writes) {
    WriteCompactThreshold(w.choice);
    EXPECT_EQ(Stored("EmptySize", "EmptySize"), w.stored) << w.choice;
  }
}

TEST_F(ViewPreferencesTest, FramePlacement) {
  FramePlacementRect rect{1, 2, 3, 4};
  WriteFramePlacement(FrameShowState::kMinimised, FramePlacementRect{9, 9, 9, 9});
  // The result is the stored zoomed value, 1 for maximised and 0 for normal, or -1 when no
  // placement can be read.
  EXPECT_EQ(ReadFramePlacement(&rect), -1) << "nothing written while minimised";
  WriteFramePlacement(FrameShowState::kMaximised, FramePlacementRect{});
  EXPECT_EQ(ReadFramePlacement(&rect), 1);
  WriteFramePlacement(FrameShowState::kNormal, FramePlacementRect{10, 20, 610, 420});
  EXPECT_EQ(Stored("Coord", "zoomed"), "0");
  EXPECT_EQ(ReadFramePlacement(&rect), 0);
  EXPECT_EQ(rect.left + rect.top + rect.right + rect.bottom, 10 + 20 + 610 + 420);
  EXPECT_EQ(rect.bottom, 420);

  // One missing coordinate makes the whole placement unreadable, even though zoomed is still
  // stored as 0. The rectangle is then not partly filled.
  DeleteProfileKey(Path(), "Coord", "y1");
  rect = FramePlacementRect{1, 2, 3, 4};
  EXPECT_EQ(ReadFramePlacement(&rect), -1);
  EXPECT_EQ(rect.left, 1) << "the rectangle is left alone";

  // Any nonzero flag is expected to be stored as 1, shown here with 5.
  WriteChildZoomed(5);
  EXPECT_EQ(Stored("Coord", "zoomedchld"), "1");
}

TEST_F(ViewPreferencesTest, CachedSettings) {
  EXPECT_EQ(ReadAnimateSpeed(), 3);
  EXPECT_EQ(Stored("Animate", "speed"), "3") << "a missing speed is written";

  // The speed was read above and stays at 3, but the sound has not been read yet, so its first
  // read still sees the 0 stored here.
  Store("Animate", "speed", "7");
  Store("Sound", "sound", "0");
  EXPECT_EQ(ReadAnimateSpeed(), 3) << "read once per run";
  EXPECT_EQ(ReadSound(), 0);
  Store("Sound", "sound", "1");
  EXPECT_EQ(ReadSound(), 0);

  // The write functions change the cached value too, so the reads below see the new settings at
  // once. The 9 is reduced to 1 both in memory and in the file.
  WriteSound(1);
  WriteAnimate(0);
  WriteSectionAnimate(9);
  WriteAnimateSpeed(5);
  EXPECT_EQ(ReadSound(), 1);
  EXPECT_EQ(ReadAnimate(), 0);
  EXPECT_EQ(ReadSectionAnimate(), 1);
  EXPECT_EQ(Stored("Animate", "sec_animate"), "1");
  EXPECT_EQ(ReadAnimateSpeed(), 5);

  // Setting the same path again is enough to drop the cached values, so the 1 stored behind the
  // cache is now read.
  SetUserSettingsFile(Path());
  Store("Animate", "animate", "1");
  EXPECT_EQ(ReadAnimate(), 1) << "a new settings file starts unread";
}

TEST_F(ViewPreferencesTest, TipFlagFollowsReadsAndWrites) {
  WriteTipState(1);
  EXPECT_EQ(GetTipFlag(), 1);
  EXPECT_EQ(Stored("Tip", "State"), "1");
  // This changes the file alone. The flag keeps its 1 until ReadTipState reads the file and
  // refreshes it.
  Store("Tip", "State", "0");
  EXPECT_EQ(GetTipFlag(), 1);
  EXPECT_EQ(ReadTipState(), 0);
  EXPECT_EQ(GetTipFlag(), 0);
}

TEST_F(ViewPreferencesTest, LastSectionAndDefaultView) {
  // This read also writes the two missing keys with their defaults, unlike the readers in
  // MissingKeysGiveDefaults.
  EXPECT_EQ(ReadDefaultView(), 0);
  EXPECT_EQ(Stored("LastSection", "Section"), "302");
  EXPECT_EQ(Stored("LastSection", "DefaultView"), "0");

  // A first argument of 150 is remembered as the section and turns the default view on. With -1
  // the view is off and the second argument, 151, is remembered in its place.
  WriteLastSection(150, 151);
  EXPECT_EQ(ReadDefaultView(), 1);
  EXPECT_EQ(ReadLastSection(), 150);
  WriteLastSection(-1, 151);
  EXPECT_EQ(ReadDefaultView(), 0);
  EXPECT_EQ(ReadLastSection(), 151) << "the active section is remembered";
}

// With an empty path the setters have nowhere to write and the readers return defaults. Even
// ReadAnimateSpeed, which otherwise stores a missing speed, must leave the earlier file path
// untouched.
TEST_F(ViewPreferencesTest, NoFileNoWrites) {
  SetUserSettingsFile("");
  EXPECT_EQ(WriteDefaultUserSettings(), 11);
  WriteNotesSort(1);
  EXPECT_EQ(ReadNotesSort(), 3);
  EXPECT_EQ(ReadAnimateSpeed(), 3);
  EXPECT_EQ(Lines(), std::vector<std::string>{});
}

}  // namespace
