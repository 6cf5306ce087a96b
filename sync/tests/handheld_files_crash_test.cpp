// Crash sweep over the handheld files the desktop writes: two deletes logged for the handheld,
// the mirror rebuilt from the device's records, and the record file rewritten without a
// cleared record. After a crash (or a power loss) at any file operation the next start reads
// each file as before the step or after it, and a delete logged after the crash is read back
// whole (an entry cut short must not shift the ones after it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/engine/intent_journal.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "sync/handheld_record_set.h"
#include "sync/mirror_file.h"
#include "sync/sync_markers.h"
#include "sync/tests/sync_fixture.h"
#include "testsupport/step_sweep.h"

namespace {

void UseFolder(const std::string& folder) {
  SetProgramFolder(folder);
  SetDatabaseFolder(folder);
}

std::string MirrorPath() {
  return HandheldFilePath(HandheldFile::kMirror, kHandheldNotes);
}
std::string RecordPath() {
  return HandheldFilePath(HandheldFile::kRecords, kHandheldNotes);
}

bool LogDelete(std::int32_t handheldId) {
  SyncStamp stamp{};
  stamp.handheldId = handheldId;
  return LogDeletedSyncRecord(kSectionNotes, stamp) == 1;
}

std::string Whole(const std::string& path) {
  const std::string bytes = ReadWholeFile(path);
  return std::to_string(bytes.size()) + ":" +
         std::to_string(IntentHash(bytes.data(), bytes.size()));
}

std::string ReadFiles(const std::string& folder) {
  UseFolder(folder);
  std::string state = "deleted";
  for (std::int32_t id : ReadDeletedIds(kSectionNotes)) state += " " + std::to_string(id);
  return state + "\nmirror " + Whole(MirrorPath()) + "\nrecords " + Whole(RecordPath()) + "\n";
}

SyncInfoRecord PalmNotes() {
  SyncInfoRecord info{};
  info.section = kHandheldNotes;
  info.useMirror = 1;
  return info;
}

TEST(HandheldFilesCrash, EveryFileIsWholeOrAbsentAfterACrash) {
  for (CrashModel model : {CrashModel::kProcessTornWrites, CrashModel::kPowerLoss}) {
    StepSweep sweep;
    sweep.name = "handheld files";
    sweep.maxPoints = 80;
    sweep.model = model;
    sweep.prepare = [](const std::string& folder) {
      UseFolder(folder);
      const std::vector<PocketMemoRecord> records = {Memo(1, 0, "one"), Memo(2, 0, "two"),
                                                     Memo(3, kAttrChanged, "three")};
      const std::vector<PocketMemoRecord> mirror = {Memo(1, 0, "one before")};
      ASSERT_TRUE(
          WriteWholeFile(RecordPath(), std::string(reinterpret_cast<const char*>(records.data()),
                                                   records.size() * sizeof records[0])));
      ASSERT_TRUE(WriteWholeFile(
          MirrorPath(),
          std::string(reinterpret_cast<const char*>(mirror.data()), sizeof mirror[0])));
    };
    sweep.start = UseFolder;
    sweep.steps = {
        [](const std::string&) { return LogDelete(0x01020304); },
        [](const std::string&) { return LogDelete(0x0a0b0c0d); },
        [](const std::string&) {
          MirrorFile mirror;
          return mirror.Open(kDevicePalm, kHandheldNotes, MirrorPath()) == 1 &&
                 mirror.Rebuild(RecordPath(), {}) == 1;
        },
        [](const std::string&) {
          HandheldRecordSet set(kDevicePalm, kHandheldNotes, sizeof(PocketMemoRecord), PalmNotes());
          return set.Load() == 0 && set.ClearById(2) == 0 && set.Rewrite() == 0;
        },
    };
    sweep.state = ReadFiles;
    sweep.goesOn = [](const std::string& folder) {
      UseFolder(folder);
      ASSERT_TRUE(LogDelete(0x7f));
      const std::vector<std::int32_t> ids = ReadDeletedIds(kSectionNotes);
      ASSERT_FALSE(ids.empty());
      EXPECT_EQ(ids.back(), 0x7f) << "a delete logged after the crash reads back whole";
    };
    sweep.drop = [] {
      SetProgramFolder("");
      SetDatabaseFolder("");
    };
    // A power loss keeps what was flushed: the safe-flush setting is on, as a user who asks
    // for it has it.
    const int safeFlush = SetSafeFlush(model == CrashModel::kPowerLoss ? 1 : 0);
    EXPECT_GE(SweepSteps(sweep).crashPoints, 20);
    SetSafeFlush(safeFlush);
  }
}

}  // namespace
