/*
 * Exercises the day index at the front of the item file, and the opening, creation and checking of
 * that file together with its free-space map. The tests compare raw file bytes with expected
 * images, so they pin the layout on disk as well as the values returned. Most of them start from
 * the fixture's fresh, open database, close it, plant altered bytes, then run the check or open
 * the file again. File faults are counted from the moment they are armed, so each must be armed
 * right before the operation it is meant to hit.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "store/engine/dates.h"
#include "store/engine/day_slot_uses.h"
#include "store/engine/item_file_check.h"
#include "store/engine/tests/index_file_bytes.h"
#include "store/engine/tests/item_file_fixture.h"

namespace {

// What a new "organiz.fl" holds: every byte 0xFF but the stamp 60 at 74323.
std::string NewItemFileImage() {
  // An entry is 29 bytes and 15372 of them make 445788 bytes. The stamp sits in entry 2562, at its
  // offset 25: 2562 * 29 + 25 = 74323. All other bytes stay 0xFF, so every other head reads as -1,
  // the mark for no chain.
  std::string image(kDayIndexBytes, '\xFF');
  std::int32_t stamp = kCurrentDataVersion;
  std::memcpy(&image[74323], &stamp, sizeof stamp);
  return image;
}

using DayIndexTableTest = ItemFileTest;

TEST_F(DayIndexTableTest, NewDatabaseFolderGetsInitialFiles) {
  std::string item = ReadWholeFile(ItemPath());
  ASSERT_EQ(item.size(), 445788u);
  EXPECT_TRUE(item == NewItemFileImage());
  EXPECT_EQ(Int32At(item, 74323), 60);

  DayIndexEntry entry;
  // The stamp is read back through the table as the special head of its day slot, so that slot's
  // special head must never be followed as a chain.
  ASSERT_EQ(TheDayIndexTable().GetEntry(&entry, kVersionStampDaySlot), 1);
  EXPECT_EQ(+entry.specialHead, 60);
  EXPECT_EQ(+entry.calendarHead, -1);
  EXPECT_EQ(TheDayIndexTable().EntryCount(), 15372);

  // The map is compared only once the database is closed; a new one is 2048 zero bytes.
  CloseItemFile();
  EXPECT_EQ(ReadWholeFile(MapPath()), std::string(2048, '\0'));
  ASSERT_EQ(OpenItemFile(folder_.path()), 1);
  // A second open is refused with -1 instead of replacing the tables in use, and the day index
  // refuses on its own as well.
  EXPECT_EQ(OpenItemFile(folder_.path()), -1) << "already open";
  EXPECT_EQ(TheDayIndexTable().Open(ItemPath()), -1);
}

TEST_F(DayIndexTableTest, EntriesAreWrittenThroughAndRangeChecked) {
  DayIndexEntry entry = EmptyDayIndexEntry();
  entry.calendarHead = 500000;
  SetDayField(&entry, DayField::Todo, 600000);
  // 15371 is the last valid slot. Its entry starts at 15371 * 29 = 445759, with the calendar head
  // at offset 9 and the to-do head at offset 13.
  ASSERT_EQ(TheDayIndexTable().PutEntry(entry, 15371), 1);
  // The file is read while the table is still open: a stored entry must reach the file at once,
  // not at close.
  std::string item = ReadWholeFile(ItemPath());
  EXPECT_EQ(Int32At(item, 15371 * 29 + 9), 500000);
  EXPECT_EQ(Int32At(item, 15371 * 29 + 13), 600000);

  // The two values just outside the range 0 to 15371.
  for (int bad : {-1, 15372}) {
    EXPECT_EQ(TheDayIndexTable().GetEntry(&entry, bad), -1);
    EXPECT_EQ(TheDayIndexTable().PutEntry(entry, bad), -1);
  }
  // Opening again drops what the table held in memory, so the values below come from the file.
  Reopen();
  ASSERT_EQ(TheDayIndexTable().GetEntry(&entry, 15371), 1);
  EXPECT_EQ(+entry.calendarHead, 500000);
  EXPECT_EQ(GetDayField(entry, DayField::Todo), 600000);
}

TEST_F(DayIndexTableTest, FailedEntryWriteKeepsTheOldEntry) {
  for (FaultMode mode : {FaultMode::FailOperation, FaultMode::ShortWrite}) {
    DayIndexEntry entry;
    ASSERT_EQ(TheDayIndexTable().GetEntry(&entry, 40), 1);  // read: the fault hits the write
    entry.specialHead = 123456;
    ArmFileFault(1, mode);
    int result = TheDayIndexTable().PutEntry(entry, 40);
    DisarmFileFault();
    ASSERT_TRUE(FileFaultFired());
    EXPECT_EQ(result, -1);
    // The copy in memory must not run ahead of the file: after the failed write the table still
    // answers with the old head, -1. The second fault mode also relies on this, since it starts
    // from the same entry.
    ASSERT_EQ(TheDayIndexTable().GetEntry(&entry, 40), 1);
    EXPECT_EQ(+entry.specialHead, -1);
    EXPECT_TRUE(ReadWholeFile(ItemPath()) == NewItemFileImage()) << "no torn entry";
  }
}

// The index is read in pieces when an entry of one is first asked for: an entry across two
// pieces, an entry stored in a piece not read yet (its neighbours keep what the file holds), and
// a piece whose read failed is read again by the next request.
TEST_F(DayIndexTableTest, EntriesAreReadPieceByPieceWhenFirstAskedFor) {
  CloseItemFile();
  std::string item = NewItemFileImage();
  for (int slot = 0; slot < kDayIndexEntryCount; ++slot) {
    // Each slot gets a head of its own, so a piece loaded at the wrong place shows up as a wrong
    // number.
    std::int32_t head = kFirstChainPosition + slot;
    std::memcpy(&item[static_cast<size_t>(slot) * 29 + 9], &head, sizeof head);
  }
  ASSERT_TRUE(WriteWholeFile(ItemPath(), item));
  ASSERT_EQ(OpenItemFile(folder_.path()), 1);
  // 65536 / 29 gives slot 2259. It starts at 65511, so its first 25 bytes lie before the boundary
  // at 65536 and its special head right after it.
  const int across = 65536 / 29;  // bytes 65511 to 65539
  DayIndexEntry entry;
  // Armed after the open, so the fault hits the first read of a piece and not the opening of a
  // file.
  ArmFileFault(1, FaultMode::FailOperation);
  EXPECT_EQ(TheDayIndexTable().GetEntry(&entry, across), -1);
  EXPECT_TRUE(FileFaultFired());
  DisarmFileFault();
  ASSERT_EQ(TheDayIndexTable().GetEntry(&entry, across), 1);
  EXPECT_EQ(+entry.calendarHead, kFirstChainPosition + across);

  entry = EmptyDayIndexEntry();
  entry.calendarHead = 7;
  // Slot 12000 starts at byte 348000, far from the pieces read so far. Storing it must not leave
  // the rest of its piece marked as loaded with wrong contents; the loop below compares every slot
  // to prove that.
  ASSERT_EQ(TheDayIndexTable().PutEntry(entry, 12000), 1);
  std::memcpy(&item[12000 * 29], &entry, sizeof entry);
  for (int slot = 0; slot < kDayIndexEntryCount; ++slot) {
    ASSERT_EQ(TheDayIndexTable().GetEntry(&entry, slot), 1);
    ASSERT_EQ(std::memcmp(&entry, &item[static_cast<size_t>(slot) * 29], sizeof entry), 0) << slot;
  }
  EXPECT_TRUE(ReadWholeFile(ItemPath()) == item);
}

// A file cut off while it was created (no free-space map yet) holds no record; its missing
// entries are completed.
TEST_F(DayIndexTableTest, ShortItemFileIsCompletedOnlyWhileItsCreationWasCutOff) {
  CloseItemFile();
  // The missing map is what tells an unfinished creation from a file that lost its end; with the
  // map in place the same 100 bytes count as damaged.
  ASSERT_TRUE(DeleteFileByName(MapPath()));
  // 100 bytes are three whole entries and 13 bytes of the fourth, so completion has to start in
  // the middle of an entry.
  std::string start = NewItemFileImage().substr(0, 100);
  ASSERT_TRUE(WriteWholeFile(ItemPath(), start));
  EXPECT_EQ(CheckItemFile(folder_.path()), ItemFileState::kUnfinished);
  ASSERT_EQ(OpenItemFile(folder_.path()), 1);
  EXPECT_TRUE(ReadWholeFile(ItemPath()) == NewItemFileImage());
  EXPECT_EQ(CheckItemFile(folder_.path()), ItemFileState::kSound);
}

// A file that lost its end (its map exists, or a head points past the end) is refused as it is.
TEST_F(DayIndexTableTest, AShortFileThatHadRecordsIsDamagedAndNeverRegrown) {
  CloseItemFile();
  DayIndexEntry entry = EmptyDayIndexEntry();
  entry.calendarHead = kFirstChainPosition;
  std::string withHead = NewItemFileImage().substr(0, 200);
  // Slot 3 lies at bytes 87 to 115, inside the 200 kept, while its head points to a place beyond
  // them. That proves a record once existed, even without a map.
  std::memcpy(&withHead[29 * 3], &entry, sizeof entry);
  struct Case {
    std::string bytes;
    bool keepMap;
  };
  // The case without a map comes last because the map is deleted for good; a case after it could
  // no longer rely on having one.
  const Case cases[] = {{"", true}, {NewItemFileImage().substr(0, 100), true}, {withHead, false}};
  for (const Case& c : cases) {
    if (!c.keepMap) DeleteFileByName(MapPath());
    ASSERT_TRUE(WriteWholeFile(ItemPath(), c.bytes));
    EXPECT_EQ(CheckItemFile(folder_.path()), ItemFileState::kDamaged) << c.bytes.size();
    EXPECT_THROW(OpenItemFile(folder_.path()), FatalExit) << c.bytes.size();
    CloseItemFile();
    EXPECT_EQ(ReadWholeFile(ItemPath()), c.bytes) << "nothing written";
  }
}

TEST_F(DayIndexTableTest, HeadsChainsAndHolesOutsideTheFileMarkItDamaged) {
  ChainStore store;
  // One record with 8 fixed bytes and the text "text" goes in as the first chain record, right at
  // kDayIndexBytes. The cases below corrupt its fields by offset: next position at 0, text length
  // at 4.
  ASSERT_EQ(store.RecordSetInit(ItemFileHandle(), 4, 8), 1);
  char fixed[8] = "key1";
  ASSERT_EQ(store.InsertIntoDaySlot(10, DayField::Calendar, fixed, "text", 4, kChainAllowEqual), 1);
  CloseItemFile();
  EXPECT_EQ(CheckItemFile(folder_.path()), ItemFileState::kSound);
  const std::string item = ReadWholeFile(ItemPath());
  const std::string map = ReadWholeFile(MapPath());
  auto withInt32 = [](std::string bytes, size_t offset, std::int32_t value) {
    std::memcpy(&bytes[offset], &value, sizeof value);
    return bytes;
  };
  // The first position past the file, thus the smallest one that is too large.
  const std::int32_t end = static_cast<std::int32_t>(item.size());
  struct Case {
    const char* what;
    std::string item;
    std::string map;
  };
  // Each case breaks one rule and keeps the rest sound. A chain position must lie behind the day
  // index and before the end, a chain must not return to itself, and a hole, stored in the map as
  // length then position, must lie within the record area too.
  const Case cases[] = {
      {"head past the end", withInt32(item, 29 * 10 + 9, end), map},
      {"head inside the day index", withInt32(item, 29 * 11 + 13, 29), map},
      {"next past the end", withInt32(item, kDayIndexBytes, end + 100), map},
      {"chain loop", withInt32(item, kDayIndexBytes, kDayIndexBytes), map},
      {"text past the end", withInt32(item, kDayIndexBytes + 4, 1000), map},
      {"half the file", item.substr(0, item.size() / 2), map},
      {"hole past the end", item, withInt32(withInt32(map, 0, 16), 4, end)},
      {"hole in the day index", item, withInt32(withInt32(map, 0, 16), 4, 0)},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(WriteWholeFile(ItemPath(), c.item));
    ASSERT_TRUE(WriteWholeFile(MapPath(), c.map));
    EXPECT_EQ(CheckItemFile(folder_.path()), ItemFileState::kDamaged) << c.what;
  }
  // A record counts with its fixed part: a file cut inside it is damaged.
  auto fixedOf8 = [](int, DayField) -> std::int32_t { return 8; };
  ASSERT_TRUE(WriteWholeFile(MapPath(), map));
  ASSERT_TRUE(WriteWholeFile(ItemPath(), item));
  EXPECT_EQ(CheckItemFile(folder_.path(), fixedOf8), ItemFileState::kSound);
  // The record takes 8 bytes of links, 8 fixed and 4 of text, 20 in all, and 14 are left. Without
  // the fixed part 12 would be enough, so only a check that is told the fixed size sees the cut.
  ASSERT_TRUE(WriteWholeFile(ItemPath(), item.substr(0, kDayIndexBytes + 8 + 8 + 4 - 6)));
  EXPECT_EQ(CheckItemFile(folder_.path(), fixedOf8), ItemFileState::kDamaged);
  ASSERT_TRUE(DeleteFileByName(ItemPath()));
  EXPECT_EQ(CheckItemFile(folder_.path()), ItemFileState::kMissing);
}

// The few day slots whose offset 25 holds a value, not a chain head, are read as values.
TEST_F(DayIndexTableTest, ValueSlotsAreNotTakenForChainHeads) {
  CloseItemFile();
  const std::string fresh = ReadWholeFile(ItemPath());
  auto withSpecial = [&](std::vector<std::pair<int, std::int32_t>> slots) {
    std::string bytes = fresh;
    for (auto [slot, value] : slots) std::memcpy(&bytes[slot * 29 + 25], &value, sizeof value);
    return bytes;
  };
  // Ids 0 to 99 use 100 day slots in a row, from 2 January to 11 April 1998. A taken slot holds
  // its own id, so slot firstId + 2 may hold 2 but not 7.
  const int firstId = LinkProjectIdSlot(0);
  ASSERT_EQ(firstId, GetDayIndex(1998, 1, 2));
  EXPECT_EQ(LinkProjectIdSlot(99), GetDayIndex(1998, 4, 11));
  struct Case {
    const char* what;
    std::string item;
    ItemFileState state;
  };
  const Case cases[] = {
      {"the two first link project ids taken", withSpecial({{firstId, 0}, {firstId + 1, 1}}),
       ItemFileState::kSound},
      {"the last id taken", withSpecial({{LinkProjectIdSlot(99), 99}}), ItemFileState::kSound},
      {"reserved values of the repair tool", withSpecial({{366, 3}, {371, 12345}}),
       ItemFileState::kSound},
      {"an id slot holding another id", withSpecial({{firstId + 2, 7}}), ItemFileState::kDamaged},
      {"a link project head inside the day index", withSpecial({{GetDayIndex(1998, 1, 1), 1}}),
       ItemFileState::kDamaged},
      {"a note folder head inside the day index", withSpecial({{GetDayIndex(1997, 1, 10), 1}}),
       ItemFileState::kDamaged},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(WriteWholeFile(ItemPath(), c.item));
    EXPECT_EQ(CheckItemFile(folder_.path()), c.state) << c.what;
  }
}

TEST_F(DayIndexTableTest, UnopenableFilesEndTheProgramWithoutLosingThem) {
  CloseItemFile();
  DayIndexEntry entry = EmptyDayIndexEntry();
  // The marker 777777 lets the end of the test tell the kept file from a recreated one.
  entry.calendarHead = 777777;
  std::string item = NewItemFileImage();
  std::memcpy(&item[29 * 5], &entry, sizeof entry);
  ASSERT_TRUE(WriteWholeFile(ItemPath(), item));

  struct Case {
    const char* name;
    std::string path;
    const char* message;
  } cases[] = {
      {"item file", ItemPath(), "Error in creating a database. No.12"},
      {"map", MapPath(), "Error in creating a database. No.8"},
  };
  for (const Case& c : cases) {
    // Holding the file without sharing makes the program's own open fail although the file exists.
    FileHandle holder = OpenExistingFile(c.path, kAccessReadWrite, kShareNone);
    ASSERT_NE(holder, kNoFile) << c.name;
    std::string text;
    try {
      OpenItemFile(folder_.path());
    } catch (const FatalExit& e) {
      text = e.text;
    }
    EXPECT_EQ(text, c.message) << c.name;
    // The failed open may have left the other file open, so everything is closed before the next
    // case.
    CloseItemFile();
    CloseFile(holder);
  }
  // An open that fails once must not make the file look missing and recreate it.
  ArmFileFault(1, FaultMode::FailOperation);
  EXPECT_THROW(OpenItemFile(folder_.path()), FatalExit);
  DisarmFileFault();
  CloseItemFile();
  EXPECT_TRUE(ReadWholeFile(ItemPath()) == item);
  ASSERT_EQ(OpenItemFile(folder_.path()), 1);
  ASSERT_EQ(TheDayIndexTable().GetEntry(&entry, 5), 1);
  EXPECT_EQ(+entry.calendarHead, 777777);
}

// Whatever file operation of the creation fails, the program ends with the message of its
// step, and the next open leaves a whole new item file and map.
TEST(DayIndexTableCreation, EveryFailedStepEndsCleanlyAndTheNextOpenRecovers) {
  ScopedHooks fatal(kFatalExitThrows);
  std::set<std::string> messages;
  for (FaultMode mode : {FaultMode::FailOperation, FaultMode::ShortWrite}) {
    // No count of operations is fixed here: nth grows until a creation finishes before the fault
    // is reached, and that run ends the loop.
    for (int nth = 1;; ++nth) {
      TestFolder folder("create");
      ArmFileFault(nth, mode);
      try {
        OpenItemFile(folder.path());
      } catch (const FatalExit& e) {
        messages.insert(e.text);
      }
      bool fired = FileFaultFired();
      DisarmFileFault();
      CloseItemFile();
      if (!fired) break;
      ASSERT_EQ(OpenItemFile(folder.path()), 1);
      CloseItemFile();
      EXPECT_TRUE(ReadWholeFile(folder.File("organiz.fl")) == NewItemFileImage())
          << "fault " << nth;
    }
  }
  // The messages of both modes are pooled. One that is absent means no fault led to that step's
  // own message.
  for (const char* expected : {"No.8", "No.9", "No.12", "No.13", "No.14"})
    EXPECT_EQ(messages.count(std::string("Error in creating a database. ") + expected), 1u)
        << expected;
}

}  // namespace
