/*
 * Stores and deletes appointments for the day view's side pane. A save gathers the pane's controls
 * and the selected item into one appointment, packs it as a record for the shown date and hands it
 * to SaveAppointment, whose outcome decides what is selected or reset afterwards. A delete settles
 * which occurrences are meant, removes them through the recycle bin code, then reloads the list
 * and the slot panel. Both work on the shared Calendar() state, CalendarDate and the one
 * CalendarRecordSet() list, which has to be set to the date before an item is looked up or removed
 * in it.
 */
#include "calendar/ui/day_view_store.h"

#include <algorithm>
#include <string>

#include "calendar/appointment_list_view.h"
#include "calendar/dialogs/appointment_save.h"
#include "calendar/dialogs/ui/appointment_dialog.h"
#include "calendar/pane_save.h"
#include "calendar/ui/calendar_ids.h"
#include "calendar/ui/calendar_state.h"
#include "calendar/ui/calendar_window.h"
#include "calendar/ui/day_view.h"
#include "calendar/ui/time_slot_panel.h"
#include "calendar/ui/time_span_slider.h"
#include "links/recycle_bin.h"
#include "links/series_delete.h"
#include "links/ui/link_services.h"
#include "shell/common/string_ids.h"
#include "shell/common/text_utils.h"
#include "shell/common/ui/event_sounds.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/shell_services.h"
#include "shell/common/ui/text_resources.h"
#include "shell/common/view_dates.h"
#include "shell/frame/ui/frame_parts.h"
#include "shell/frame/ui/preview_pane_hooks.h"
#include "shell/frame/ui/record_drag.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/dates.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/engine/today.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/appointment_record.h"
#include "store/sections/appointment_store.h"
#include "store/sections/item_link_hooks.h"
#include "store/sections/recurrence_series.h"

namespace {

constexpr int kShowSelection = 2;
constexpr int kDeletedSound = 2;
constexpr int kStoredSound = 1;
constexpr int kCloseLid = 2;

std::string PaneText() {
  HWND box = Calendar().textBox;
  // The extra byte is for the terminator GetWindowTextA writes, so an empty box still has a valid
  // buffer of 1. StripLineBreaks edits the C string in place, and the resize then cuts the string
  // at its first null, dropping the terminator and whatever the stripping left behind it.
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(box)) + 1, '\0');
  GetWindowTextA(box, text.data(), static_cast<int>(text.size()));
  StripLineBreaks(text.data());
  text.resize(std::char_traits<char>::length(text.c_str()));
  return text;
}

DateRecord Today() {
  DateRecord today{};
  GetToday(&today.year, &today.month, &today.day);
  return today;
}

ClockTime Now() {
  int hour = 0, minute = 0, second = 0, flag = 1;
  GetClockTime(&hour, &minute, &second, &flag);
  return ClockTime{static_cast<std::int8_t>(hour), static_cast<std::int8_t>(minute),
                   static_cast<std::int8_t>(flag)};
}

// The appointment the pane holds, on the calendar's date. convertedHoliday: the user agreed
// to turn the selected holiday into an event.
AppointmentItem PaneItem(HWND window, bool convertedHoliday) {
  CalendarState& c = Calendar();
  // Starting from the selected item carries over what the pane's controls do not set, such as the
  // id, record position, stamp and rule. An edit needs these kept; for a new appointment the
  // caller replaces the id, position and stamp.
  AppointmentItem item = c.selected;
  ClockTime end{};
  c.slider->GetTimes(&item.start.hour, &item.start.minute, &item.start.flag, &end.hour, &end.minute,
                     &end.flag);
  item.end = PaneSaveEnd(item.start, end);
  item.alarmLead = c.paneLead;
  // 255 stands for no alarm, here and in the test below.
  item.alarmKind = c.indicators[kAlarmIndicator] == 1 ? c.paneAlarmKind : 255;
  item.allDayKind =
      PaneAllDayKind(c.indicators[kAllDayIndicator] == 1, convertedHoliday, c.selected.allDayKind);
  // Needs the start, lead and alarm kind set above. An alarm whose ring time is already over does
  // not stop the save: the user is told and the item goes on without its alarm.
  if (item.alarmKind != 255 &&
      AlarmAlreadyPassed(CalendarDate, AlarmRingTime(item.start, item.alarmLead), Today(), Now())) {
    ShowInfoById(window, IDS_CAL_ALARM_PASSED);
    item.alarmKind = 255;
  }
  return item;
}

