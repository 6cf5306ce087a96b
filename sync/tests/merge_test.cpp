// The merge of a run on the notes: what the change list and the stamps make of each record, and
// what the decision of a record changed on both sides does.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "sync/change_list.h"
#include "sync/handheld_record_set.h"
#include "sync/record_conversion.h"
#include "sync/sync_merge.h"
#include "sync/tests/sync_fixture.h"

namespace {

#pragma pack(push, 1)
// Runs the merge of the notes on real files and compares what it leaves in the index. Merge writes
// the mirror, the device records and the exchange file, fills the change list from the first two,
// loads both record sets, merges them and returns their statuses as one string. The sets stay in
// the fixture, so a test can read the merged texts afterwards. The change list and the conflict
// hook live outside the sets and must be put back after each test. The exchange record is packed,
// since the file is written by its size and read back by ExchangeRecordSize.
struct MemoExchange {
  SyncStamp stamp;
  PocketMemoRecord memo;
};
#pragma pack(pop)

// Puts the same handheld id into the stamp and into the memo. An id of 0 makes a record that has
// no twin on the device yet; the cases deleted here pass an empty text and record id 0.
MemoExchange Desktop(std::int32_t handheldId, std::uint8_t state, const char* text,
                     std::int32_t recordId) {
  MemoExchange record{};
  record.stamp.recordIdLow = recordId;
  record.stamp.handheldId = handheldId;
  record.stamp.state = state;
  record.stamp.created = 1;
  record.memo = Memo(handheldId, 0, text);
  return record;
}

// The merge acts only with useMirror set; WithoutTheMergeFlagNothingChanges clears it again. The
// file paths in these tests say 2 for the section that is kHandheldNotes here, and the two must
// stay the same.
SyncInfoRecord Info() {
  SyncInfoRecord info{};
  info.section = kHandheldNotes;
  info.useMirror = 1;
  std::strcpy(info.deviceName, "Palm");
  return info;
}

class MergeTest : public SyncFilesTest {
 protected:
  void TearDown() override {
    // The hook of the case table captures locals of its test by reference, so it must not stay
    // installed once that test has returned.
    InstallHooks(SyncConflictHooks{});
    ClearChanges();
    SyncFilesTest::TearDown();
  }

  // Runs the merge; the statuses of the desktop and device entries ("X<id>:<status>" and
  // "D<id>:<status>") in index order.
  std::string Merge(int kind, const std::vector<PocketMemoRecord>& mirror,
                    const std::vector<PocketMemoRecord>& device,
                    const std::vector<MemoExchange>& desktop) {
    // An empty mirror is not written at all: a first run is one without a mirror file. A mirror
    // left from an earlier Merge would turn a first run into a later one, which is why the tests
    // delete it in between.
    if (!mirror.empty()) WriteRecords(HandheldFilePath(HandheldFile::kMirror, 2), mirror);
    WriteRecords(HandheldFilePath(HandheldFile::kRecords, 2), device);
    WriteRecords(HandheldFilePath(HandheldFile::kExchange, 2), desktop);
    // Has to come after the files are written and before the merge, which takes the device's
    // changes from the list filled here.
    EXPECT_EQ(AnalyzeMirrorFile(kind, kHandheldNotes), 1);
    device_ = std::make_unique<HandheldRecordSet>(kind, kHandheldNotes,
                                                  DeviceRecordSize(kHandheldNotes), Info());
    desktop_ = std::make_unique<HandheldRecordSet>(kDesktopSet, kHandheldNotes,
                                                   ExchangeRecordSize(kHandheldNotes), Info());
    // The desktop set is made as kDesktopSet, which does not tell which handheld it faces, yet a
    // deletion ends differently for a Palm and a Pocket PC.
    desktop_->SetPeerKind(kind);
    EXPECT_EQ(device_->Load(), 0);
    EXPECT_EQ(desktop_->Load(), 0);
    EXPECT_EQ(MergeSyncRecords(device_.get(), desktop_.get()), 0);
    std::string result;
    for (auto* set : {desktop_.get(), device_.get()}) {
      // The count is taken after the merge, so entries it appended are listed too. One record on
      // each side in a first run gives two each: "X0:10 X5:6 | D5:1 D0:3 | ". A set without
      // entries leaves only its bar.
      for (int i = 0; i < set->LoadedCount(); ++i) {
        HandheldIndexEntry entry;
        set->GetEntry(i, &entry);
        result += (set == desktop_.get() ? "X" : "D") + std::to_string(entry.deviceId) + ":" +
                  std::to_string(entry.status) + " ";
      }
      result += "| ";
    }
    return result;
  }
  // Goes by index, not by id, and needs a Merge whose sets have not been reset yet.
  std::string DeviceText(int i) {
    PocketMemoRecord memo;
    EXPECT_EQ(device_->ReadRecord(i, &memo), 0);
    return memo.text;
  }
  std::string DesktopText(int i) {
    MemoExchange record;
    EXPECT_EQ(desktop_->ReadRecord(i, &record), 0);
    return record.memo.text;
  }

