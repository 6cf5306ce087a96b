// The day view's commands that reach HandleCalendarCommand: the pane's own controls (reset,
// save, delete, the span slider, the hour list, the text box, the indicators), the list's
// scroll bar, the Edit menu, the record clipboard and the calendar's keys.
#include <windowsx.h>

#include <cstdio>
#include <string>

#include "calendar/appointment_list_view.h"
#include "calendar/ui/calendar_ids.h"
#include "calendar/ui/calendar_state.h"
#include "calendar/ui/calendar_window.h"
#include "calendar/ui/day_view.h"
#include "calendar/ui/day_view_store.h"
#include "calendar/ui/time_span_slider.h"
#include "shell/common/command_ids.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/event_sounds.h"
#include "shell/common/ui/message_box.h"
#include "shell/frame/ui/pending_services.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/engine/view_dates.h"
#include "store/sections/appointment_day_list.h"

namespace {

void MarkPaneChanged() {
  EnableWindow(Calendar().saveButton, TRUE);
}

// A new start from the hour list: the span keeps its length.
void StartFromHourList(HWND window) {
  CalendarState& c = Calendar();
  int index = static_cast<int>(SendMessageA(c.hourList, LB_GETCURSEL, 0, 0));
  char entry[16] = {};
  if (index < 0 ||
      SendMessageA(c.hourList, LB_GETTEXT, index, reinterpret_cast<LPARAM>(entry)) == LB_ERR)
    return;
  int hour24 = 0, minute = 0;
  if (std::sscanf(entry, "%d:%d", &hour24, &minute) != 2) return;
  ClockTime start{static_cast<std::int8_t>(hour24 % 12), static_cast<std::int8_t>(minute),
                  static_cast<std::int8_t>(hour24 < 12 ? 1 : 2)};
  if (c.slider) {
    const TimeSpan& span = c.slider->span();
    int length = ClockSlot(span.end) - ClockSlot(span.start);
    ClockTime end = AdvanceClockTime(start, length > 0 ? length : 1);
    c.slider->SetTimes(start.hour, start.minute, start.flag, end.hour, end.minute, end.flag, 0);
  }
  c.clockHour = start.hour;
  c.clockMinute = start.minute;
  RedrawClock(window);
  MarkPaneChanged();
}

// Texts longer than this are not put on the record clipboard.
constexpr std::int32_t kClipboardTextLimit = 2024;

bool RefusedWhileLinking(HWND window) {
  if (!Shell().linking) return false;
  ShowInfoById(window, IDS_NO_DATA_WHILE_LINKING);
  return true;
}

// The selected appointment as a record with its stored text; false when it has none or the
// text is too long for the clipboard.
bool SelectedForClipboard(AppointmentRecord* record, std::string* text) {
  CalendarState& c = Calendar();
  if (c.newItemMode != 0) return false;
  CalendarDayList& list = CalendarRecordSet();
  std::int32_t length = list.GetTextLength(c.selected);
  if (length < 0 || length > kClipboardTextLimit) return false;
  text->assign(static_cast<std::size_t>(length) + 1, '\0');
  if (list.ReadText(c.selected, text->data(), length) != 1) return false;
  text->resize(std::char_traits<char>::length(text->c_str()));
  PackAppointmentOnDate(c.selected, CalendarDate.day, CalendarDate.month, CalendarDate.year,
                        record);
  return true;
}

// Cut: the record goes on the clipboard only once the delete (which may be declined or
// cancelled) has taken it away.
void CutSelected(HWND window) {
  if (RefusedWhileLinking(window)) return;
  AppointmentRecord record{};
  std::string text;
  if (!SelectedForClipboard(&record, &text)) return;
  if (SendMessageA(window, WM_COMMAND, IDC_CAL_DELETE, -1) == 0) return;
  CopyRecordToClipboard(kSectionCalendar, &record, sizeof record, text.c_str());
}

void CopySelected() {
  if (!IsWindowEnabled(Calendar().deleteButton)) {
    MessageBeep(0);
    return;
  }
  AppointmentRecord record{};
  std::string text;
  if (SelectedForClipboard(&record, &text))
    CopyRecordToClipboard(kSectionCalendar, &record, sizeof record, text.c_str());
}

// Paste: the clipboard's appointment as a new single one on the shown day.
void PasteAppointment(HWND window) {
  AppointmentRecord record{};
  if (!CanPasteInto(kSectionCalendar) ||
      !PasteClipboardAs(kSectionCalendar, &record, sizeof record)) {
    MessageBeep(0);
    return;
  }
  if (RefusedWhileLinking(window)) return;
  std::string text = GetClipboardItemText().substr(0, 1023);
  AppointmentItem item;
  UnpackAppointment(record, &item);
  item.seriesId = kNoSeries;
  item.rule = kNoRecurrence;
  item.linkField = kNoLinks;
  item.uniqueId = -1;
  item.recordPosition = kNoRecordPosition;
  InitSyncStamp(&item.stamp);
  if (item.allDayKind > kAllDayEvent) item.allDayKind = kAllDayEvent;
  CalendarDayList& list = CalendarRecordSet();
  const DateRecord date = CalendarDate;
  if (list.SetDate(date.year, date.month, date.day) != 1 ||
      list.AddItem(&item, text.c_str(), static_cast<std::int32_t>(text.size()) + 1) != 1) {
    MessageBeep(0);
    return;
  }
  ShowCalendarDate(date.day, date.month, date.year, item.uniqueId, 2, 1);
  PlayEventSound(1);
  RefreshPlannerMarks();
}

}  // namespace

