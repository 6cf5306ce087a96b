#include "tools/maintenance/repair_run.h"

#include "app/database/unfinished_work.h"
#include "links/intent_journal.h"
#include "platform/file_io.h"
#include "shell/frame/data_version.h"
#include "store/engine/item_file_check.h"
#include "tools/maintenance/bin_carry.h"
#include "tools/maintenance/dump_pass.h"
#include "tools/maintenance/maintenance_files.h"
#include "tools/maintenance/pass_state.h"
#include "tools/maintenance/rebuild_pass.h"

namespace {

void DeleteDumpFiles(const std::string& folder) {
  for (const char* name : {kDumpFileName, kLinkTransferFileName, kDumpSummaryFileName,
                           kHistoryCopyName, kRepairLossesName, kBinCopyName})
    DeleteFileByName(JoinPath(folder, name));
}

}  // namespace

RepairPasses DefaultRepairPasses() {
  return {DumpDatabase, RebuildDatabase, SettleUnfinishedWork};
}

RepairOutcome RunRepair(const std::string& folder, PassProgress* progress,
                        const RepairPasses& passes, RepairLosses* losses, std::string* file) {
  const ConversionMarker& marker = ReadConversionMarker(folder);
  // A file that refuses writing would make the dump take it for lost and the rebuild add to it
  // instead of replacing it: nothing starts until every file can be replaced.
  std::string refused = FindFileRebuildCannotReplace(folder);
  if (!refused.empty()) {
    if (file) *file = refused;
    return RepairOutcome::kFileRefused;
  }
  DumpSummary summary{};
  if (!marker.present) {
    PassState state = ReadPassState(folder);
    if (!state.readable) return RepairOutcome::kStopped;
    if (state.value == kPassDumped) {
      ReadDumpSummary(folder, &summary);  // a missing summary leaves zeros
    } else {
      // A step over several files that a crash cut short is finished before the dump takes
      // the files as they stand: dumped half done, it would reach the user so (a series both
      // in the calendar and in the bin). Only the current data version wrote a journal.
      if (passes.settle && ReadDataStampIn(folder) == kCurrentDataStamp) passes.settle(folder);
      if (passes.dump(folder, progress, &summary) != 1) return RepairOutcome::kStopped;
      // The main program leaves 0 while it runs: the summary says the repair followed a crash.
      if (state.value == 0) NoteRepairAfterUncleanExit(folder);
      // Without the mark a run cut short during the rebuild would dump the half-rebuilt
      // database over this dump: nothing is deleted until it is written.
      if (WritePassState(folder, kPassDumped) != 1) return RepairOutcome::kPassStateUnwritten;
    }
  } else {
    ReadDumpSummary(folder, &summary);
    // A converter's dump comes from another run: the reserved day values start at 0 here.
    for (std::int32_t& value : summary.reserved) value = 0;
  }
  int rebuilt = passes.rebuild(folder, progress, summary);
  if (rebuilt == kRebuildDumpDamaged) {
    if (marker.present) {
      DeleteFileByName(JoinPath(folder, kConversionMarkerName));
    } else {
      WritePassState(folder, 0);
    }
    DeleteDumpFiles(folder);
    return RepairOutcome::kDumpDamaged;
  }
  if (rebuilt == kRebuildFileRefused && file) *file = FileRefusedByRebuild();
  if (rebuilt != kRebuildDone) return RepairOutcome::kRebuildStopped;
  // A journal still here could not be settled before the dump (a damaged file kept the data
  // from opening): its work was dumped as it stood and the rebuild made the link fields from
  // the links it kept. It names positions of the old files, which must not be settled on the
  // new ones.
  DeleteFileByName(JoinPath(folder, kIntentJournalName));
  progress->ShowText(PassTitle::kStarting);
  if (losses) *losses = ReadRepairLosses(folder);
  // Told by the main program when it starts (a failure to leave it costs the telling only).
  KeepRepairSummary(folder);
  // Without the mark of the finished rebuild the main program is not started and the next run
  // rebuilds again: the dump and the marker stay for it.
  if (WritePassState(folder, kPassRebuilt) != 1) return RepairOutcome::kPassStateUnwritten;
  if (marker.present) DeleteFileByName(JoinPath(folder, kConversionMarkerName));
  DeleteDumpFiles(folder);  // last: until here a run cut short rebuilds again from them
  // The main program's start-up check must accept what the rebuild made; were it to refuse it,
  // starting the main program would only bring the repair back, for ever.
  if (CheckItemFile(folder) == ItemFileState::kDamaged) return RepairOutcome::kStillDamaged;
  return RepairOutcome::kStartMainProgram;
}
