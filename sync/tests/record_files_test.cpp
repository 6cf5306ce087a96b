// The exchange files, the record set and the mirror: what they read from files another program
// wrote, and that a failed replacement never costs the file it replaces.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/fault_injection.h"
#include "store/engine/section_codes.h"
#include "sync/handheld_record_set.h"
#include "sync/mirror_file.h"
#include "sync/sync_markers.h"
#include "sync/tests/sync_fixture.h"

namespace {

// Checks the file layer of the synchronisation by writing files byte for byte and reading them
// through the record set, the mirror and the small readers for ids and markers. A set is loaded
// first and then works by index, with a filter on the status deciding which entries a search sees.
// Two tests make the first file operation fail, then the second and so on, until the call gets
// through, and compare the file with its state before. The rest covers torn tails, duplicate ids,
// the capacity and the return file.
SyncInfoRecord PalmInfo() {
  SyncInfoRecord info{};
  info.section = kHandheldNotes;
  info.useMirror = 1;
  std::strcpy(info.deviceName, "Palm");
  return info;
}

}  // namespace

// 0x104 is deleted because of its low byte 0x04, while 0x100 and 0x7FFFFF00 carry no attribute
// although they are not zero.
TEST(HandheldAttributes, OnlyTheLowByteCounts) {
  struct Case {
    std::int32_t attributes;
    bool changed, deleted, archived;
  } cases[] = {
      {0x104, false, true, false},       {0x100, false, false, false}, {0x82, true, false, true},
      {0x7FFFFF00, false, false, false}, {-1, true, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HasAttribute(c.attributes, kAttrChanged), c.changed) << c.attributes;
    EXPECT_EQ(HasAttribute(c.attributes, kAttrDeleted), c.deleted) << c.attributes;
    EXPECT_EQ(HasAttribute(c.attributes, kAttrArchived), c.archived) << c.attributes;
  }
  std::int32_t bits = 0x100;
  SetAttribute(&bits, kAttrDeleted, 1);
  SetAttribute(&bits, kAttrChanged, 1);
  SetAttribute(&bits, kAttrChanged, 0);
  // Changed was set and cleared again without a trace, and the bit above the low byte came
  // through: 0x100 with 0x04 added is 0x104.
  EXPECT_EQ(bits, 0x104);
}

TEST_F(SyncFilesTest, SyncInfoAndNewIdsFromTheHandheldSide) {
  SyncInfoRecord info;
  EXPECT_EQ(ReadSyncInfo(&info), -1) << "missing";
  // A whole record is 264 bytes, 8 before the name and 256 for it, so 263 is one short.
  ASSERT_TRUE(WriteWholeFile(SyncInfoPath(), std::string(263, 'x')));
  EXPECT_EQ(ReadSyncInfo(&info), -1) << "short";
  ASSERT_TRUE(WriteWholeFile(SyncInfoPath(), std::string(8, '\0') + std::string(256, 'N')));
  ASSERT_EQ(ReadSyncInfo(&info), 0);
  EXPECT_EQ(std::strlen(info.deviceName), 255u) << "a name without its NUL is ended in place";

  EXPECT_TRUE(LoadNewIdEntries().empty());
  std::vector<NewIdEntry> entries = {{7, 1, 2}, {8, 1, 3}, {9, 1, 2}};
  std::string bytes(reinterpret_cast<const char*>(entries.data()), sizeof(NewIdEntry) * 3);
  ASSERT_TRUE(WriteWholeFile(NewIdPath(), bytes + "xyz"));  // a torn last entry is left out
  std::vector<NewIdEntry> loaded = LoadNewIdEntries();
  ASSERT_EQ(loaded.size(), 3u);
  EXPECT_EQ(LookUpNewId(1, 2, loaded), 7u) << "the first of two for one key";
  EXPECT_EQ(LookUpNewId(1, 3, loaded), 8u);
  // The key 1, 2 is in the file, but its halves swapped must not match; 0 is the answer for a key
  // not found.
  EXPECT_EQ(LookUpNewId(2, 1, loaded), 0u) << "halves compared separately";
}

