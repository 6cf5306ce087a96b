/*
 * The tests move the flush switch between memory and the FileFlush section of an ini file in a
 * temporary folder. Each keeps the value its first SetSafeFlush returns and sets it back at the
 * end, because the switch outlives a test.
 */
#include "store/engine/safe_flush_setting.h"

#include <gtest/gtest.h>

#include "platform/file_io.h"
#include "platform/profile.h"
#include "testsupport/test_folder.h"

namespace {

TEST(SafeFlushSetting, ReadFromTheUsersFile) {
  TestFolder folder;
  const std::string users = folder.File("orgusers.ini");
  const int original = SetSafeFlush(1);
  // A stored number other than 0 reads as 1, be it 7 or -3. A missing key leaves the switch as it
  // was, so that case starts once from 1 and once from 0.
  struct {
    const char* stored;  // null: key missing
    int before;
    int after;
  } cases[] = {{"7", 0, 1},  {"0", 1, 0},     {"1", 0, 1},
               {"-3", 0, 1}, {nullptr, 1, 1}, {nullptr, 0, 0}};
  for (const auto& c : cases) {
    // Clears the key of the row before, which a null row would otherwise read.
    DeleteProfileKey(users, "FileFlush", "flush");
    if (c.stored) WriteProfileText(users, "FileFlush", "flush", c.stored);
    SetSafeFlush(c.before);
    ReadSafeFlushSetting(users);
    EXPECT_EQ(GetSafeFlush(), c.after) << (c.stored ? c.stored : "missing") << " from " << c.before;
  }
  SetSafeFlush(original);
}

TEST(SafeFlushSetting, WrittenAndSwitchedTemporarily) {
  TestFolder folder;
  const std::string users = folder.File("orgusers.ini");
  const int original = SetSafeFlush(0);
  EXPECT_TRUE(WriteSafeFlushSetting(users));
  EXPECT_EQ(ReadProfileText(users, "FileFlush", "flush", ""), "0");
  EXPECT_EQ(SetSafeFlush(1), 0) << "the old value comes back for restoring";
  EXPECT_TRUE(WriteSafeFlushSetting(users));
  EXPECT_EQ(ReadProfileText(users, "FileFlush", "flush", ""), "1");
  SetSafeFlush(original);
}

}  // namespace
