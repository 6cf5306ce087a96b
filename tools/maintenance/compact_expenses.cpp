/*
 * Gathers the records in use in memory, each with a fresh id, and hands them to one replacing call
 * at the end, so a failed read or a missing id returns before the file is touched.
 */
#include "tools/maintenance/compact_expenses.h"

#include <cstring>
#include <vector>

#include "platform/file_io.h"
#include "store/engine/replace_file.h"
#include "store/engine/unique_ids.h"
#include "store/sections/expense_store.h"
#include "tools/maintenance/whole_file.h"

int CompactExpenses(const std::string& folder) {
  std::string path = JoinPath(folder, "expenses.fl");
  std::vector<char> old;
  if (ReadWholeFileBytes(path, &old) != 1) return -1;
  std::vector<char> kept;
  kept.reserve(old.size());
  for (std::size_t at = 0; at + sizeof(ExpenseRecord) <= old.size(); at += sizeof(ExpenseRecord)) {
    // Copied out, since a byte buffer promises no alignment for the record.
    ExpenseRecord record;
    std::memcpy(&record, old.data() + at, sizeof record);
    if (record.used == 0) continue;
    record.id = AllocateUniqueId();
    if (record.id == kNoUniqueId) return -1;
    const char* bytes = reinterpret_cast<const char*>(&record);
    kept.insert(kept.end(), bytes, bytes + sizeof record);
  }
  return ReplaceFileContents(path, kept.data(), static_cast<std::int32_t>(kept.size())) ? 1 : -1;
}
