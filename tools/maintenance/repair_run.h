// One run of the repair tool on a database folder, after its dialog is up: the work over
// several files that a crash cut short settled, the dump pass (unless an earlier run or a
// converter already wrote the dump), the rebuild, and the pass state that makes an interrupted
// run resumable. The intent journal of such work names places in the files as they were: it is
// settled before the dump, and only a journal that could not be settled (a damaged file keeps
// the database from opening) is dropped after the rebuild, whose link fields follow the links
// it kept.
//
//   pass state   conversion marker   the run                                  pass state after
//   any          present             rebuild from the converter's dump        1
//   0xFF         absent              rebuild from the earlier run's dump      1
//   other        absent              dump, then rebuild                       0xFF, then 1
//   any          present             (the dump's reserved day values are taken as 0)
//   other        absent, dump fails  stops; the main program is not started   unchanged
//   unreadable   absent              stops; nothing is done                   unchanged
//   any          any, damaged dump   stops; the database is untouched, the    0 (a fresh dump
//                                    dump removed (and the marker, so that     next time)
//                                    the conversion runs again)
//   other        absent, dump done,  stops before anything is deleted; the    unchanged
//                0xFF not written    user is told
//   any          any, a file that    stops before anything is done; the user  unchanged
//                refuses writing     is told which file
//   any          any, rebuild fails  stops; the next run rebuilds again       unchanged
//   any          any, rebuilt, 1     stops; the dump and the marker stay, so  0xFF (or what
//                not written         the next run rebuilds again; the user is  it was)
//                                    told
//   any          any, rebuilt item   done, but the main program is not        1
//                file still fails    started (its start-up check would only
//                the start-up check  run the repair again)
//
// The pass state 1 is written before the dump and the marker are removed, so a run cut short
// there is never taken for one that still has to rebuild.
#pragma once

#include <string>

#include "shell/frame/repair_losses.h"
#include "tools/maintenance/maintenance_storage.h"
#include "tools/maintenance/pass_progress.h"

// The passes, replaceable in tests. settle finishes the work over several files that a crash
// cut short (SettleUnfinishedWork's answer); null settles nothing.
struct RepairPasses {
  int (*dump)(const std::string& folder, PassProgress* progress, DumpSummary* summary);
  int (*rebuild)(const std::string& folder, PassProgress* progress, const DumpSummary& summary);
  int (*settle)(const std::string& folder) = nullptr;
};
RepairPasses DefaultRepairPasses();

// kStopped: nothing was changed (no pass state, or the dump failed). kFileRefused: a file of
// the database refuses writing; nothing was changed. kRebuildStopped: the rebuild failed; the
// next run starts it again from the same dump. kPassStateUnwritten: "bck.fl" could not take
// the pass state; the run stopped where a run cut short after it would have lost data.
enum class RepairOutcome {
  kStartMainProgram,
  kStopped,
  kFileRefused,
  kRebuildStopped,
  kDumpDamaged,
  kStillDamaged,
  kPassStateUnwritten
};

// When the main program is to start, *losses (if given) tells what the repair could not keep.
// *file (if given) names the file of kFileRefused, or of kRebuildStopped when one was at fault.
RepairOutcome RunRepair(const std::string& folder, PassProgress* progress,
                        const RepairPasses& passes = DefaultRepairPasses(),
                        RepairLosses* losses = nullptr, std::string* file = nullptr);
