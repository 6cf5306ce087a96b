/*
 * The tests write the to-do filter to a settings file in a temporary folder and read it back, both
 * through the functions under test and as raw profile text. Raw access lets them plant half,
 * overlong or damaged values and see what the readers make of them. Today is fixed where a missing
 * date has to fall back on it.
 */
#include "store/engine/todo_filter_settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/file_io.h"
#include "platform/profile.h"
#include "store/engine/today.h"
#include "store/engine/user_settings_file.h"
#include "testsupport/test_folder.h"

namespace {

// Only names the settings file; it does not exist until a test writes to it. TearDown resets the
// name and the fixed today, which are shared by the process.
class TodoFilterSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { SetUserSettingsFile(Path()); }
  void TearDown() override {
    SetUserSettingsFile("");
    SetFixedToday(-1, -1, -1);
  }
  std::string Path() const { return folder_.File("user.mli"); }
  // A failed ASSERT in a helper leaves only the helper, and the test goes on with the failure
  // recorded.
  void Store(const char* section, const char* key, const char* value) {
    ASSERT_TRUE(WriteProfileText(Path(), section, key, value));
  }
  // The marker tells a missing key from one stored without text.
  std::string Stored(const char* section, const char* key) {
    return ReadProfileText(Path(), section, key, "<missing>");
  }

  TestFolder folder_;
};

TEST_F(TodoFilterSettingsTest, MissingKeysGiveDefaultsAndWriteNothing) {
  // The default filter date is today's month and year, so it is fixed to get 4 and 2003.
  SetFixedToday(15, 4, 2003);
  EXPECT_EQ(ReadTodoDefaultFilter(), 5);
  int month = 0, year = 0;
  char category[kTodoCategorySize];
  std::uint8_t status = 0, priority = 0;
  ReadTodoFilter(&month, &year, category, &status, &priority);
  EXPECT_EQ(month, 4);
  EXPECT_EQ(year, 2003);
  EXPECT_STREQ(category, "Uncategorized");
  EXPECT_EQ(status, 2);
  EXPECT_EQ(priority, 1);
  EXPECT_FALSE(NameExists(Path())) << "reading writes nothing";
}

TEST_F(TodoFilterSettingsTest, TodoFilterParts) {
  SetFixedToday(15, 4, 2003);
  const int month = 11, year = 2004;
  const std::uint8_t status = 3, priority = 7;
  WriteTodoFilter(&month, &year, "Calls", &status, &priority);
  EXPECT_EQ(Stored("ToDo", "filter_date"), "11 2004");

  int readMonth = 0, readYear = 0;
  char category[kTodoCategorySize];
  std::uint8_t readStatus = 0, readPriority = 0;
  ReadTodoFilter(&readMonth, &readYear, category, &readStatus, &readPriority);
  // Month and year in one number: 11 * 10000 + 2004 = 112004.
  EXPECT_EQ(readMonth * 10000 + readYear, 112004);
  EXPECT_STREQ(category, "Calls");
  EXPECT_EQ(readStatus, 3);
  EXPECT_EQ(readPriority, 7);

  // Null pointers skip their part; the date needs both numbers.
  const int otherMonth = 2;
  WriteTodoFilter(&otherMonth, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(Stored("ToDo", "filter_date"), "11 2004");
  // An odd value beforehand shows that a read without a year pointer leaves the month alone.
  readMonth = -7;
  ReadTodoFilter(&readMonth, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(readMonth, -7);

  // The stored text has a month but no year, so both come from the fixed today: 4 * 10000 + 2003 =
  // 42003.
  Store("ToDo", "filter_date", "12");
  Store("ToDo", "filter_categories", "A category name longer than twenty-four");
  ReadTodoFilter(&readMonth, &readYear, category, nullptr, nullptr);
  EXPECT_EQ(readMonth * 10000 + readYear, 42003) << "a half date gives today's";
  // The long name was stored whole, so it is the reader that cuts it to 24 characters and ends it.
  EXPECT_STREQ(category, "A category name longer t");
}

TEST_F(TodoFilterSettingsTest, CustomFilterStructure) {
  TodoCustomFilter filter;
  auto* bytes = reinterpret_cast<unsigned char*>(&filter);
  // Neighbouring bytes differ, so a shifted or partly restored structure would not compare equal.
  for (size_t i = 0; i < sizeof filter; ++i) bytes[i] = static_cast<unsigned char>(i * 7);
  TodoCustomFilter read;
  // Filled with another pattern, so that the match further down has to come from the read.
  std::memset(&read, 0xAA, sizeof read);
  EXPECT_EQ(ReadTodoCustomFilter(&read), -1);

  WriteTodoCustomFilter(filter);
  EXPECT_EQ(ReadTodoCustomFilter(&read), 1);
  EXPECT_EQ(std::memcmp(&read, &filter, sizeof read), 0);

  std::string text = Stored("ToDo", "custom_struct");
  // Changes one character whatever it was: a '0' becomes '1', anything else becomes '0'.
  text[10] = text[10] == '0' ? '1' : '0';
  Store("ToDo", "custom_struct", text.c_str());
  TodoCustomFilter untouched, expected;
  // Two equal fills let the comparison show that a failed read writes nothing into the caller's
  // structure.
  std::memset(&untouched, 0x55, sizeof untouched);
  std::memset(&expected, 0x55, sizeof expected);
  EXPECT_EQ(ReadTodoCustomFilter(&untouched), -1) << "a damaged structure reads as absent";
  EXPECT_EQ(std::memcmp(&untouched, &expected, sizeof untouched), 0);
  Store("ToDo", "custom_struct", text.substr(0, 100).c_str());
  EXPECT_EQ(ReadTodoCustomFilter(&untouched), -1) << "a short structure reads as absent";
}

}  // namespace
