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
  EXPECT_EQ(calendar.lost, 2) << "the refused one and the one the cut chain pointed to";
  EXPECT_EQ(calendar.brokenChains, 1);
  for (char kind : {'T', 'N', 'A'}) EXPECT_EQ(losses.kinds[kind].lost, 0) << kind;
  EXPECT_EQ(losses.kinds['T'].kept, 2);
  EXPECT_EQ(losses.kinds['N'].kept, 1) << "the note of the damaged folder slot";
  EXPECT_EQ(losses.kinds['A'].kept, 2);
  // The folder marked free is put back in use under its own name, with its note.
  EXPECT_TRUE(losses.files.empty());
  EXPECT_TRUE(losses.mendedFolders.empty());
  EXPECT_TRUE(losses.afterUncleanExit);
  const std::string rebuilt = ReadWholeFile(folder.File("notes.tem"));
  ASSERT_EQ(rebuilt.size(), 270u);
  EXPECT_EQ(std::string(rebuilt.c_str() + 1 * 27 + 1), "Work") << "the second folder in use";

  RepairLosses told;
  ASSERT_TRUE(TakeRepairSummary(folder.path(), &told));
  EXPECT_EQ(told.kinds['C'].lost, 2);
  EXPECT_EQ(told.files, losses.files);
  EXPECT_FALSE(TakeRepairSummary(folder.path(), &told)) << "told once";
}

namespace {

struct KindCount {
  char kind;
  std::int32_t kept, lost;
  bool more;  // a chain broke: more may be lost than counted
};

void ExpectKinds(const RepairLosses& losses, const std::vector<KindCount>& expected) {
  for (const KindCount& k : expected) {
    SCOPED_TRACE(std::string(1, k.kind));
    auto found = losses.kinds.find(k.kind);
    ASSERT_NE(found, losses.kinds.end());
    EXPECT_EQ(found->second.kept, k.kept);
    EXPECT_EQ(found->second.lost, k.lost);
    EXPECT_EQ(found->second.brokenChains > 0, k.more);
  }
}

}  // namespace

// The item file cut behind the first appointment: every chain that points past the cut lost the
// record it points to, and an item that a link names but no chain reached was there too. Each
// section that lost records is counted, also those that kept none.
TEST_F(RepairKeepsTest, ACutItemFileCountsWhatItsChainsAndLinksPointedTo) {
  TestFolder folder{"repair keeps"};
  DatabaseBuilder db(folder.path());
  const RichItems items = FillRichDatabase(&db, folder.path());
  WriteWholeFile(folder.File("bck.fl"), std::string(1, '\0'));
  std::string bytes = ReadWholeFile(folder.File("organiz.fl"));
  ASSERT_GT(bytes.size(), static_cast<std::size_t>(items.lonelyRepeat));
  bytes.resize(static_cast<std::size_t>(items.lonelyRepeat));
  WriteWholeFile(folder.File("organiz.fl"), bytes);

  RepairLosses losses;
  ASSERT_EQ(Repair(folder, &losses), RepairOutcome::kStartMainProgram);
  // Calendar: the first of the series kept; the appointment behind it and the head of the next
  // day lost. Every other kind of the item file lost its one chain's head.
  ExpectKinds(losses, {{'C', 1, 2, true},
                       {'T', 0, 1, true},
                       {'P', 0, 1, true},
                       {'G', 0, 1, true},
                       {'N', 0, 1, true},
                       {'L', 0, 1, true},
                       {'D', 0, 1, true},
                       {'E', 0, 1, true},
                       {'A', 2, 0, false}});
  EXPECT_FALSE(losses.dayIndexLost);
  EXPECT_TRUE(losses.afterUncleanExit);
}

// With the item file emptied nothing of its day index is left: the summary says every section
// kept there is lost, and the links still count the items they named.
TEST_F(RepairKeepsTest, AnEmptiedItemFileIsToldWithTheItemsItsLinksNamed) {
  TestFolder folder{"repair keeps"};
  FillCrashed(folder);
  WriteWholeFile(folder.File("organiz.fl"), "");

  RepairLosses losses;
  ASSERT_EQ(Repair(folder, &losses), RepairOutcome::kStartMainProgram);
  EXPECT_TRUE(losses.dayIndexLost);
  EXPECT_EQ(losses.files, std::vector<std::string>{"organiz.fl"});
  // The links named the two members of the series, the to-do, the note and the link item.
  ExpectKinds(losses, {{'C', 0, 2, true},
                       {'T', 0, 1, true},
                       {'N', 0, 1, true},
                       {'E', 0, 1, true},
                       {'A', 2, 0, false}});
  RepairLosses told;
  ASSERT_TRUE(TakeRepairSummary(folder.path(), &told));
  EXPECT_TRUE(told.dayIndexLost);
  EXPECT_TRUE(told.afterUncleanExit);
}

// Only a repair that follows a crash says so: a compaction or a repair the user chose after the
// start-up found a damaged file ran after a clean exit.
TEST_F(RepairKeepsTest, TheSummarySaysWhyTheRepairRan) {
  for (char state : {'\0', '\1'}) {
    SCOPED_TRACE(static_cast<int>(state));
    TestFolder folder{"repair keeps"};
    FillCrashed(folder);
    WriteWholeFile(folder.File("bck.fl"), std::string(1, state));
    WriteWholeFile(folder.File("organiz.fl"), "");
    RepairLosses losses;
    ASSERT_EQ(Repair(folder, &losses), RepairOutcome::kStartMainProgram);
    EXPECT_EQ(losses.afterUncleanExit, state == 0);
  }
}

// Flipped bytes in "notes.tem": every note is kept in its folder, and the folders whose slots
// were damaged get clear names, which the summary gives.
TEST_F(RepairKeepsTest, DamagedNoteFoldersAreMendedAndTold) {
  TestFolder folder{"repair keeps"};
  FillCrashed(folder);
  std::string folders = ReadWholeFile(folder.File("notes.tem"));
  ASSERT_EQ(folders.size(), 270u);
  folders[2 * 27 + 2] = static_cast<char>(0xA9);  // "W\xA9rk", and a stray colour
  folders[2 * 27 + 21] = static_cast<char>(0xC3);
  folders[0 * 27 + 15] = 'x';  // bytes after the name of "General"
  WriteWholeFile(folder.File("notes.tem"), folders);

  RepairLosses losses;
  ASSERT_EQ(Repair(folder, &losses), RepairOutcome::kStartMainProgram);
  EXPECT_EQ(losses.mendedFolders, (std::vector<std::string>{"Private", "Daily"}));
  EXPECT_EQ(losses.kinds['N'].kept, 1);
  EXPECT_EQ(losses.kinds['N'].lost, 0);
  const std::string rebuilt = ReadWholeFile(folder.File("notes.tem"));
  ASSERT_EQ(rebuilt.size(), 270u);
  EXPECT_EQ(std::string(rebuilt.c_str() + 0 * 27 + 1), "Private");
  EXPECT_EQ(std::string(rebuilt.c_str() + 1 * 27 + 1), "Daily") << "the second folder in use";
}