LRESULT HandleCalendarCommand(HWND window, WPARAM wParam, LPARAM lParam) {
  CalendarState& c = Calendar();
  int command = LOWORD(wParam), notification = HIWORD(wParam);
  switch (command) {
    case IDC_CAL_RESET:
      ResetDayViewPane(window, lParam != CAL_RESET_KEEP_CLOCK);
      return 0;
    case IDC_CAL_TIME_SLIDER:
      MarkPaneChanged();
      return 0;
    case IDC_CAL_HOUR_LIST:
      if (notification == LBN_SELCHANGE) StartFromHourList(window);
      return 0;
    case IDC_CAL_TEXT:
      if (notification == EN_CHANGE && GetFocus() == c.textBox) MarkPaneChanged();
      return 0;
    case IDC_CAL_REPEAT:
    case IDC_CAL_ALARM:
    case IDC_CAL_ALL_DAY:
    case IDC_CAL_CALL:
      for (int i = 0; i < kIndicatorCount; ++i) {
        if (kIndicatorIds[i] != command) continue;
        c.indicators[i] = c.indicators[i] ? 0 : 1;
        InvalidateRect(c.indicatorButtons[i], nullptr, FALSE);
      }
      MarkPaneChanged();
      return 0;
    case IDC_CAL_LIST_SCROLL:
      CalendarListView().SetFirstVisibleRow(static_cast<int>(lParam));
      RepaintDayList(window);
      return 0;
    case IDC_CAL_SAVE:
      return SaveDayViewPane(window);
    case IDC_CAL_DELETE:
      return DeleteDayViewSelection(window, lParam);
    case IDM_EDIT_NEW:
      if (!RefusedWhileLinking(window)) ShowAppointmentDialog(Shell().mdiClient);
      return 0;
    case IDM_EDIT_EDIT:
      if (!RefusedWhileLinking(window)) EditSelectedAppointment(window, 0, 0, true);
      return 0;
    case IDM_EDIT_DELETE:
    case IDM_KEY_DELETE:
      PostMessageA(window, WM_COMMAND, IDC_CAL_DELETE, -1);
      return 0;
    case IDM_CUT:
      CutSelected(window);
      return 0;
    case IDM_COPY:
      CopySelected();
      return 0;
    case IDM_PASTE:
      PasteAppointment(window);
      return 0;
    case IDM_KEY_ENTER:
      if (c.newItemMode == 1) {
        MessageBeep(0);
      } else {
        PostMessageA(window, WM_COMMAND, IDM_EDIT_EDIT, -1);
      }
      return 0;
    case IDM_UNDO_DELETE:
      PostMessageA(Shell().frame, WM_COMMAND, IDM_RECYCLE_BIN, 0);
      return 0;
    case IDM_KEY_COPY:
      PostMessageA(window, WM_COMMAND, IDM_COPY, 0);
      return 0;
    case IDM_KEY_PASTE:
      PostMessageA(window, WM_COMMAND, IDM_PASTE, 0);
      return 0;
    case IDM_KEY_CUT:
      PostMessageA(window, WM_COMMAND, IDM_CUT, 0);
      return 0;
    case IDM_KEY_ESCAPE:
      if (!GetCapture()) PostMessageA(window, WM_COMMAND, IDC_CAL_RESET, 0);
      return 0;
  }
  return 1;
}
