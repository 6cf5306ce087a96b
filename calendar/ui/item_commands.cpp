/*
 * Answers true for each of its five commands, even when nothing is selected and nothing was done,
 * so the caller need not look further. Search and holidays are posted and run after this call has
 * returned, while links, options and the note are opened by direct calls.
 */
#include "calendar/ui/item_commands.h"

#include <cstdint>

#include "calendar/dialogs/ui/module_options_dialog.h"
#include "links/ui/link_dialogs.h"
#include "shell/common/command_ids.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/message_box.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "store/sections/pending_item_note.h"
#include "store/sections/ui/attached_note_dialog.h"

namespace {

// Both calls must get the same two halves of the record id, or the note would be saved for another
// item than the one edited.
void EditNote(HWND window, const AppointmentItem& item) {
  const std::uint32_t low = static_cast<std::uint32_t>(item.stamp.recordIdLow);
  const std::int32_t high = item.stamp.recordIdHigh;
  EditItemNote(window, low, high);
  SaveItemNote(kSectionCalendar, low, high);
}

}  // namespace

bool HandleItemCommand(HWND window, int command, const AppointmentItem* selected) {
  switch (command) {
    case IDM_EDIT_SEARCH:
      PostMessageA(window, WM_COMMAND, IDM_SEARCH_KEY, 0);
      return true;
    case IDM_EDIT_LINKS:
      if (selected && selected->linkField != kNoLinks)
        ShowItemLinksDialog(window, kSectionCalendar, selected->uniqueId, selected->recordPosition);
      return true;
    case IDM_EDIT_OPTIONS:
      ShowModuleOptions(Shell().frame, kSectionCalendar);
      return true;
    case IDM_EDIT_HOLIDAYS:
      PostMessageA(Shell().frame, WM_COMMAND, IDM_HOLIDAYS, 0);
      return true;
    case IDM_ATTACHED_NOTES:
      if (!RefusedWhileLinking(window) && selected) EditNote(window, *selected);
      return true;
  }
  return false;
}
