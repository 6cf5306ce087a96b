// The day view's commands that reach HandleCalendarCommand: the pane's own controls (reset,
// save, delete, the span slider, the hour list, the text box, the indicators), the list's
// scroll bar, the Edit menu, the record clipboard and the calendar's keys.
#include <windowsx.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "calendar/appointment_list_view.h"
#include "calendar/dialogs/ui/suggestion_dialogs.h"
#include "calendar/ui/appointment_clipboard.h"
#include "calendar/ui/calendar_ids.h"
#include "calendar/ui/calendar_state.h"
#include "calendar/ui/calendar_window.h"
#include "calendar/ui/day_view.h"
#include "calendar/ui/day_view_store.h"
#include "calendar/ui/item_commands.h"
#include "calendar/ui/pane_indicators.h"
#include "calendar/ui/time_presentation_dialog.h"
#include "calendar/ui/time_slot_panel.h"
#include "calendar/ui/time_span_slider.h"
#include "links/record_clipboard.h"
#include "links/ui/link_services.h"
#include "shell/common/command_ids.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/window_helpers.h"
#include "shell/common/view_dates.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "store/sections/appointment_record.h"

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

// Cut Special and Copy Special: the attached note goes along; Cut Special copies before its
// delete asks, so a declined delete still leaves the copy.
void CopySelectedWithNote(HWND window, bool cut) {
  CalendarState& c = Calendar();
  if (cut ? RefusedWhileLinking(window) : !IsWindowEnabled(c.deleteButton)) {
    if (!cut) MessageBeep(0);
    return;
  }
  if (c.newItemMode != 0) return;
  AppointmentRecord record{};
  std::string text;
  if (!ReadForClipboard(c.selected, CalendarDate, &record, &text)) return;
  CopyItemToClipboard(kSectionCalendar, &record, sizeof record, text.c_str(),
                      static_cast<int>(text.size()) + 1);
  if (cut) SendMessageA(window, WM_COMMAND, IDC_CAL_DELETE, -1);
}

// Cut: the record goes on the clipboard only once the delete (which may be declined or
// cancelled) has taken it away.
void CutSelected(HWND window) {
  if (RefusedWhileLinking(window)) return;
  CalendarState& c = Calendar();
  if (c.newItemMode != 0) return;
  AppointmentRecord record{};
  std::string text;
  if (!ReadForClipboard(c.selected, CalendarDate, &record, &text)) return;
  if (SendMessageA(window, WM_COMMAND, IDC_CAL_DELETE, -1) == 0) return;
  CopyRecordToClipboard(kSectionCalendar, &record, sizeof record, text.c_str());
}

void CopySelected() {
  CalendarState& c = Calendar();
  if (!IsWindowEnabled(c.deleteButton) || c.newItemMode != 0) {
    MessageBeep(0);
    return;
  }
  CopyAppointmentToClipboard(c.selected, CalendarDate);
}

void PasteSelected(HWND window) {
  if (!CanPasteInto(kSectionCalendar)) {
    MessageBeep(0);
    return;
  }
  if (RefusedWhileLinking(window)) return;
  const DateRecord date = CalendarDate;
  // A span chosen in the slot panel gives the pasted appointment its times.
  ClockTime start{}, end{};
  const bool span = GetSelectedSlotTimes(&start.hour, &start.minute, &start.flag, &end.hour,
                                         &end.minute, &end.flag) == 1;
  std::int32_t id = PasteAppointmentOnDate(date, span ? &start : nullptr, span ? &end : nullptr);
  if (id < 0) return;
  ShowCalendarDate(date.day, date.month, date.year, id, 2, 1);
}

// PageUp and PageDown page through the day's rows, unless the slot panel hides them.
void PageDayList(HWND window, bool down) {
  if (ReadFoldSetting()) return;
  AppointmentListView& view = CalendarListView();
  const int page = std::max(view.RowsPerPage(), 1);
  if ((down ? view.ScrollDown(page) : view.ScrollUp(page)) != 1) return;
  RepaintDayList(window);
  SyncListScrollBar();
}

// The suggestion picker of the pane: each chosen text goes at once into the pane's text box.
void ChooseSuggestionForPane() {
  CalendarState& c = Calendar();
  SetLiveSuggestionTarget(kSectionCalendar, [](const char* text) {
    if (Calendar().textBox) SetWindowTextA(Calendar().textBox, text);
  });
  if (ChooseSuggestion(c.window, kSectionCalendar, nullptr) != 1) return;
  EnableWindow(c.saveButton, GetWindowTextLengthA(c.textBox) > 0);
  FollowCallPrefix();
  SetFocus(c.textBox);
}

// The side bar's buttons that the pane's ids 12 to 14 stand for.
constexpr int kSideBarCommandOf[] = {IDC_SB_TODAY, IDC_SB_PREV_MONTH, IDC_SB_NEXT_MONTH};

// The text box changed by typing: Save is on while it holds text.
void TextChanged(int notification) {
  CalendarState& c = Calendar();
  if (notification != EN_CHANGE || GetFocus() != c.textBox) return;
  EnableWindow(c.saveButton, GetWindowTextLengthA(c.textBox) > 0);
  FollowCallPrefix();
}