TEST_F(SyncFilesTest, RecordSetFindsThroughItsFilterAndTerminatesTexts) {
  PocketMemoRecord unterminated = Memo(5);
  // Fills the text to its last byte, leaving no NUL for a reader to stop at.
  std::memset(unterminated.text, 'a', sizeof unterminated.text);
  WriteRecords<PocketMemoRecord>(HandheldFilePath(HandheldFile::kRecords, kHandheldNotes),
                                 {Memo(4), unterminated, Memo(5, kAttrChanged)});
  ASSERT_TRUE(WriteWholeFile(
      HandheldFilePath(HandheldFile::kRecords, kHandheldNotes),
      ReadWholeFile(HandheldFilePath(HandheldFile::kRecords, kHandheldNotes)) + "partial"));
  HandheldRecordSet set(kDevicePalm, kHandheldNotes, sizeof(PocketMemoRecord), PalmInfo());
  ASSERT_EQ(set.Load(), 0);
  ASSERT_EQ(set.RecordCount(), 3) << "the partial record is no record";

  HandheldIndexEntry entry;
  // GetEntry and SetEntry return 1 for success and 0 past the end, whereas Load and ReadRecord
  // return 0 for success and -1 for failure.
  ASSERT_EQ(set.GetEntry(1, &entry), 1);
  entry.status = kEntryExcluded;
  // The entry is a copy; the new status counts only once it is stored back.
  ASSERT_EQ(set.SetEntry(1, entry), 1);
  set.SetFilter(kEntrySelected);
  EXPECT_EQ(set.FindById(5), 2) << "the excluded first 5 is not seen";
  EXPECT_EQ(set.FindAnyById(5), 1);
  // FindAnyById looked past the filter without changing it.
  EXPECT_EQ(set.Filter(), kEntrySelected);
  EXPECT_EQ(set.FindById(9), -1);
  EXPECT_EQ(set.GetEntry(3, &entry), 0);

  std::vector<int> walked;
  // The walk obeys the filter as well: of the indexes 0, 1 and 2 the excluded 1 is skipped, and a
  // negative index ends it.
  for (int i = set.First(&entry); i >= 0; i = set.Next(&entry)) walked.push_back(i);
  EXPECT_EQ(walked, (std::vector<int>{0, 2}));
  set.SetFilter(kFilterEvery);
  EXPECT_EQ(set.FindById(5), 1);

  PocketMemoRecord read;
  ASSERT_EQ(set.ReadRecord(1, &read), 0);
  // The last of the filled characters gave way to the NUL, so one less than the field size is
  // left.
  EXPECT_EQ(std::strlen(read.text), sizeof read.text - 1);
  EXPECT_EQ(set.ReadRecord(3, &read), -1);
}

TEST_F(SyncFilesTest, AppendStopsShortOfTheCapacity) {
  std::string path = HandheldFilePath(HandheldFile::kRecords, kHandheldNotes);
  {
    // A file of 49998 empty records, made without writing them all.
    FileHandle file = CreateNewFile(path);
    ASSERT_NE(file, kNoFile);
    // Seeks to one byte before the intended end; the single byte written there gives the file its
    // full length. The handle is closed before the set loads the file.
    ASSERT_EQ(
        SeekFile(file, 49998 * static_cast<std::int32_t>(sizeof(PocketMemoRecord)) - 1, kSeekStart),
        49998 * static_cast<std::int32_t>(sizeof(PocketMemoRecord)) - 1);
    ASSERT_EQ(WriteFileBytes(file, "", 1), 1);
    CloseFile(file);
  }
  HandheldRecordSet set(kDevicePalm, kHandheldNotes, sizeof(PocketMemoRecord), PalmInfo());
  ASSERT_EQ(set.Load(), 0);
  ASSERT_EQ(set.RecordCount(), 49998);
  PocketMemoRecord memo = Memo(77);
  HandheldIndexEntry entry{kEntrySelected, 77, 0, {}};
  EXPECT_EQ(set.Append(&memo, entry), 0);
  EXPECT_EQ(set.RecordCount(), 49999);
  // An appended record takes the old count as its index.
  EXPECT_EQ(set.FindById(77), 49998);
  // At 49999 records the set refuses more, and the refusal must leave the count alone.
  EXPECT_EQ(set.Append(&memo, entry), -1);
  EXPECT_EQ(set.RecordCount(), 49999);
}

