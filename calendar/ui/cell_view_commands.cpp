// The week and month views' commands: the edit commands on the selected item, the calendar's
// keys, and stepping or reloading the view.
#include <string>
#include <vector>

#include "calendar/dialogs/ui/appointment_dialog.h"
#include "calendar/ui/appointment_clipboard.h"
#include "calendar/ui/calendar_ids.h"
#include "calendar/ui/calendar_state.h"
#include "calendar/ui/cell_views.h"
#include "calendar/ui/cell_views_internal.h"
#include "calendar/ui/day_view_store.h"
#include "calendar/ui/item_commands.h"
#include "calendar/ui/view_look.h"
#include "links/record_clipboard.h"
#include "links/ui/link_services.h"
#include "shell/common/command_ids.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/view_dates.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/appointment_record.h"

namespace {

// EditViewItem gives up on an item whose text is longer than this and returns 0 before the dialog
// opens.
constexpr int kLongestEditableText = 2024;

}  // namespace

namespace cell_views {

namespace {

// Delete (also of an item dropped on the basket, which asks the same questions and then shows
// the item falling in): 1 when something was deleted.
LRESULT DeleteViewItem(CellView& v, LPARAM deleteMode) {
  ItemSlot slot;
  // The checks run from cheap to costly for the user: no selected item only beeps, a link in
  // progress refuses, and only then is the question asked. Each of these exits returns 0 with
  // nothing changed.
  if (v.Cells().GetSelectedSlot(&slot) != 1) {
    MessageBeep(0);
    return 0;
  }
  if (RefusedWhileLinking(v.window)) return 0;
  if (!AskYesNoById(v.window, IDS_CAL_DELETE_QUESTION)) return 0;
  // The delete is for the selected day. Only the lParam VIEW_DROP_ON_BASKET, which OnDrop posts,
  // marks it as a drop on the basket.
  const int deleted = DeleteAppointmentOnDate(v.window, slot.item, SelectedDate(v),
                                              deleteMode == VIEW_DROP_ON_BASKET);
  // LoadView drops both the item and the cell selection, so the day has to be selected again
  // afterwards. This happens even when nothing was deleted.
  LoadView(v);
  v.Cells().SelectCell(SelectedDate(v));
  SetRecordButtons(false);
  CalendarRecordSet().SetDate(SelectedDate(v).year, SelectedDate(v).month, SelectedDate(v).day);
  InvalidateRect(v.window, nullptr, FALSE);
  return deleted;
}

// Copy (allowed while linking) and Cut, which copies only what its delete took away. The
// special forms take the attached note along, and their Cut copies before the delete asks.
LRESULT CopyViewItem(CellView& v, bool cut, bool withNote) {
  ItemSlot slot;
  if (v.Cells().GetSelectedSlot(&slot) != 1) {
    MessageBeep(0);
    return 0;
  }
  // Only Cut is refused while linking, because it ends in a delete; Copy just reads.
  if (cut && RefusedWhileLinking(v.window)) return 0;
  AppointmentRecord record{};
  std::string text;
  // The record and its text are read into locals before any delete is sent, since afterwards the
  // item could no longer be read.
  if (!ReadForClipboard(slot.item, SelectedDate(v), &record, &text)) return 0;
  if (withNote) {
    // The length counts the terminating zero: a text of 5 characters is passed as 6.
    CopyItemToClipboard(kSectionCalendar, &record, sizeof record, text.c_str(),
                        static_cast<int>(text.size()) + 1);
    if (cut) SendMessageA(v.window, WM_COMMAND, IDM_EDIT_DELETE, 0);
    return cut ? 0 : 1;
  }
  // Sent rather than posted, because the result decides what follows. If the user answers No,
  // DeleteViewItem returns 0 and the clipboard keeps what it held before.
  if (cut && SendMessageA(v.window, WM_COMMAND, IDM_EDIT_DELETE, 0) != 1) return 0;
  CopyRecordToClipboard(kSectionCalendar, &record, sizeof record, text.c_str());
  // Just a finished Copy returns 1. CopyToDay tests for that value before it pastes, so a changed
  // result here would stop drag copies.
  return cut ? 0 : 1;
}

void PasteViewItem(CellView& v) {
  if (!CanPasteInto(kSectionCalendar)) {
    MessageBeep(0);
    return;
  }
  if (RefusedWhileLinking(v.window)) return;
  std::int32_t id = PasteAppointmentOnDate(SelectedDate(v));
  // A negative id means nothing was pasted, and the view stays as it is. Otherwise the new item is
  // selected and the day of the cell that holds it becomes the selected day.
  if (id >= 0) ReloadAndSelect(v, id);
  SetCurrentCursor(v, kArrow);
}

// Escape: a drag or a press in progress is given up.
void CancelViewPress(CellView& v) {
  ReleaseCapture();
  // OnMouseMove picks the drag cursors while this flag is set, so it has to be cleared along with
  // the capture.
  v.dragging = 0;
  SetCurrentCursor(v, kArrow);
  SetRecordButtons(false);
  InvalidateRect(v.window, nullptr, FALSE);
}

// The shared edit commands on the view's selected item, and the calendar's keys.
LRESULT HandleViewCommand(CellView& v, int command, LPARAM lParam) {
  ItemSlot selected;
  const bool hasSelection = v.Cells().GetSelectedSlot(&selected) == 1;
  // The shared item commands get the first look, with a null item when nothing is selected. The
  // switch below sees just the commands they did not take.
  if (HandleItemCommand(v.window, command, hasSelection ? &selected.item : nullptr)) return 0;
  switch (command) {
    case IDM_EDIT_NEW:
    case IDM_NEW_APPOINTMENT:  // the frame's new appointment, while a view is shown
    case IDM_KEY_NEW_APPOINTMENT:
      if (RefusedWhileLinking(v.window)) return 0;
      SetAppointmentDialogStay(true);
      // The null record and text and the position -1 open the dialog without an existing
      // appointment; EditViewItem fills the same arguments from a slot. The view is reloaded only
      // on a result of 1.
      if (ShowAppointmentDialog(v.window, nullptr, nullptr, -1, nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr) == 1)
        ReloadAndSelect(v, LastSavedAppointmentId());
      return 0;
    case IDM_EDIT_EDIT: {
      ItemSlot slot;
      if (v.Cells().GetSelectedSlot(&slot) != 1) return 0;
      // The id is kept because the reload after the edit clears the selection, and the item can
      // then be found again only by its id.
      std::int32_t id = slot.item.uniqueId;
      if (EditViewItem(slot) != 1) return 0;
      LoadView(v);
      // The edit may have moved the item to a day that is not shown, or past the items a cell
      // reads. The selected day is then marked instead, and SetButtonsFromSelection turns the
      // record buttons off.
      if (v.Cells().SelectItemById(id) < 0) v.Cells().SelectCell(SelectedDate(v));
      SetButtonsFromSelection(v);
      InvalidateRect(v.window, nullptr, FALSE);
      return 0;
    }
    case IDM_EDIT_DELETE:
      return DeleteViewItem(v, lParam);
    case IDM_CUT:
    case IDM_COPY:
      return CopyViewItem(v, command == IDM_CUT, false);
    case IDM_CUT_SPECIAL:
    case IDM_COPY_SPECIAL:
      return CopyViewItem(v, command == IDM_CUT_SPECIAL, true);
    case IDM_PASTE:
      PasteViewItem(v);
      return 0;
    case IDM_KEY_PAGE_DOWN:
    case IDM_KEY_PAGE_UP:
      // Page Down and Page Up become the commands for the next and previous period, so OnCommand
      // steps the view in one place.
      PostMessageA(v.window, WM_COMMAND,
                   command == IDM_KEY_PAGE_DOWN ? IDC_VIEW_NEXT : IDC_VIEW_PREV, 0);
      return 0;
    case IDM_KEY_DELETE:
    case IDM_KEY_ENTER:
    case IDM_KEY_COPY:
    case IDM_KEY_PASTE:
    case IDM_KEY_CUT: {
      // Pairs of a key's command and the edit command it stands for. The match is posted back to
      // the view with lParam 0: IDM_KEY_ENTER, for example, returns as IDM_EDIT_EDIT and takes the
      // case above.
      static constexpr int kKeys[][2] = {{IDM_KEY_DELETE, IDM_EDIT_DELETE},
                                         {IDM_KEY_ENTER, IDM_EDIT_EDIT},
                                         {IDM_KEY_COPY, IDM_COPY},
                                         {IDM_KEY_PASTE, IDM_PASTE},
                                         {IDM_KEY_CUT, IDM_CUT}};
      for (const auto& key : kKeys) {
        if (key[0] == command) PostMessageA(v.window, WM_COMMAND, key[1], 0);
      }
      return 0;
    }
    case IDM_UNDO_DELETE:
      PostMessageA(Shell().frame, WM_COMMAND, IDM_RECYCLE_BIN, 0);
      return 0;
    case IDM_KEY_ESCAPE:
      CancelViewPress(v);
      return 0;
  }
  return 0;
}

}  // namespace

// Handles what concerns the view as a whole and leaves the rest to HandleViewCommand. The result
// must be handed back unchanged, because CopyViewItem and CopyToDay send commands and compare the
// answer with 1.
LRESULT OnCommand(CellView& v, WPARAM wParam, LPARAM lParam) {
  int command = LOWORD(wParam);
  switch (command) {
    case IDM_CAL_WEEK_RELOAD:
      // With switching set to true, the month view also has its buttons placed and the arrow
      // cursor set; IDM_CAL_RELOAD skips both for a month.
      LoadCursors(v);
      ShowCalendarDateInView(v, true);
      return 0;
    case IDM_CAL_RELOAD:
      ShowCalendarDateInView(v, false);
      return 0;
    case IDC_VIEW_NEXT:
    case IDC_VIEW_PREV:
      StepMonthOrWeek(v, command == IDC_VIEW_NEXT);
      return 0;
    case IDM_VIEW_SETTINGS:
      ShowViewSettings(v.window, v.kind == CellViewKind::kMonth ? kSettingsMonth : kSettingsWeek);
      return 0;
    case IDM_HELP_KEY:
      return 0;
    case IDM_VIEW_SUGGESTIONS:
      ShowInfoById(v.window, IDS_SUGGESTIONS_DAY_VIEW_ONLY);
      return 0;
    case IDM_VIEW_UPDATE:
      ReloadShownView(v);
      return 0;
  }
  return HandleViewCommand(v, command, lParam);
}

}  // namespace cell_views

int EditViewItem(const ItemSlot& slot) {
  AppointmentRecord record;
  // The item is packed for CalendarDate. The month view keeps its selected day in its own field,
  // so AnnounceDate must have run for that day before an edit.
  PackAppointmentOnDate(slot.item, CalendarDate.day, CalendarDate.month, CalendarDate.year,
                        &record);
  std::int32_t length = CalendarRecordSet().GetTextLength(slot.item);
  // Callers reload only on a result of 1, so returning 0 for a failed or oversized read leaves the
  // view untouched.
  if (length < 0 || length > kLongestEditableText) return 0;
  std::vector<char> text(kLongestEditableText, '\0');
  if (CalendarRecordSet().ReadText(slot.item, text.data(), length) != 1) return 0;
  // The view reloads and reselects by itself: the dialog must not switch to the day view.
  SetAppointmentDialogStay(true);
  return ShowAppointmentDialog(Shell().mdiClient, &record, text.data(), slot.item.recordPosition,
                               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}