void ScrollDayList(HWND window, LPARAM firstRow) {
  CalendarListView().SetFirstVisibleRow(static_cast<int>(firstRow));
  RepaintDayList(window);
}

// Enter edits the selected appointment, unless a new one is being typed.
void EditOnEnter(HWND window) {
  if (Calendar().newItemMode == 1) {
    MessageBeep(0);
    return;
  }
  PostMessageA(window, WM_COMMAND, IDM_EDIT_EDIT, -1);
}

void PassToSideBar(int command) {
  if (Shell().sideBar)
    SendMessageA(Shell().sideBar, WM_COMMAND, kSideBarCommandOf[command - IDC_CAL_SIDEBAR_FIRST],
                 0);
}

// The pane's own controls (IDC_CAL_*); nothing when the command is not one of theirs.
std::optional<LRESULT> HandlePaneControl(HWND window, int command, int notification,
                                         LPARAM lParam) {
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
      TextChanged(notification);
      return 1;
    case IDC_CAL_REPEAT:
    case IDC_CAL_ALARM:
    case IDC_CAL_ALL_DAY:
    case IDC_CAL_CALL:
      ToggleIndicator(window, command);
      return 1;
    case IDC_CAL_TIME:
      ShowTimePresentation(window);
      return 1;
    case IDC_CAL_LIST_SCROLL:
      ScrollDayList(window, lParam);
      return 0;
    case IDC_CAL_SAVE:
      return SaveDayViewPane(window);
    case IDC_CAL_DELETE:
      return DeleteDayViewSelection(window, lParam);
  }
  return std::nullopt;
}

// The Edit menu and the record clipboard.
std::optional<LRESULT> HandleEditCommand(HWND window, int command) {
  switch (command) {
    case IDM_EDIT_NEW:
      // The new appointment takes the span chosen in the time-slot panel, if any.
      if (!RefusedWhileLinking(window)) NewAppointmentFromSlots();
      return 0;
    case IDM_EDIT_EDIT:
      if (!RefusedWhileLinking(window)) EditSelectedAppointment(window, 0, 0, true);
      return 0;
    case IDM_EDIT_DELETE:
      PostMessageA(window, WM_COMMAND, IDC_CAL_DELETE, -1);
      return 0;
    case IDM_CUT:
      CutSelected(window);
      return 0;
    case IDM_COPY:
      CopySelected();
      return 0;
    case IDM_PASTE:
      PasteSelected(window);
      return 0;
    case IDM_CUT_SPECIAL:
    case IDM_COPY_SPECIAL:
      CopySelectedWithNote(window, command == IDM_CUT_SPECIAL);
      return 0;
    case IDM_UNDO_DELETE:
      PostMessageA(Shell().frame, WM_COMMAND, IDM_RECYCLE_BIN, 0);
      return 0;
  }
  return std::nullopt;
}

// The calendar's keys: most post the command they stand for.
std::optional<LRESULT> HandleKey(HWND window, int command) {
  switch (command) {
    case IDM_KEY_DELETE:
      PostMessageA(window, WM_COMMAND, IDC_CAL_DELETE, -1);
      return 0;
    case IDM_KEY_ENTER:
      EditOnEnter(window);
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
    case IDM_KEY_PAGE_DOWN:
    case IDM_KEY_PAGE_UP:
      PageDayList(window, command == IDM_KEY_PAGE_DOWN);
      return 0;
    case IDM_KEY_LEFT:
    case IDM_KEY_RIGHT:
    case IDM_HELP_KEY:
      return 0;
  }
  return std::nullopt;
}

// The suggestions, the frame's cut, copy and paste of the text box, and the ids that stand for
// the side bar's Today and month buttons.
std::optional<LRESULT> HandlePassedCommand(int command) {
  switch (command) {
    case IDM_VIEW_SUGGESTIONS:
      ChooseSuggestionForPane();
      return 0;
    case IDM_FRAME_CUT_COPY:
      CopyEditText(Calendar().textBox);
      return 0;
    case IDM_FRAME_PASTE:
      PasteIntoEdit(Calendar().textBox);
      return 0;
    case IDC_CAL_SIDEBAR_FIRST:
    case IDC_CAL_SIDEBAR_FIRST + 1:
    case IDC_CAL_SIDEBAR_FIRST + 2:
      PassToSideBar(command);
      return 0;
  }
  return std::nullopt;
}

}  // namespace

LRESULT HandleCalendarCommand(HWND window, WPARAM wParam, LPARAM lParam) {
  CalendarState& c = Calendar();
  const int command = LOWORD(wParam), notification = HIWORD(wParam);
  if (HandleItemCommand(window, command, c.newItemMode == 0 ? &c.selected : nullptr)) return 0;
  if (std::optional<LRESULT> result = HandlePaneControl(window, command, notification, lParam))
    return *result;
  if (std::optional<LRESULT> result = HandleEditCommand(window, command)) return *result;
  if (std::optional<LRESULT> result = HandleKey(window, command)) return *result;
  if (std::optional<LRESULT> result = HandlePassedCommand(command)) return *result;
  return 1;
}