TEST_F(SyncFilesTest, RewriteKeepsTheOldFileWhateverStepFails) {
  std::string path = HandheldFilePath(HandheldFile::kRecords, kHandheldNotes);
  std::vector<PocketMemoRecord> records = {Memo(1, 0, "one"), Memo(2, 0, "two"),
                                           Memo(3, 0, "three")};
  bool sawFailure = false, sawSuccess = false;
  // Each round fails a later file operation. Once nth is beyond the operations Rewrite makes,
  // nothing fails and the loop ends; the 100 only stops a loop that never succeeds.
  for (int nth = 1; nth < 100 && !sawSuccess; ++nth) {
    WriteRecords(path, records);
    std::string before = ReadWholeFile(path);
    HandheldRecordSet set(kDevicePalm, kHandheldNotes, sizeof(PocketMemoRecord), PalmInfo());
    ASSERT_EQ(set.Load(), 0);
    // Takes record 2 out, so a successful Rewrite leaves two records, with "three" at index 1.
    ASSERT_EQ(set.ClearById(2), 0);
    // Armed after loading, so that only the operations of Rewrite are counted, and disarmed before
    // the file is read back, or the fault could hit the check itself.
    ArmFileFault(nth, FaultMode::FailOperation);
    int result = set.Rewrite();
    DisarmFileFault();
    std::string after = ReadWholeFile(path);
    if (result == 0) {
      sawSuccess = true;
      ASSERT_EQ(after.size(), 2 * sizeof(PocketMemoRecord));
      EXPECT_STREQ(reinterpret_cast<const PocketMemoRecord*>(after.data())[1].text, "three");
    } else {
      sawFailure = true;
      EXPECT_EQ(after, before) << "fault " << nth;
    }
    // The file of this name must be gone after a failure as well as after a success.
    EXPECT_FALSE(NameExists(path + ".new")) << "fault " << nth;
  }
  // Without a failure the faults never reached Rewrite and the comparison was never made; without
  // a success the loop ran out before every step had its turn.
  EXPECT_TRUE(sawFailure && sawSuccess);
}

TEST_F(SyncFilesTest, MirrorRebuildTakesNewIdsAndKeepsTheFirstOfAnId) {
  std::string mirrorPath = HandheldFilePath(HandheldFile::kMirror, kHandheldNotes);
  std::string recordPath = HandheldFilePath(HandheldFile::kRecords, kHandheldNotes);
  WriteRecords<PocketMemoRecord>(mirrorPath, {Memo(99, 0, "old")});
  // A record the desktop sent as new still has id 0 here; only its desktop key can link it to the
  // id the handheld gave it.
  PocketMemoRecord sentAsNew = Memo(0, kAttrChanged, "new here");
  sentAsNew.head.desktopKeyLow = 5;
  sentAsNew.head.desktopKeyHigh = 6;
  WriteRecords<PocketMemoRecord>(
      recordPath, {Memo(3, kAttrChanged, "first"), Memo(3, 0, "second"),
                   Memo(4, kAttrDeleted, "gone"), Memo(8, kAttrArchived, "kept"), sentAsNew});
  MirrorFile mirror;
  ASSERT_EQ(mirror.Open(kDevicePalm, kHandheldNotes, mirrorPath), 1);
  EXPECT_EQ(mirror.Created(), 0);
  // Of the five records two remain. The second 3 repeats an id, 4 is deleted, 8 is archived, and
  // the record with id 0 finds 41 under its key 5, 6. The old 99 goes, since the mirror is built
  // anew and not added to.
  ASSERT_EQ(mirror.Rebuild(recordPath, {{41, 5, 6}}), 1);
  ASSERT_EQ(mirror.RecordCount(), 2);
  PocketMemoRecord read;
  ASSERT_EQ(mirror.ReadAt(0, &read), 1);
  // The plus hands the macro a value, so that it binds no reference to a field of the record.
  EXPECT_EQ(+read.head.deviceId, 3);
  EXPECT_STREQ(read.text, "first");
  EXPECT_EQ(+read.head.attributes, 0);
  ASSERT_EQ(mirror.ReadAt(1, &read), 1);
  EXPECT_EQ(+read.head.deviceId, 41);
  EXPECT_EQ(mirror.IndexOfId(99), -1);

  PocketMemoRecord changed = Memo(41, 0, "changed");
  EXPECT_EQ(mirror.Add(&changed), 0) << "one record per id";
  // Update replaces the record in its place: 41 is still at index 1 afterwards.
  EXPECT_EQ(mirror.Update(&changed), 1);
  ASSERT_EQ(mirror.ReadAt(1, &read), 1);
  EXPECT_STREQ(read.text, "changed");
}

