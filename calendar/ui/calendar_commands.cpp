// The day view's commands that reach HandleCalendarCommand: for now the pane's own controls
// (reset, the span slider, the hour list, the text box, the indicators) and the list's scroll
// bar. Storing, deleting, the clipboard and the edit menu's commands come with the pane's
// commands; until then they do nothing.
#include <windowsx.h>

#include <cstdio>

#include "calendar/appointment_list_view.h"
#include "calendar/ui/calendar_ids.h"
#include "calendar/ui/calendar_state.h"
#include "calendar/ui/day_view.h"
#include "calendar/ui/time_span_slider.h"
#include "shell/common/command_ids.h"
#include "shell/frame/ui/pending_services.h"
#include "shell/frame/ui/shell_state.h"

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
    case IDM_EDIT_NEW:
      ShowAppointmentDialog(Shell().mdiClient);
      return 0;
  }
  return 0;
}