  // Both are null until Merge makes them and again after a reset.
  std::unique_ptr<HandheldRecordSet> device_;
  std::unique_ptr<HandheldRecordSet> desktop_;
};

TEST_F(MergeTest, EachChangeMeetsEachDesktopState) {
  // The mirror is the state after the last run, so mirror against device gives the change there,
  // while the stamp's state gives the change here. With "a" in the mirror, "b" on the device and a
  // changed "c" on the desktop, both sides changed and the hook is asked. Its answer leads to the
  // statuses of a one-sided change: 9 and 1 as if changed there only, 11 and 5 as if changed here
  // only.
  struct Case {
    const char* name;
    int kind;
    std::vector<PocketMemoRecord> mirror, device;
    std::vector<MemoExchange> desktop;
    int answer;  // -1: no conflict may be asked; 1 the device wins, 0 the desktop
    const char* expected;
  } cases[] = {
      {"first run: all new both ways",
       kDevicePalm,
       {},
       {Memo(5, 0, "a")},
       {Desktop(0, kSyncNew, "b", 1)},
       -1,
       "X0:10 X5:6 | D5:1 D0:3 | "},
      {"first run: a desktop record already paired keeps its device twin",
       kDevicePalm,
       {},
       {Memo(5, 0, "a")},
       {Desktop(5, kSyncSynchronised, "a", 1)},
       -1,
       "X5:1 | D5:1 | "},
      {"changed alike on both sides",
       kDevicePalm,
       {Memo(5, 0, "a")},
       {Memo(5, 0, "b")},
       {Desktop(5, kSyncChanged, "b", 1)},
       -1,
       "X5:11 | D5:1 | "},
      {"changed differently, the device wins",
       kDevicePalm,
       {Memo(5, 0, "a")},
       {Memo(5, 0, "b")},
       {Desktop(5, kSyncChanged, "c", 1)},
       1,
       "X5:9 | D5:1 | "},
      {"changed differently, the desktop wins",
       kDevicePalm,
       {Memo(5, 0, "a")},
       {Memo(5, 0, "b")},
       {Desktop(5, kSyncChanged, "c", 1)},
       0,
       "X5:11 | D5:5 | "},
      {"changed there only",
       kDevicePalm,
       {Memo(5, 0, "a")},
       {Memo(5, 0, "b")},
       {Desktop(5, kSyncSynchronised, "a", 1)},
       -1,
       "X5:9 | D5:1 | "},
      {"changed here only",
       kDevicePalm,
       {Memo(5, 0, "a")},
       {Memo(5, 0, "a")},
       {Desktop(5, kSyncChanged, "c", 1)},
       -1,
       "X5:11 | D5:5 | "},
      {"deleted there, changed here: sent back as new",
       kDevicePalm,
       {Memo(5, 0, "a")},
       {},
       {Desktop(5, kSyncChanged, "c", 1)},
       -1,
       "X5:10 | D0:3 | "},
      {"gone from the device, unchanged here",
       kDevicePalm,
       {Memo(5, 0, "a")},
       {},
       {Desktop(5, kSyncSynchronised, "a", 1)},
       -1,
       "X5:7 | | "},
      {"marked deleted there: the Palm drops it",
       kDevicePalm,
       {Memo(5, 0, "a")},
       {Memo(5, kAttrDeleted, "a")},
       {Desktop(5, kSyncSynchronised, "a", 1)},
       -1,
       "X5:7 | D5:0 | "},
      {"deleted here, unchanged there: the Palm drops it",
       kDevicePalm,
       {Memo(5, 0, "a")},
       {Memo(5, 0, "a")},
       {Desktop(5, kSyncDeletedHere, "", 0)},
       -1,
       "X5:1 | D5:0 | "},
      {"deleted here, unchanged there: a Pocket PC deletes it",
       kDevicePocketPc,
       {Memo(5, 0, "a")},
       {Memo(5, 0, "a")},
       {Desktop(5, kSyncDeletedHere, "", 0)},
       -1,
       "X5:1 | D5:4 | "},
      {"deleted here, changed there: back as new",
       kDevicePalm,
       {Memo(5, 0, "a")},
       {Memo(5, 0, "b")},
       {Desktop(5, kSyncDeletedHere, "", 0)},
       -1,
       "X5:12 X5:6 | D5:1 | "},
      {"deleted on both sides",
       kDevicePalm,
       {Memo(5, 0, "a")},
       {},
       {Desktop(5, kSyncDeletedHere, "", 0)},
       -1,
       "X5:1 | | "},
      {"archived there, unchanged here",
       kDevicePalm,
       {Memo(5, 0, "a")},
       {Memo(5, kAttrArchived, "b")},
       {Desktop(5, kSyncSynchronised, "a", 1)},
       -1,
       "X5:8 | D5:0 | "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int asked = 0;
    // The hook gets the whole exchange record but the bare device record, hence DevicePart for the
    // first only. Its text checks oblige a case with a conflict to hold "c" on the desktop and "b"
    // on the device.
    InstallHooks(SyncConflictHooks{[&](int section, const void* exchange, const void* device) {
      EXPECT_EQ(section, kHandheldNotes);
      EXPECT_STREQ(DevicePart(exchange) + offsetof(PocketMemoRecord, text), "c");
      EXPECT_STREQ(static_cast<const PocketMemoRecord*>(device)->text, "b");
      ++asked;
      return c.answer == 1;
    }});
    EXPECT_EQ(Merge(c.kind, c.mirror, c.device, c.desktop), c.expected);
    // A case with answer -1 would get false from the hook, like a win of the desktop; this count
    // is what shows that it was never asked.
    EXPECT_EQ(asked, c.answer == -1 ? 0 : 1);
    device_.reset();
    desktop_.reset();
    // Without this, a first-run case placed after one with a mirror would no longer be a first
    // run.
    DeleteFileByName(HandheldFilePath(HandheldFile::kMirror, 2));
  }
}

TEST_F(MergeTest, TheWinnerTextReachesTheOtherSide) {
  // False lets the desktop win, true the device.
  InstallHooks(SyncConflictHooks{[](int, const void*, const void*) { return false; }});
  Merge(kDevicePocketPc, {Memo(5, 0, "a")}, {Memo(5, 0, "b")},
        {Desktop(5, kSyncChanged, "desk", 1)});
  EXPECT_EQ(DeviceText(0), "desk");
  PocketMemoRecord memo;
  ASSERT_EQ(device_->ReadRecord(0, &memo), 0);
  // The device record came in with attribute 0, so the merge set this mark along with the new
  // text. The id stays 5, as the record is replaced and not sent as new.
  EXPECT_EQ(memo.head.attributes, kAttrChanged);
  EXPECT_EQ(memo.head.deviceId, 5);
  device_.reset();
  desktop_.reset();

  DeleteFileByName(HandheldFilePath(HandheldFile::kMirror, 2));
  InstallHooks(SyncConflictHooks{[](int, const void*, const void*) { return true; }});
  Merge(kDevicePalm, {Memo(5, 0, "a")}, {Memo(5, 0, "b")}, {Desktop(5, kSyncChanged, "desk", 1)});
  EXPECT_EQ(DesktopText(0), "b");

  // A record sent as new leaves with no id and no attribute, whatever the desktop held.
  device_.reset();
  desktop_.reset();
  DeleteFileByName(HandheldFilePath(HandheldFile::kMirror, 2));
  Merge(kDevicePalm, {}, {}, {Desktop(77, kSyncNew, "fresh", 1)});
  PocketMemoRecord sent;
  // The device file was empty, so index 0 is the entry the merge appended.
  ASSERT_EQ(device_->ReadRecord(0, &sent), 0);
  EXPECT_EQ(sent.head.deviceId, 0);
  EXPECT_EQ(sent.head.attributes, 0);
  EXPECT_STREQ(sent.text, "fresh");
}

TEST_F(MergeTest, TheChangeListHoldsEveryEntryOfFullFiles) {
  // An id the device holds twice, live and marked deleted, enters twice; the list is not bound
  // by the number of records.
  std::vector<PocketMemoRecord> mirror, device;
  for (int i = 1; i <= 1000; ++i) mirror.push_back(Memo(i, 0, "m"));
  for (int i = 1; i <= 1000; ++i) device.push_back(Memo(i, kAttrDeleted, "d"));
  for (int i = 1; i <= 1000; ++i) device.push_back(Memo(i + 1000, kAttrDeleted, "d"));
  // Odd ids repeat the mirror's "m" and count as unchanged, even ids differ and count as changed.
  // Id 1 is thus both deleted and unchanged, id 2 deleted and changed.
  for (int i = 1; i <= 1000; ++i) device.push_back(Memo(i, 0, i % 2 ? "m" : "x"));
  WriteRecords(HandheldFilePath(HandheldFile::kMirror, 2), mirror);
  WriteRecords(HandheldFilePath(HandheldFile::kRecords, 2), device);
  ASSERT_EQ(AnalyzeMirrorFile(kDevicePalm, kHandheldNotes), 1);
  // Two entries for each of the ids 1 to 1000 and one for each of 1001 to 2000.
  EXPECT_EQ(Changes().size(), 1000u + 1000u + 1000u);
  EXPECT_TRUE(HasChange(1, kChangeDeleted));
  EXPECT_TRUE(HasChange(2, kChangeChanged));
  EXPECT_TRUE(HasChange(1, kChangeUnchanged));
  EXPECT_TRUE(HasChange(1001, kChangeDeleted));
  // The mirror never held 1001, but a record that arrives marked deleted is not also new.
  EXPECT_FALSE(HasChange(1001, kChangeNew));
}

TEST_F(MergeTest, WithoutTheMergeFlagNothingChanges) {
  WriteRecords(HandheldFilePath(HandheldFile::kRecords, 2), std::vector{Memo(5, 0, "a")});
  WriteRecords(HandheldFilePath(HandheldFile::kExchange, 2),
               std::vector{Desktop(0, kSyncNew, "b", 1)});
  SyncInfoRecord info = Info();
  // With the flag set, these same two records would each be appended to the other side, as in the
  // first case of the table.
  info.useMirror = 0;
  HandheldRecordSet device(kDevicePalm, kHandheldNotes, DeviceRecordSize(2), info);
  HandheldRecordSet desktop(kDesktopSet, kHandheldNotes, ExchangeRecordSize(2), info);
  ASSERT_EQ(device.Load(), 0);
  ASSERT_EQ(desktop.Load(), 0);
  EXPECT_EQ(MergeSyncRecords(&device, &desktop), 0);
  EXPECT_EQ(device.LoadedCount(), 1);
  EXPECT_EQ(desktop.LoadedCount(), 1);
  HandheldIndexEntry entry;
  desktop.GetEntry(0, &entry);
  // The status from loading is still there; a merge would have made it 10.
  EXPECT_EQ(entry.status, kEntrySelected);
}

}  // namespace