TEST_F(SyncFilesTest, MirrorCompactKeepsTheMirrorWhateverStepFails) {
  std::string path = HandheldFilePath(HandheldFile::kMirror, kHandheldNotes);
  bool sawFailure = false, sawSuccess = false;
  for (int nth = 1; nth < 100 && !sawSuccess; ++nth) {
    WriteRecords<PocketMemoRecord>(path, {Memo(1, kAttrChanged, "a"), Memo(2, kAttrDeleted, "b"),
                                          Memo(3, kAttrArchived, "c")});
    std::string before = ReadWholeFile(path);
    MirrorFile mirror;
    ASSERT_EQ(mirror.Open(kDevicePalm, kHandheldNotes, path), 1);
    // Armed after Open, so the count starts with the first operation of Compact.
    ArmFileFault(nth, FaultMode::FailOperation);
    int result = mirror.Compact();
    DisarmFileFault();
    // The mirror lets go of the file before it is read back and before the next round writes it
    // again.
    mirror.Close();
    std::string after = ReadWholeFile(path);
    if (result == 1) {
      sawSuccess = true;
      // The deleted 2 and the archived 3 are dropped; 1 stays, with its changed mark cleared.
      ASSERT_EQ(after.size(), sizeof(PocketMemoRecord));
      const auto* kept = reinterpret_cast<const PocketMemoRecord*>(after.data());
      EXPECT_EQ(+kept->head.deviceId, 1);
      EXPECT_EQ(+kept->head.attributes, 0);
    } else if (after != before) {
      // Only the reopening failed: the compacted mirror is in place.
      EXPECT_EQ(after.size(), sizeof(PocketMemoRecord)) << "fault " << nth;
    } else {
      sawFailure = true;
    }
  }
  EXPECT_TRUE(sawFailure && sawSuccess);
}

TEST_F(SyncFilesTest, MarkersAndDeletedIdLogs) {
  EXPECT_EQ(IsSyncStartPending(), 0);
  // An empty file is enough: the marker counts by being there, not by what it holds.
  ASSERT_TRUE(WriteWholeFile(SyncStartMarkerPath(), ""));
  EXPECT_EQ(IsSyncStartPending(), 1);
  EXPECT_EQ(RemoveSyncStartMarker(), 1);
  EXPECT_EQ(IsSyncStartPending(), 0);
  EXPECT_EQ(WriteSyncReadyMarker(), 1);
  EXPECT_EQ(ReadWholeFile(SyncReadyMarkerPath()), "1");

  SyncStamp stamp{};
  stamp.handheldId = 12;
  EXPECT_EQ(LogDeletedSyncRecord(kSectionNotes, stamp), 1);
  stamp.handheldId = 13;
  EXPECT_EQ(LogDeletedSyncRecord(kSectionNotes, stamp), 1);
  stamp.archived = 1;
  EXPECT_EQ(LogDeletedSyncRecord(kSectionNotes, stamp), 0) << "an archived record is not logged";
  // Two bytes are less than one id, so the torn end must be left out and 12 and 13 still read.
  ASSERT_TRUE(WriteWholeFile(MakeDatabasePath("pda_notes.del"),
                             ReadWholeFile(MakeDatabasePath("pda_notes.del")) + "ab"));
  EXPECT_EQ(ReadDeletedIds(kSectionNotes), (std::vector<std::int32_t>{12, 13}));
  EXPECT_EQ(RemoveDeletedIdLog(kSectionNotes), 1);
  EXPECT_TRUE(ReadDeletedIds(kSectionNotes).empty());
}

TEST_F(SyncFilesTest, ReturnFileHoldsTheRecordsToAddChangeOrDelete) {
  std::vector<PocketTaskRecord> tasks(4);
  for (int i = 0; i < 4; ++i) tasks[i].head.deviceId = 10 + i;
  WriteRecords(HandheldFilePath(HandheldFile::kRecords, kHandheldTodo), tasks);
  SyncInfoRecord info{};
  HandheldRecordSet set(kDevicePocketPc, kHandheldTodo, sizeof(PocketTaskRecord), info);
  ASSERT_EQ(set.Load(), 0);
  // The tasks have the ids 10 to 13 in this order. Status 1 asks nothing of the handheld, so 11 is
  // left out and 10, 12 and 13 are written, in index order.
  const std::uint8_t statuses[] = {3, 1, 5, 4};
  for (int i = 0; i < 4; ++i) {
    HandheldIndexEntry entry;
    ASSERT_EQ(set.GetEntry(i, &entry), 1);
    entry.status = statuses[i];
    ASSERT_EQ(set.SetEntry(i, entry), 1);
  }
  ASSERT_EQ(set.WriteReturnFile(), 0);
  std::string returned = ReadWholeFile(HandheldFilePath(HandheldFile::kReturn, kHandheldTodo));
  ASSERT_EQ(returned.size(), 3 * sizeof(PocketTaskRecord));
  const auto* written = reinterpret_cast<const PocketTaskRecord*>(returned.data());
  EXPECT_EQ(+written[0].head.deviceId, 10);
  EXPECT_EQ(+written[1].head.deviceId, 12);
  EXPECT_EQ(+written[2].head.deviceId, 13);

  HandheldRecordSet notes(kDevicePalm, kHandheldNotes, sizeof(PocketMemoRecord), info);
  ASSERT_EQ(notes.Load(), 0);
  EXPECT_EQ(notes.WriteReturnFile(), -1) << "the notes have no return file";
}
