#include "app/database/unfinished_work.h"

#include "app/database/damage_check.h"
#include "app/database/database.h"
#include "platform/fatal.h"
#include "platform/file_io.h"
#include "shell/common/result_tables.h"
#include "store/engine/database_paths.h"
#include "store/engine/intent_journal.h"

namespace {

// Closes what the open started; a close that fails fatally throws, and the next call goes on
// with the parts after it.
void CloseWhatOpened() {
  for (std::size_t tries = 0; tries <= GetDataParts().size(); ++tries) {
    try {
      CloseAllData();
      return;
    } catch (const FatalExit&) {
    }
  }
}

}  // namespace

int SettleUnfinishedWork(const std::string& folder) {
  SetDatabaseFolder(folder);
  // None, or one cut short while it was written (before its work began): nothing to settle.
  std::int32_t kind = 0;
  std::string body;
  if (!ReadIntentJournal(&kind, &body)) return 1;
  // A damaged file is never opened as if it were whole (damage_check.h).
  if (!FindDamagedDataFiles(folder).empty()) return 0;
  AllocResultLists();  // the stores' views fill them as they open
  ScopedHooks fatal(kFatalExitThrows);
  try {
    OpenAllData();
  } catch (const FatalExit&) {
  }
  CloseWhatOpened();
  return NameExists(JoinPath(folder, kIntentJournalName)) ? 0 : 1;
}