// The unique id to select on the shown day after a store: the stored single, or the series'
// occurrence on that day (-1 when the series has none there).
std::int32_t StoredIdOnShownDay(const AppointmentRecord& stored) {
  // A single appointment is identified by its own id, while a series is looked up by its series id
  // among the shown day's items, which gives the id of that day's occurrence.
  if (stored.rule.kind == kRecurNone) return stored.uniqueId;
  AppointmentRecord found{};
  const DateRecord& d = CalendarDate;
  if (CalendarStore::FindInDayBySeries(CalendarRecordSet(), d.day, d.month, d.year, stored.seriesId,
                                       &found) < 0)
    return -1;
  return found.uniqueId;
}

// The rows around a deleted one stay in view: the row that took its place is shown (and not
// selected).
void ShowRowAfterDeleted(int deletedRow) {
  CalendarDayList& list = CalendarRecordSet();
  // Counted after the delete. With five rows, deleting row 4 leaves 4, and min(4, 3) picks row 3,
  // the new last one; deleting row 2 picks row 2, where the following item has moved up. With one
  // row or none left there is nothing to bring into view.
  const int remaining = list.Count();
  if (deletedRow < 0 || remaining <= 1) return;
  AppointmentItem next{};
  if (list.GetItemAt(&next, std::min(deletedRow, remaining - 1)) != 1) return;
  AppointmentListView& view = CalendarListView();
  if (view.SelectById(next.uniqueId) == 1) view.ClearSelection();
  SyncListScrollBar();
}

void RepaintAfterChange(HWND window) {
  RepaintDayList(window);
  SyncListScrollBar();
  InstalledHooks<SidebarCalendarHooks>().repaintMiniCalendar();
}

}  // namespace

LRESULT SaveDayViewPane(HWND window) {
  CalendarState& c = Calendar();
  if (RefusedWhileLinking(window)) return 1;
  // PaneItem reads the times through the slider without checking it, so a missing slider has to
  // end the save here.
  if (!IsWindowEnabled(c.saveButton) || !c.slider) {
    MessageBeep(0);
    return 1;
  }
  const bool edit = c.newItemMode == 0;
  bool convertedHoliday = false;
  if (edit && c.selected.allDayKind >= kFirstHolidayKind) {
    if (!AskYesNoById(window, IDS_CAL_HOLIDAY_TO_EVENT)) return 0;
    convertedHoliday = true;
  }
  AppointmentItem item = PaneItem(window, convertedHoliday);
  // One copy serves the lookup, the packing and the reload, so they agree on the day whatever the
  // questions and messages below do to CalendarDate.
  const DateRecord date = CalendarDate;
  CalendarDayList& list = CalendarRecordSet();
  AppointmentSave save;
  save.edit = edit;
  save.text = PaneText();
  save.calendarDate = date;
  if (edit) {
    // The stored form, not the pane's: the pane's rule may have been changed.
    AppointmentItem stored = c.selected;
    // SetDate comes first because the search runs in the day the list holds. If the appointment is
    // no longer found there, the save ends before anything is written.
    if (list.SetDate(date.year, date.month, date.day) != 1 || list.FindItemById(&stored) != 1) {
      MessageBeep(0);
      return 1;
    }
    PackAppointmentOnDate(stored, date.day, date.month, date.year, &save.oldRecord);
    save.oldPosition = stored.recordPosition;
  } else {
    // Clears the identity PaneItem copied from the selected item, so the new appointment is not
    // taken for that one. This has to precede the packing, which builds the record from these
    // fields.
    InitSyncStamp(&item.stamp);
    item.uniqueId = -1;
    item.recordPosition = kNoRecordPosition;
  }
  PackAppointmentOnDate(item, date.day, date.month, date.year, &save.record);

  SaveOutcome outcome = SaveAppointment(list, &save, AppointmentSaveQuestionsFor(window));
  switch (outcome) {
    case SaveOutcome::kDeclined:
      return 0;
    case SaveOutcome::kStored: {
      // Read from save.record only after SaveAppointment has run: a new appointment was packed
      // with the id -1. A negative id here leaves nothing to select on this day, so the pane is
      // reset and only the slot panel is loaded.
      std::int32_t id = StoredIdOnShownDay(save.record);
      if (id >= 0) {
        ShowCalendarDate(date.day, date.month, date.year, id, kShowSelection, 1);
      } else {
        SendMessageA(window, WM_COMMAND, IDC_CAL_RESET, 0);
        LoadSlotPanelDay(date.day, date.month, date.year);
      }
      RepaintAfterChange(window);
      PlayEventSound(kStoredSound);
      return 1;
    }
    case SaveOutcome::kNoOccurrence:
      ShowInfoById(window, IDS_CAL_NO_OCCURRENCE);
      break;
    case SaveOutcome::kNotStored:
      break;
  }
  // Both failed outcomes end here: the slot selection and the pane's contents are given up, unlike
  // a declined question, which returned above with the pane untouched.
  RepaintAfterChange(window);
  SelectSlotItem(-1, true);
  SendMessageA(window, WM_COMMAND, IDC_CAL_RESET, 0);
  return 1;
}

