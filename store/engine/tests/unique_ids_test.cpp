#include "store/engine/unique_ids.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/fatal.h"
#include "platform/fault_injection.h"
#include "platform/file_io.h"
#include "testsupport/test_folder.h"

namespace {

std::string Words(std::initializer_list<std::int32_t> words) {
  std::string bytes;
  for (std::int32_t word : words) bytes.append(reinterpret_cast<const char*>(&word), 4);
  return bytes;
}

class UniqueIdsTest : public ::testing::Test {
 protected:
  void TearDown() override { DisarmFileFault(); }
  std::string Path() const { return folder_.File("unique.fl"); }
  TestFolder folder_;
};

TEST_F(UniqueIdsTest, NewFileCountsFromZeroAndReusesLastInFirstOut) {
  EXPECT_EQ(OpenUniqueIds(Path()), 1);
  EXPECT_EQ(ReadWholeFile(Path()), Words({0}));
  EXPECT_EQ(AllocateUniqueId(), 0);
  EXPECT_EQ(AllocateUniqueId(), 1);
  EXPECT_EQ(AllocateUniqueId(), 2);
  ReleaseUniqueId(1);
  ReleaseUniqueId(0);
  EXPECT_EQ(ReadWholeFile(Path()), Words({3, 1, 0}));
  EXPECT_EQ(AllocateUniqueId(), 0);
  EXPECT_EQ(AllocateUniqueId(), 1);
  EXPECT_EQ(AllocateUniqueId(), 3);
  EXPECT_EQ(ReadWholeFile(Path()), Words({4, -1, -1}));
}

// Bulk work holds the file open and its words in memory: the ids and the file are those of an
// open for each call, once the holder ends (or a flush puts the words out), and the file is free
// again then.
TEST_F(UniqueIdsTest, HoldingTheFileOpenHandsOutTheSameIds) {
  std::vector<std::int32_t> ids[2];
  std::string files[2];
  for (int held = 0; held < 2; ++held) {
    const std::string path = folder_.File(held ? "held.fl" : "single.fl");
    ASSERT_EQ(OpenUniqueIds(path), 1);
    {
      std::optional<UniqueIdsHeldOpen> holder;
      if (held) holder.emplace();
      for (int i = 0; i < 3; ++i) ids[held].push_back(AllocateUniqueId());
      ReleaseUniqueId(1);
      ReleaseUniqueId(0);
      EXPECT_EQ(FlushUniqueIds(), 1);
      for (int i = 0; i < 3; ++i) ids[held].push_back(AllocateUniqueId());
      if (held) {
        EXPECT_EQ(FileExists(path), -1) << "held without sharing";
      }
    }
    EXPECT_EQ(FileExists(path), 1);
    files[held] = ReadWholeFile(path);
  }
  EXPECT_EQ(ids[0], (std::vector<std::int32_t>{0, 1, 2, 0, 1, 3}));
  EXPECT_EQ(ids[1], ids[0]);
  EXPECT_EQ(files[1], files[0]);
}

TEST_F(UniqueIdsTest, AHeldFileWhoseWordsCannotBeWrittenBackSaysSo) {
  ASSERT_EQ(OpenUniqueIds(Path()), 1);
  UniqueIdsHeldOpen holder;
  EXPECT_EQ(AllocateUniqueId(), 0);
  EXPECT_EQ(AllocateUniqueId(), 1);
  ArmFileFault(1, FaultMode::FailOperation);
  EXPECT_EQ(holder.Release(), -1);
  DisarmFileFault();
  EXPECT_EQ(holder.Release(), 1) << "let go once";
  EXPECT_EQ(AllocateUniqueId(), 0) << "the ids given out while held never reached the file";
}

TEST_F(UniqueIdsTest, OpenSkipsTakenBackEntriesAtTheEnd) {
  ASSERT_TRUE(WriteWholeFile(Path(), Words({5, 2, -1})));
  OpenUniqueIds(Path());
  EXPECT_EQ(AllocateUniqueId(), 2);
  EXPECT_EQ(ReadWholeFile(Path()), Words({5, -1, -1}));
  EXPECT_EQ(AllocateUniqueId(), 5);
  EXPECT_EQ(ReadWholeFile(Path()), Words({6, -1, -1}));

  ReleaseUniqueId(5);
  EXPECT_EQ(ReadWholeFile(Path()), Words({6, 5, -1})) << "pushed over the first taken-back entry";
  OpenUniqueIds(Path());
  EXPECT_EQ(AllocateUniqueId(), 5) << "the stack top survives a reopen";
}

TEST_F(UniqueIdsTest, ReleasingNoIdWritesNothing) {
  ASSERT_TRUE(WriteWholeFile(Path(), Words({7})));
  OpenUniqueIds(Path());
  ReleaseUniqueId(kNoUniqueId);
  EXPECT_EQ(ReadWholeFile(Path()), Words({7}));
  EXPECT_EQ(AllocateUniqueId(), 7);
}

TEST_F(UniqueIdsTest, FailuresHandOutNoId) {
  OpenUniqueIds(Path());
  EXPECT_EQ(AllocateUniqueId(), 0);

  // Open, read and write of the counter: each failure answers -1.
  for (int nth = 1; nth <= 3; ++nth) {
    ArmFileFault(nth, FaultMode::FailOperation);
    EXPECT_EQ(AllocateUniqueId(), kNoUniqueId) << "operation " << nth;
    EXPECT_TRUE(FileFaultFired());
    DisarmFileFault();
  }
  EXPECT_EQ(AllocateUniqueId(), 1) << "no id was lost or handed out twice";

  // A released id whose taking back cannot be written stays on the stack.
  ReleaseUniqueId(0);
  ArmFileFault(3, FaultMode::FailOperation);
  EXPECT_EQ(AllocateUniqueId(), kNoUniqueId);
  DisarmFileFault();
  EXPECT_EQ(AllocateUniqueId(), 0);
  EXPECT_EQ(AllocateUniqueId(), 2);

  // A release that cannot be written is not counted.
  ArmFileFault(2, FaultMode::FailOperation);
  ReleaseUniqueId(2);
  DisarmFileFault();
  EXPECT_EQ(ReadWholeFile(Path()), Words({3, -1}));
  EXPECT_EQ(AllocateUniqueId(), 3);
}

TEST_F(UniqueIdsTest, DamagedOrMissingFileHandsOutNoWrongId) {
  // A file cut before its counter takes the opener's first id, so no id in use comes again.
  ASSERT_TRUE(WriteWholeFile(Path(), std::string()));
  OpenUniqueIds(Path(), 40);
  EXPECT_EQ(ReadWholeFile(Path()), Words({40}));
  EXPECT_EQ(AllocateUniqueId(), 40);

  // Negative entries inside the stack are passed over like taken-back ones.
  ASSERT_TRUE(WriteWholeFile(Path(), Words({9, -1, 4, -5})));
  OpenUniqueIds(Path());
  EXPECT_EQ(AllocateUniqueId(), 4);
  EXPECT_EQ(AllocateUniqueId(), 9);

  ASSERT_TRUE(DeleteFileByName(Path()));
  EXPECT_EQ(AllocateUniqueId(), kNoUniqueId) << "a vanished file";
}

TEST_F(UniqueIdsTest, FatalWhenTheFileCannotBeMade) {
  ScopedHooks fatal(kFatalExitThrows);
  auto openAndCatch = [](const std::string& path) -> std::string {
    try {
      OpenUniqueIds(path);
    } catch (const FatalExit& exit) {
      return exit.text;
    }
    return "no fatal error";
  };
  EXPECT_EQ(openAndCatch(folder_.File("no/unique.fl")), "Error in creating a database. No.15");
  ArmFileFault(5, FaultMode::FailOperation);
  EXPECT_EQ(openAndCatch(Path()), "Error in creating a database. No.16");
  DisarmFileFault();
}

}  // namespace
