/*
 * Checks which converter a database's data stamp calls for, how much free space its files report
 * and when compacting is offered. Every test starts with a new folder "Db" that SetUp makes and
 * sets as the open database, and puts the files it needs there. The compaction tests build on the
 * counting: the free map and the address stack give the space, user.mli gives the limit in KB.
 */
#include "shell/frame/data_version.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/profile.h"
#include "shell/frame/tests/program_folder_fixture.h"
#include "store/engine/heap_free_map.h"
#include "store/engine/item_file.h"
#include "store/engine/user_settings_file.h"
#include "testsupport/test_folder.h"

namespace {

class DataVersionTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    folder_ = ProgramPath("Db");
    ASSERT_TRUE(CreateFolder(folder_));
    SetDatabaseFolder(folder_);
    SetDatabaseName("Db");
  }
  // Overwrites the four stamp bytes at offset 74323 and leaves the rest of the item file alone.
  // The file must already exist at its full size, so a DayIndexTable has to have been opened on it
  // first. A failed ASSERT here only leaves this helper, and the test goes on.
  void WriteStamp(std::int32_t stamp) {
    std::string bytes = ReadWholeFile(MakeDatabasePath(kItemFileName));
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(kDayIndexBytes));
    std::memcpy(bytes.data() + 74323, &stamp, sizeof stamp);
    ASSERT_TRUE(WriteWholeFile(MakeDatabasePath(kItemFileName), bytes));
  }

  std::string folder_;
};

TEST_F(DataVersionTest, ANewItemFileIsCurrentAndOlderStampsPickTheirConverter) {
  EXPECT_EQ(ReadDataStamp(), kCurrentDataStamp);
  EXPECT_FALSE(FileExists(MakeDatabasePath(kItemFileName)) == 1) << "read without making it";
  {
    // Opening the table creates the item file; the block ends the table's life before the stamp is
    // read from the file again.
    DayIndexTable table;
    table.Open(MakeDatabasePath(kItemFileName));
  }
  EXPECT_EQ(ReadDataStamp(), kCurrentDataStamp);
  EXPECT_EQ(ConverterForStamp(kCurrentDataStamp), nullptr);
  struct Case {
    std::int32_t stamp;
    const char* converter;
  };
  // The converter does not follow the size of the stamp: 31 and 45 have their own, while 59 and 61
  // share one with 0 and -1.
  const Case cases[] = {{0, "Velmor2.exe"},  {-1, "Velmor2.exe"}, {31, "Velmor4.exe"},
                        {45, "Velmor5.exe"}, {59, "Velmor2.exe"}, {61, "Velmor2.exe"}};
  for (const Case& c : cases) {
    WriteStamp(c.stamp);
    EXPECT_EQ(ReadDataStamp(), c.stamp);
    EXPECT_STREQ(ConverterForStamp(c.stamp), c.converter) << c.stamp;
  }
}

TEST_F(DataVersionTest, FreeSpaceCountsWholeMapPagesAndFreedAddressSlots) {
  EXPECT_EQ(CountFreeSpace(), -1) << "no free-space map";
  // Two whole pages and a partial third whose hole is ignored.
  std::vector<FreeMapPair> pairs(kFreeMapPairsPerPage * 2 + 3, FreeMapPair{0, 0});
  // The first number of a pair is the one counted: 100 + 40 gives 140, and the 1000 on the partial
  // page adds nothing.
  pairs[0] = {100, 500000};
  pairs[kFreeMapPairsPerPage + 7] = {40, 600000};
  pairs[kFreeMapPairsPerPage * 2 + 1] = {1000, 700000};
  ASSERT_TRUE(WriteWholeFile(MakeDatabasePath("organiz.emp"),
                             std::string(reinterpret_cast<const char*>(pairs.data()),
                                         pairs.size() * sizeof(FreeMapPair))));
  EXPECT_EQ(CountFreeSpace(), -1) << "no address stack";
  ASSERT_TRUE(WriteWholeFile(MakeDatabasePath("adress.emp"), ""));
  EXPECT_EQ(CountFreeSpace(), 140) << "an empty stack adds nothing";

  // 23 entries of 5 bytes: 21 freed (flag not 0), the rest in use; the last one is cut.
  std::string stack;
  for (int i = 0; i < 23; ++i) stack += std::string(1, i == 3 ? '\0' : '\1') + "abcd";
  // Entry 3 has the zero flag and the last entry is now 4 bytes long, so 23 - 2 = 21 count and the
  // sum is 140 + 70896 = 71036.
  stack.pop_back();
  ASSERT_TRUE(WriteWholeFile(MakeDatabasePath("adress.emp"), stack));
  EXPECT_EQ(CountFreeSpace(), 140 + 21 * 3376);
}