int DeleteAppointmentOnDate(HWND owner, const AppointmentItem& item, const DateRecord& date,
                            bool fromBasket) {
  CalendarDayList& list = CalendarRecordSet();
  if (list.SetDate(date.year, date.month, date.day) != 1) return 0;
  int mode = kRemoveAllOccurrences;
  DateRecord from{}, to{};
  if (item.rule.kind != kRecurNone) {
    const RecurrenceRule& rule = item.rule;
    // The range starts as the whole series and one end is moved past the selected day. For a
    // series from 1 to 31 March deleted on the 10th, future gives 11 to 31 March and past gives 1
    // to 9 March.
    from = DateRecord{rule.firstDay, rule.firstMonth, rule.firstYear};
    to = DateRecord{rule.lastDay, rule.lastMonth, rule.lastYear};
    bool ok = true;
    switch (AskRecurrenceDelete(owner)) {
      case IDC_DELETE_ALL:
        break;
      case IDC_DELETE_FUTURE:
        mode = kRemoveFutureOccurrences;
        from = date;
        ok = NextDay(&from.year, &from.month, &from.day) >= 0;
        break;
      case IDC_DELETE_PAST:
        mode = kRemovePastOccurrences;
        to = date;
        ok = PrevDay(&to.year, &to.month, &to.day) >= 0;
        break;
      // Takes in the 0 of a cancelled dialog and the -1 of one that could not be opened. A failed
      // day step above ends the same way, as a cancel.
      default:
        ok = false;
    }
    if (!ok) {
      InstalledHooks<RecordDragHooks>().animateBasketLid(kCloseLid);
      return 0;
    }
  }
  // Future and past deletes keep the selected occurrence: nothing goes to the bin. A single
  // appointment, its bin copy and its links go as one piece of work, and so do a series'
  // occurrences with the bin copy of a whole series (a crash in the middle is settled at the
  // next open). A whole series is put in the bin before its occurrences are released, while the
  // record's bytes are still its own.
  int removed = 0;
  if (item.rule.kind == kRecurNone) {
    auto remove = [&] {
      const int gone = list.RemoveItem(item);
      return gone == 1 ? 1 : -1;
    };
    AppointmentRecord record{};
    // Packed before the removal, since the bin copy is made from it. The bin item holds only a
    // pointer to this local, which therefore has to outlive the call below.
    PackAppointmentOnDate(item, date.day, date.month, date.year, &record);
    const BinDeleteItem binned{kSectionCalendar, item.uniqueId, item.recordPosition, &record,
                               sizeof record};
    removed = DeleteIntoBinOrWithout(owner, binned, item.linkField != kNoLinks, remove) == 1;
    // Only once the appointment is gone: the log entry also drops its attached note.
    if (removed) LogDeletedSyncRecord(kSectionCalendar, item.stamp);
  } else {
    const SeriesDeleteResult series = DeleteSeries(list, item, from, to, mode, true);
    // Only a whole series is meant to reach the bin, so a missing bin copy is reported for that
    // mode alone; the occurrences are gone all the same.
    if (mode == kRemoveAllOccurrences && !series.binned && series.removed)
      ShowInfoById(owner, IDS_BIN_WRITE_FAILED);
    removed = series.removed;
  }
  if (!removed) {
    ShowInfoById(owner, IDS_CANNOT_WRITE_FILE);
    return 0;
  }
  PlayEventSound(kDeletedSound);
  if (fromBasket) InstalledHooks<RecordDragHooks>().animateBasketDrop();
  return 1;
}

