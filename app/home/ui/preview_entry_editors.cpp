// The editors the preview strip opens on its entries (preview_entry_editors.h).
#include "app/home/ui/preview_entry_editors.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/home/preview_entries.h"
#include "sections/ui/expense_dialog.h"
#include "sections/ui/item_dialogs.h"
#include "shell/common/ui/event_sounds.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/item_access.h"
#include "store/sections/anniversary_store.h"
#include "store/sections/expense_store.h"
#include "store/sections/planner_store.h"
#include "store/sections/todo_record.h"

namespace {

constexpr std::int32_t kStoredTextLimit = 2023;

// The stored text of an item, at most 2023 characters.
std::string StoredText(std::int32_t position, std::int32_t fixedSize) {
  // A length of zero or a negative one counts as no text.
  std::int32_t length = ReadItemTextLength(position);
  if (length <= 0) return {};
  std::int32_t count = length < kStoredTextLimit ? length : kStoredTextLimit;
  // The extra byte keeps a zero at the end: a stored length of 3000 is cut to 2023 in a buffer of
  // 2024. Returning c_str() then ends the text at its first zero.
  std::string text(static_cast<std::size_t>(count) + 1, '\0');
  if (ReadItemText(position, fixedSize, text.data(), count) < 0) return {};
  return text.c_str();
}

// Edits the expense with this id, or a new one when the store no longer has it.
void OpenExpense(std::int32_t id) {
  ExpenseStore* store = TheExpenseStore();
  if (!store) return;
  store->SelectExpenseById(id);
  ExpenseRecord copy{};
  // The current expense may still be another one after the selection, so its id is compared before
  // it counts as found.
  bool existed = store->GetCurrentExpense(&copy) == 1 && copy.id == id;
  // Whatever the failed lookup left in the copy is cleared, so the dialog starts from an empty
  // record.
  if (!existed) copy = ExpenseRecord{};
  // A false result leaves the store as it is and plays no sound.
  if (!EditExpense(Shell().mdiClient, &copy, existed)) return;
  if (existed) {
    store->UpdateExpense(id, copy);
  } else {
    store->AddExpense(copy);
  }
  PlayEventSound(1);
}

}  // namespace

// The entry's key means different things: for to-dos and projects it is the item's position in the
// store, in the default case the expense's id. Anniversaries take their position from the parsed
// entry instead.
void OpenPreviewEntryEditor(int listId, const std::string& entry) {
  HWND owner = Shell().mdiClient;
  long key = PreviewEntryKey(entry);
  switch (listId) {
    case kPreviewTodoList: {
      TodoRecord record;
      // A short or failed read ends here, so that the dialog is not opened on a record filled only
      // in part.
      if (ReadItemRecord(&record, key, sizeof record) != sizeof record) return;
      std::string text = StoredText(key, kTodoFixedSize);
      ShowTaskDialog(owner, &record, text.c_str(), key);
      return;
    }
    case kPreviewPlannerList: {
      PlannerProjectRecord record;
      if (ReadItemRecord(&record, key, sizeof record) != sizeof record) return;
      std::string text = StoredText(key, kPlannerFixedSize);
      // The first place names the project's own position; -1 fills the other seven.
      const int presets[kPlannerPresetCount] = {static_cast<int>(key), -1, -1, -1, -1, -1, -1, -1};
      ShowPlannerDialog(owner, &record, text.c_str(), presets, 1);
      return;
    }
    case kPreviewAnniversaryList: {
      AnniversaryRecord parsed{};
      // An entry that does not parse gives no position to read from, so nothing opens.
      if (!ParseAnniversaryListText(entry.c_str(), &parsed)) return;
      AnniversaryRecord record;
      if (ReadItemRecord(&record, parsed.position, sizeof record) != sizeof record) return;
      std::string text = StoredText(parsed.position, kAnniversaryFixedSize);
      ShowAnniversaryDialog(owner, &record, text.c_str(), parsed.position, -1, -1);
      return;
    }
    default:
      return OpenExpense(static_cast<std::int32_t>(key));
  }
}
