// A whole repair run on a database of every kind: what it carries over besides the records (the
// recycle bin), and a file that refuses writing, which stops it before anything changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fatal.h"
#include "platform/file_io.h"
#include "shell/frame/repair_losses.h"
#include "store/engine/dates.h"
#include "tools/maintenance/bin_carry.h"
#include "tools/maintenance/maintenance_files.h"
#include "tools/maintenance/pass_state.h"
#include "tools/maintenance/repair_run.h"
#include "tools/maintenance/tests/rebuild_fixture.h"

namespace {

// The rich database after a crash.
void FillCrashed(const TestFolder& folder) {
  DatabaseBuilder db(folder.path());
  FillRichDatabase(&db, folder.path());
  WriteWholeFile(folder.File("bck.fl"), std::string(1, '\0'));
}

RepairOutcome Repair(const TestFolder& folder, RepairLosses* losses = nullptr,
                     std::string* file = nullptr) {
  ForgetConversionMarker();
  CountingProgress progress;
  return RunRepair(folder.path(), &progress, DefaultRepairPasses(), losses, file);
}

using RepairKeepsTest = WholeRepairTest;

}  // namespace

TEST_F(RepairKeepsTest, TheRecycleBinComesBackWholeOrIsEmptiedAndTold) {
  const std::string bin = MakeRichBin();
  struct Case {
    const char* name;
    bool present;
    std::string bytes;
    bool kept;
  };
  for (const Case& c : std::vector<Case>{
           {"whole", true, bin, true},
           {"its last record cut", true, bin.substr(0, bin.size() - 3), false},
           {"a record of no kind", true, "\"X\",\"1\"\r" + bin, false},
           {"a record too long to read", true, "\"T\",\"" + std::string(40000, 'a') + "\"\r",
            false},
           {"no bin", false, "", false},
       }) {
    SCOPED_TRACE(c.name);
    TestFolder folder{"repair keeps"};
    FillCrashed(folder);
    if (c.present) {
      WriteWholeFile(folder.File("undo2.fl"), c.bytes);
    } else {
      DeleteFileByName(folder.File("undo2.fl"));
    }
    RepairLosses losses;
    ASSERT_EQ(Repair(folder, &losses), RepairOutcome::kStartMainProgram);
    if (c.kept) {
      EXPECT_EQ(ReadWholeFile(folder.File("undo2.fl")), c.bytes);
    } else {
      EXPECT_FALSE(NameExists(folder.File("undo2.fl")));
    }
    EXPECT_EQ(losses.binEmptied, c.present && !c.kept);
    EXPECT_FALSE(NameExists(folder.File(kBinCopyName)));
  }
}

// A folder in the place of a file is refused as a read-only file is (the tests run as a user
// that may write any file).
TEST_F(RepairKeepsTest, AFileThatRefusesWritingStopsTheRepairBeforeAnyChange) {
  for (const char* name : {"organiz.fl", "adress.i3", "undo2.fl", "expenses.fl", "link.emp"}) {
    for (std::int8_t state : {std::int8_t{0}, kPassDumped}) {
      SCOPED_TRACE(std::string(name) + " with the pass state " + std::to_string(state));
      TestFolder folder{"repair keeps"};
      FillCrashed(folder);
      if (state == kPassDumped) {
        // The dump of an earlier run, waiting for its rebuild.
        CountingProgress progress;
        DumpSummary summary{};
        ASSERT_EQ(DefaultRepairPasses().dump(folder.path(), &progress, &summary), 1);
        ASSERT_EQ(WritePassState(folder.path(), kPassDumped), 1);
      }
      DeleteFileByName(folder.File(name));
      ASSERT_TRUE(CreateFolder(folder.File(name)));
      const FolderSnapshot before = Snapshot(folder.path());
      std::string file;
      EXPECT_EQ(Repair(folder, nullptr, &file), RepairOutcome::kFileRefused);
      EXPECT_EQ(file, name);
      EXPECT_TRUE(Snapshot(folder.path()) == before);
      RemoveEmptyFolder(folder.File(name));
    }
  }
}

// The losses are counted per kind of record: the items a check refused, the chains cut short
// (which may hide more), and what the rebuild stored. A notes folder slot that is damaged costs
// the folder, not its notes (they go into the first folder). The summary is told once.
TEST_F(RepairKeepsTest, EveryLossIsCountedPerSectionAndToldOnce) {
  TestFolder folder{"repair keeps"};
  DatabaseBuilder db(folder.path());
  FillRichDatabase(&db, folder.path());
  AppointmentRecord good = MakeAppointment(2, 5, 2003, 8, 0), bad = good;
  bad.alarmLead = 70;  // out of range
  db.Chain(GetDayIndex(2003, 5, 2), DayField::Calendar, {db.Add(good, "Good"), db.Add(bad, "Bad")});
  db.SetHead(GetDayIndex(2003, 5, 3), DayField::Calendar, 0x7FFF0000);
  db.Write();
  std::string folders = ReadWholeFile(folder.File("notes.tem"));
  ASSERT_EQ(folders.size(), 270u);
  folders[2 * 27] = 0;  // the slot of "Work", which holds the note, marked unused
  WriteWholeFile(folder.File("notes.tem"), folders);
  WriteWholeFile(folder.File("bck.fl"), std::string(1, '\0'));

  RepairLosses losses;
  ASSERT_EQ(Repair(folder, &losses), RepairOutcome::kStartMainProgram);
  const RecordKindLosses calendar = losses.kinds['C'];
  EXPECT_EQ(calendar.kept, 4);
  EXPECT_EQ(calendar.lost, 1);
  EXPECT_EQ(calendar.brokenChains, 1);
  for (char kind : {'T', 'N', 'A'}) EXPECT_EQ(losses.kinds[kind].lost, 0) << kind;
  EXPECT_EQ(losses.kinds['T'].kept, 2);
  EXPECT_EQ(losses.kinds['N'].kept, 1) << "the note of the damaged folder slot";
  EXPECT_EQ(losses.kinds['A'].kept, 2);
  EXPECT_EQ(losses.files, std::vector<std::string>{"notes.tem"});

  RepairLosses told;
  ASSERT_TRUE(TakeRepairSummary(folder.path(), &told));
  EXPECT_EQ(told.kinds['C'].lost, 1);
  EXPECT_EQ(told.files, losses.files);
  EXPECT_FALSE(TakeRepairSummary(folder.path(), &told)) << "told once";
}