LRESULT DeleteDayViewSelection(HWND window, LPARAM deleteMode) {
  CalendarState& c = Calendar();
  if (RefusedWhileLinking(window)) return 0;
  if (!IsWindowEnabled(c.deleteButton) || c.newItemMode != 0) {
    MessageBeep(0);
    return 0;
  }
  // A drop on the basket skips this question only; a series still asks which occurrences to
  // delete.
  if (deleteMode != VIEW_DROP_ON_BASKET && !AskYesNoById(window, IDS_CAL_DELETE_QUESTION)) return 0;
  const DateRecord date = CalendarDate;
  // The row is noted before the delete and the reload, which change the list it refers to.
  const int row = CalendarListView().SelectedIndex();
  // c.selected is passed by reference, so the pane must not be reset until this returns.
  const int deleted =
      DeleteAppointmentOnDate(window, c.selected, date, deleteMode == VIEW_DROP_ON_BASKET);
  if (deleted) {
    SendMessageA(window, WM_COMMAND, IDM_CAL_RELOAD, 0);
    ShowRowAfterDeleted(row);
  }
  // Runs after a failed or cancelled delete too, so the pane returns to a new appointment either
  // way.
  SendMessageA(window, WM_COMMAND, IDC_CAL_RESET, 0);
  RepaintAfterChange(window);
  if (!deleted) return 0;
  LoadSlotPanelDay(date.day, date.month, date.year);
  return 1;
}

namespace {

INT_PTR CALLBACK DeleteRecurrenceProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    CheckRadioButton(dialog, IDC_DELETE_ALL, IDC_DELETE_PAST, IDC_DELETE_ALL);
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  switch (LOWORD(wParam)) {
    case IDOK:
      // Relies on the three button ids being consecutive, as CheckRadioButton above does. The id
      // of the checked button becomes the dialog's result.
      for (int id = IDC_DELETE_ALL; id <= IDC_DELETE_PAST; ++id) {
        if (IsDlgButtonChecked(dialog, id) == BST_CHECKED) EndDialog(dialog, id);
      }
      return TRUE;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return TRUE;
    case IDC_CAL_DIALOG_HELP: {
      std::string keyword = LoadTextString(IDS_CAL_HELP_DELETE_RECURRING);
      OpenHelpTopic(dialog, "orvane.hlp", HELP_KEY, reinterpret_cast<ULONG_PTR>(keyword.c_str()));
      return TRUE;
    }
  }
  return FALSE;
}

}  // namespace

int AskRecurrenceDelete(HWND owner) {
  // Modal: returns the value given to EndDialog, or -1 when the dialog cannot be created, so
  // callers should treat anything but the three button ids as a cancel.
  return static_cast<int>(DialogBoxParamA(GetModuleHandleA(nullptr), IDD_DELETE_RECURRING, owner,
                                          DeleteRecurrenceProc, 0));
}
