// Crash sweeps over a whole run of the repair tool (RunRepair: the dump pass, the rebuild, the
// pass state) on a database of every kind, and over a conversion of an older database (the
// converter's dump and marker, then the repair). The process dies at a file operation; the
// tools are started again, as a user would, and must then finish with the database a run
// without a crash gives: nothing the database held is lost.
#include <gtest/gtest.h>

#include <string>

#include "platform/fatal.h"
#include "platform/file_io.h"
#include "testsupport/crash_sweep.h"
#include "tools/maintenance/bin_carry.h"
#include "tools/maintenance/conversion_run.h"
#include "tools/maintenance/maintenance_files.h"
#include "tools/maintenance/old_dump.h"
#include "tools/maintenance/pass_state.h"
#include "tools/maintenance/repair_run.h"
#include "tools/maintenance/tests/old_database_builder.h"
#include "tools/maintenance/tests/rebuild_fixture.h"

namespace {

bool IsRepairWorkFile(const std::string& name) {
  for (const char* work : {kDumpFileName, kLinkTransferFileName, kDumpSummaryFileName,
                           kHistoryCopyName, kRepairLossesName, kBinCopyName})
    if (name == work) return true;
  return false;
}

// The database's files, leftovers of a copy cut short ("*.new") and the repair's own work files
// (left when a finished run is cut short while it clears them) aside.
FolderSnapshot DatabaseFiles(const std::string& folder) {
  FolderSnapshot files = Snapshot(folder);
  for (auto it = files.begin(); it != files.end();)
    it = (it->first.size() > 4 && it->first.compare(it->first.size() - 4, 4, ".new") == 0) ||
                 IsRepairWorkFile(it->first)
             ? files.erase(it)
             : std::next(it);
  return files;
}

// Every file of the reference is found with the same bytes.
void ExpectSameFiles(const FolderSnapshot& found, const FolderSnapshot& reference) {
  for (const auto& [name, bytes] : reference) {
    auto it = found.find(name);
    if (it == found.end())
      ADD_FAILURE() << name << " is missing";
    else if (it->second != bytes)
      ADD_FAILURE() << name << " differs: " << it->second.size() << " bytes, " << bytes.size()
                    << " without a crash";
  }
}

RepairOutcome Repair(const std::string& folder, RepairLosses* losses = nullptr) {
  ForgetConversionMarker();
  CountingProgress progress;
  return RunRepair(folder, &progress, DefaultRepairPasses(), losses);
}

// The rich database and an appointment whose order number the repair puts right (a loss it
// reports).
void FillWithCorrection(const std::string& folder) {
  DatabaseBuilder db(folder);
  FillRichDatabase(&db, folder);
  AppointmentRecord odd = MakeAppointment(2, 5, 2003, 8, 0);
  odd.allDayKind = 600;
  db.Chain(GetDayIndex(2003, 5, 2), DayField::Calendar, {db.Add(odd, "Odd")});
  db.Write();
}

void ExpectSameLosses(const RepairLosses& found, const RepairLosses& reference) {
  EXPECT_EQ(found.files, reference.files);
  EXPECT_EQ(found.correctedAppointments, reference.correctedAppointments);
}

using RepairCrashTest = WholeRepairTest;

// The next start after a crash is the main program's: it starts the repair tool again unless
// it finds the pass state 1, the mark of a finished repair (the byte is its own clean-exit
// mark). The repair then ends with the database and the report of a run without a crash; a
// finished run cut short while clearing its work files leaves nothing that misleads the next
// repair (its report tells only its own losses).
TEST_F(RepairCrashTest, ARepairCutShortAnywhereEndsWithTheSameDatabaseWhenStartedAgain) {
  FolderSnapshot reference;
  RepairLosses referenceLosses;
  {
    TestFolder folder{"repair"};
    FillWithCorrection(folder.path());
    ASSERT_EQ(Repair(folder.path(), &referenceLosses), RepairOutcome::kStartMainProgram);
    reference = DatabaseFiles(folder.path());
  }
  ASSERT_EQ(referenceLosses.correctedAppointments, 1);
  auto prepare = [](const std::string& folder) { FillWithCorrection(folder); };
  auto run = [](const std::string& folder) { Repair(folder); };
  auto check = [&](const std::string& folder, int) {
    bool finished = ReadPassState(folder).value == kPassRebuilt;
    if (!finished) {
      RepairLosses losses;
      ASSERT_EQ(Repair(folder, &losses), RepairOutcome::kStartMainProgram);
      ExpectSameLosses(losses, referenceLosses);
    }
    FolderSnapshot found = DatabaseFiles(folder);
    ExpectSameFiles(found, reference);
    EXPECT_EQ(found.size(), reference.size());
    if (finished) {
      RepairLosses losses;
      ASSERT_EQ(Repair(folder, &losses), RepairOutcome::kStartMainProgram);
      EXPECT_TRUE(losses.Empty()) << losses.files.size() << " files, "
                                  << losses.correctedAppointments << " corrected";
    }
  };
  CrashSweepResult result =
      SweepCrashes("repair run", 80, run, check, CrashModel::kProcess, prepare);
  EXPECT_GE(result.crashPoints, 40);
}

// A finished run cut short while clearing its work files leaves its notes of losses: the next
// repair tells only its own.
TEST_F(RepairCrashTest, TheLossNotesOfAnEarlierRunAreNotToldAgain) {
  TestFolder folder{"repair"};
  DatabaseBuilder db(folder.path());
  FillRichDatabase(&db, folder.path());
  WriteWholeFile(folder.File(kRepairLossesName), "link.fl\ncorrected 3\n");
  RepairLosses losses;
  ASSERT_EQ(Repair(folder.path(), &losses), RepairOutcome::kStartMainProgram);
  EXPECT_TRUE(losses.Empty()) << losses.files.size() << " files, " << losses.correctedAppointments
                              << " corrected";
}

void FillOld(const std::string& folder, const OldVersion& version) {
  OldDatabaseBuilder db(folder, version);
  std::int32_t lunch = db.Add(OldAppointment(15, 4, 2003, 9), "Lunch");
  db.Chain(OldSlot(version, 2003, 4, 15), 9, {lunch});
  db.Chain(OldSlot(version, 2002, 1, 1), version.todoHeadOffset,
           {db.Add(OldTodo(version), "Call the bank")});
  db.SetNoteFolder(0, "General", 0);
  db.Chain(OldSlot(version, 1997, 1, 1), 25, {db.Add(OldNote(version, 0, "Plan"), "Plan")});
  db.SetGroup(0, "Friends", 3);
  db.AddAddress(1, -1, {"Ann", "Lee"});
  db.Write();
}

// The tools as the user starts them: the converter unless its marker or a finished repair is
// there, then the repair tool.
RepairOutcome ConvertAndRepair(const std::string& folder, const OldVersion& version) {
  ForgetConversionMarker();
  CountingProgress progress;
  bool converted =
      ReadConversionMarker(folder).present || ReadPassState(folder).value == kPassRebuilt;
  if (!converted) {
    if (!RunConversion(folder, version, &progress)) return RepairOutcome::kStopped;
    if (WriteConversionMarker(folder, version) != 1) return RepairOutcome::kStopped;
    ForgetConversionMarker();
  }
  return RunRepair(folder, &progress);
}

TEST(ConversionCrash, AConversionCutShortEndsWithTheSameDatabaseWhenStartedAgain) {
  ScopedHooks fatal(kFatalExitThrows);
  const OldVersion& version = *FindOldVersion(40);
  FolderSnapshot reference;
  {
    TestFolder folder{"convert"};
    FillOld(folder.path(), version);
    ASSERT_EQ(ConvertAndRepair(folder.path(), version), RepairOutcome::kStartMainProgram);
    reference = DatabaseFiles(folder.path());
  }
  auto prepare = [&](const std::string& folder) { FillOld(folder, version); };
  auto run = [&](const std::string& folder) { ConvertAndRepair(folder, version); };
  auto check = [&](const std::string& folder, int) {
    ASSERT_EQ(ConvertAndRepair(folder, version), RepairOutcome::kStartMainProgram);
    // A conversion gives new records stamps of their own: the same files of the same sizes.
    FolderSnapshot found = DatabaseFiles(folder);
    for (const auto& [name, bytes] : reference) {
      auto it = found.find(name);
      EXPECT_TRUE(it != found.end() && it->second.size() == bytes.size()) << name;
    }
  };
  EXPECT_GE(SweepCrashes("conversion and repair", 60, run, check, CrashModel::kProcess, prepare)
                .crashPoints,
            40);
  ForgetConversionMarker();
}

}  // namespace
