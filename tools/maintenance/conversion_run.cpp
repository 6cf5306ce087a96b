/*
 * Chains the steps of a run: an unreadable pass state stops it before the dump, and a failed dump
 * leaves the text alone.
 */
#include "tools/maintenance/conversion_run.h"

#include "tools/maintenance/old_dump.h"
#include "tools/maintenance/pass_state.h"

bool RunConversion(const std::string& folder, const OldVersion& version, PassProgress* progress) {
  if (!ReadPassState(folder).readable) return false;
  DumpSummary summary{};
  if (DumpOldDatabase(folder, version, progress, &summary) != 1) return false;
  progress->ShowText(PassTitle::kStartingRepair);
  return true;
}