TEST_F(DataVersionTest, CompactionIsOfferedFromTheUsersThreshold) {
  std::vector<FreeMapPair> pairs(kFreeMapPairsPerPage, FreeMapPair{0, 0});
  pairs[0] = {200 * 1024, 500000};
  ASSERT_TRUE(WriteWholeFile(MakeDatabasePath("organiz.emp"),
                             std::string(reinterpret_cast<const char*>(pairs.data()),
                                         pairs.size() * sizeof(FreeMapPair))));
  EXPECT_FALSE(ShouldOfferCompaction()) << "no address stack: no question";
  ASSERT_TRUE(WriteWholeFile(MakeDatabasePath("adress.emp"), ""));
  EXPECT_TRUE(ShouldOfferCompaction()) << "200 KB reach the default threshold";
  WriteProfileInt(MakeDatabasePath("user.mli"), "EmptySize", "EmptySize", 500);
  // Each change of user.mli in this test is followed by this call before the next question; keep
  // the two together in new cases.
  SetUserSettingsFile("");
  EXPECT_FALSE(ShouldOfferCompaction());
  WriteProfileInt(MakeDatabasePath("user.mli"), "EmptySize", "EmptySize", -1);
  SetUserSettingsFile("");
  EXPECT_FALSE(ShouldOfferCompaction()) << "-1 never asks";
  WriteProfileInt(MakeDatabasePath("user.mli"), "EmptySize", "EmptySize", -2);
  SetUserSettingsFile("");
  EXPECT_TRUE(ShouldOfferCompaction()) << "only -1 means never";
  WriteProfileInt(MakeDatabasePath("user.mli"), "EmptySize", "EmptySize", 0);
  SetUserSettingsFile("");
  // An empty map leaves 0 bytes free, which would reach a limit of 0 if that were taken literally.
  ASSERT_TRUE(WriteWholeFile(MakeDatabasePath("organiz.emp"), ""));
  EXPECT_FALSE(ShouldOfferCompaction())
      << "0 is out of range: the default, which no free space reaches";
}

// The start's look from another thread names its folder: neither the open database's free space
// nor its settings file answer for it, and the settings file stays as it was.
TEST_F(DataVersionTest, ACompactionLookAnswersForTheFolderNamed) {
  std::vector<FreeMapPair> pairs(kFreeMapPairsPerPage, FreeMapPair{0, 0});
  pairs[0] = {2 * 1024, 500000};
  ASSERT_TRUE(WriteWholeFile(MakeDatabasePath("organiz.emp"),
                             std::string(reinterpret_cast<const char*>(pairs.data()),
                                         pairs.size() * sizeof(FreeMapPair))));
  ASSERT_TRUE(WriteWholeFile(MakeDatabasePath("adress.emp"), ""));
  WriteProfileInt(MakeDatabasePath("user.mli"), "EmptySize", "EmptySize", 1);
  const std::string other = ProgramPath("Other");
  ASSERT_TRUE(CreateFolder(other));
  SetDatabaseFolder(other);
  SetUserSettingsFile("");
  EXPECT_FALSE(ShouldOfferCompaction()) << "the open database has no free map";
  SetUserSettingsFile("");
  EXPECT_TRUE(ShouldOfferCompactionIn(folder_)) << "2 KB reach the folder's 1 KB";
  EXPECT_EQ(GetUserSettingsFile(), "");
  // MakeDatabasePath would now lead into "Other", so the path is joined from the folder's own.
  WriteProfileInt(JoinPath(folder_, "user.mli"), "EmptySize", "EmptySize", -1);
  EXPECT_FALSE(ShouldOfferCompactionIn(folder_)) << "the folder's own threshold: never";
}

}  // namespace
