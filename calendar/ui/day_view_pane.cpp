// The day view's side pane: filled from the selected appointment, emptied for a new one, the
// appointment opened in its dialog, and the pane's hour list.
#include <cstring>
#include <string>
#include <vector>

#include "calendar/appointment_list_view.h"
#include "calendar/dialogs/ui/appointment_dialog.h"
#include "calendar/hour_list.h"
#include "calendar/ui/calendar_ids.h"
#include "calendar/ui/calendar_state.h"
#include "calendar/ui/day_view.h"
#include "calendar/ui/day_view_internal.h"
#include "calendar/ui/time_slot_panel.h"
#include "calendar/ui/time_span_slider.h"
#include "links/ui/link_dialogs.h"
#include "links/ui/linking_window.h"
#include "shell/common/regional_format.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/record_drag.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/date_texts.h"
#include "store/engine/section_codes.h"
#include "store/engine/working_day.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/appointment_record.h"

namespace {

// Moves data between the selected appointment, kept in the shared state as c.selected, and the
// side pane's controls. SelectDayViewItem turns a click into a selection and fills the text box,
// indicators, hour list, clock and slider from it; EditSelectedAppointment builds on that to open
// the dialog. ResetDayViewPane puts a blank item in its place. FillHourList loads the hour entries
// and the working day's start, which the reset relies on.
constexpr int kLongestEditableText = 2025;

}  // namespace

namespace day_view {

// The list holds each entry in its stored form, and only the drawn text goes through
// FormatTimeText. That leaves the stored form for SelectDayViewItem to match against.
void DrawHourEntry(const DRAWITEMSTRUCT& item) {
  // An empty list box asks for item -1 to have its focus drawn; there is no text to fetch then.
  if (item.itemID == static_cast<UINT>(-1)) return;
  char entry[16] = {};
  SendMessageA(item.hwndItem, LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(entry));
  char shown[32] = {};
  FormatTimeText(entry, shown, sizeof shown);
  HDC dc = item.hDC;
  FillRect(dc, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
  bool selected = (item.itemState & ODS_SELECTED) != 0;
  bool disabled = !IsWindowEnabled(item.hwndItem);
  RECT rect = item.rcItem;
  // A disabled list shows no highlight, even on its selected entry, and its text is grey.
  if (selected && !disabled) {
    RECT mark = {rect.left + 2, rect.top, rect.right - 2, rect.bottom - 1};
    FillRect(dc, &mark, GetSysColorBrush(COLOR_HIGHLIGHT));
  }
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(disabled   ? COLOR_GRAYTEXT
                               : selected ? COLOR_HIGHLIGHTTEXT
                                          : COLOR_BTNTEXT));
  rect.left += 4;
  DrawTextA(dc, shown, -1, &rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

// A fresh window DC has the system font, so the list's font is selected before measuring. A font
// 13 high with no external leading gives rows of 15.
void OnMeasureItem(HWND window, MEASUREITEMSTRUCT* item) {
  if (item->CtlID != IDC_CAL_HOUR_LIST) return;
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(
      dc, Shell().fonts.list() ? Shell().fonts.list() : GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICA metrics;
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  item->itemHeight = static_cast<UINT>(metrics.tmHeight + metrics.tmExternalLeading + 2);
}

}  // namespace day_view

void FillHourList() {
  CalendarState& c = Calendar();
  CalendarOptions options = ReadCalendarOptions();
  // Set before the list is checked, so the clock shows the working day's start even without a list
  // box.
  c.clockHour = options.startHour;
  c.clockMinute = 0;
  if (!c.hourList) return;
  SendMessageA(c.hourList, LB_RESETCONTENT, 0, 0);
  // The reset sent at the end may read these, so they are stored first.
  c.workdayStartHour = options.startHour;
  c.workdayStartFlag = options.startFlag;
  for (const std::string& entry : HourListEntries(options)) {
    LRESULT added =
        SendMessageA(c.hourList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
    // A failed add ends the filling; the entries already added stay usable.
    if (added == LB_ERR || added == LB_ERRSPACE) break;
  }
  SendMessageA(c.hourList, LB_SETCURSEL, 0, 0);
  if (c.window) SendMessageA(c.window, WM_COMMAND, IDC_CAL_RESET, 0);
}

// Returns 1 when the pane was filled, and 0 when the click hit nothing or the text's length could
// not be had. With y equal to kRefillPane there is no hit test: the pane is filled again from
// c.selected, and neither links nor a drag are started.
int SelectDayViewItem(HWND window, const ViewRect* list, int x, int y, int linkFlag) {
  CalendarState& c = Calendar();
  AppointmentListView& view = CalendarListView();
  int hit = kHitRow;
  if (y != kRefillPane) {
    ViewRect l = list ? *list : c.layout.list;
    const ViewRect& r = c.layout.rows;
    (void)l;
    AppointmentItem item;
    RowRect row;
    RepaintDayList(window);
    // Two tests are made. This one stops 20 short of the rows' right edge (500 becomes 480) and
    // picks the appointment; the second uses the full width and only tells whether the link mark
    // was hit, so its item goes to a throwaway.
    hit = view.HitTest(nullptr, &item, r.left, r.top, r.right - day_view::kCornerInset, x, y, &row,
                       nullptr, false);
    if (hit == kHitNothing) {
      view.ClearSelection();
      SendMessageA(window, WM_COMMAND, IDC_CAL_RESET, 0);
      return 0;
    }
    c.selected = item;
    // The link mark: the hit test of the painted rows (the cursor's) tells it.
    AppointmentItem probe;
    hit = view.HitTest(nullptr, &probe, r.left, r.top, r.right, x, y, &row, nullptr, true);
  }
  const AppointmentItem& item = c.selected;
  std::vector<char> text;
  std::int32_t length = CalendarRecordSet().GetTextLength(item);
  if (length < 0) return 0;
  // One byte more than the length, all zero, so the text is always ended; an empty text is just
  // the end mark.
  text.assign(static_cast<std::size_t>(length) + 1, '\0');
  CalendarRecordSet().ReadText(item, text.data(), length);
  SetWindowTextA(c.textBox, text.data());
  std::string callPrefix = LoadTextString(IDS_CALL_PREFIX);
  int shown[kIndicatorCount] = {};
  // No field of the item marks a call: it is known by its text starting with the call prefix.
  shown[kCallIndicator] = std::strncmp(text.data(), callPrefix.c_str(), callPrefix.size()) == 0;
  c.newItemMode = 0;
  EnableWindow(c.saveButton, FALSE);
  EnableWindow(c.deleteButton, TRUE);
  // An alarm kind of 255 stands for no alarm, as in the blank item of ResetDayViewPane.
  shown[kAlarmIndicator] = item.alarmKind != 255;
  shown[kAllDayIndicator] = IsAllDay(item.allDayKind);
  shown[kRepeatIndicator] = item.rule.kind != kRecurNone;
  day_view::SetIndicators(shown);
  char start[8];
  FormatTime24(item.start.hour, item.start.minute, item.start.flag, start, sizeof start);
  int count = static_cast<int>(SendMessageA(c.hourList, LB_GETCOUNT, 0, 0));
  // Read back from the list box, so the index found is the list's own position even if filling it
  // stopped early.
  std::vector<std::string> entries;
  for (int i = 0; i < count; ++i) {
    char entry[16] = {};
    SendMessageA(c.hourList, LB_GETTEXT, i, reinterpret_cast<LPARAM>(entry));
    entries.emplace_back(entry);
  }
  SendMessageA(c.hourList, LB_SETCURSEL, FindHourListEntry(entries, start), 0);
  c.paneLead = item.alarmLead;
  c.paneAlarmKind = item.alarmKind;
  // DrawClockDial draws from these two fields, so they are set before RedrawClock.
  c.clockHour = item.start.hour;
  c.clockMinute = item.start.minute;
  RedrawClock(window);
  if (c.slider)
    c.slider->SetTimes(item.start.hour, item.start.minute, item.start.flag, item.end.hour,
                       item.end.minute, item.end.flag, 0);
  // While linking, a click on a stored appointment is a link end instead of a drag.
  if (linkFlag && y != kRefillPane && Shell().linking && item.recordPosition >= 0) {
    SelectSlotItem(item.uniqueId, true);
    LinkItemClicked(kSectionCalendar, item.uniqueId, item.recordPosition);
    return 1;
  }
  SelectSlotItem(item.uniqueId, true);
  // Tested after linking, so while linking a click on the mark still picks a link end.
  if (linkFlag && y != kRefillPane && hit == kHitLinkSymbol && item.recordPosition >= 0) {
    ShowItemLinksDialog(window, kSectionCalendar, item.uniqueId, item.recordPosition);
    return 1;
  }
  // A linkFlag of 0 skips both link branches but still comes here, as a click from
  // EditSelectedAppointment does.
  if (y != kRefillPane) InstalledHooks<RecordDragHooks>().beginRecordDrag(window, kSectionCalendar);
  return 1;
}

// Returns 1 once the dialog has been shown, whatever was done in it, and 0 if it was not opened.
// With skipHitTest the current c.selected is used and x and y are ignored.
int EditSelectedAppointment(HWND window, int x, int y, bool skipHitTest) {
  CalendarState& c = Calendar();
  if (!skipHitTest && SelectDayViewItem(window, nullptr, x, y, 0) != 1) return 0;
  std::int32_t length = CalendarRecordSet().GetTextLength(c.selected);
  // The longest text accepted is 2024 characters, which with its end mark fills 2025 bytes.
  if (length < 0 || length >= kLongestEditableText) return 0;
  std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
  if (CalendarRecordSet().ReadText(c.selected, text.data(), length) != 1) return 0;
  AppointmentRecord record;
  CalendarRecordSet().PackItem(&record, c.selected);
  ShowAppointmentDialog(Shell().mdiClient, &record, text.data(), c.selected.recordPosition, nullptr,
                        nullptr, nullptr, nullptr, nullptr, nullptr);
  return 1;
}

// The clock fields are reset in any case; repaintClock only decides whether the dial is drawn at
// once.
void ResetDayViewPane(HWND window, bool repaintClock) {
  CalendarState& c = Calendar();
  AppointmentItem blank = MakeEmptyItem(0);
  // A negative position marks an item that is not stored, which the link branches of
  // SelectDayViewItem refuse.
  blank.recordPosition = -1;
  blank.alarmKind = 255;
  blank.linkField = -1;
  blank.rule = kNoRecurrence;
  c.selected = blank;
  c.newItemMode = 1;
  day_view::SetIndicators({});
  c.paneAlarmKind = 255;
  c.paneLead = 30;
  // Emptying the text box redraws it and its scroll bar at once, slowly under Wine: an empty
  // one only forgets its edits.
  if (c.textBox && GetWindowTextLengthA(c.textBox) > 0) {
    SetWindowTextA(c.textBox, "");
  } else if (c.textBox) {
    SendMessageA(c.textBox, EM_EMPTYUNDOBUFFER, 0, 0);
    SendMessageA(c.textBox, EM_SETMODIFY, FALSE, 0);
  }
  EnableWindow(c.deleteButton, FALSE);
  EnableWindow(c.saveButton, FALSE);
  CalendarListView().ClearSelection();
  if (c.hourList) SendMessageA(c.hourList, LB_SETCURSEL, 0, 0);
  ClockTime start{c.workdayStartHour, 0, c.workdayStartFlag};
  // Hour 12 with flag 2 is passed on as 0, while 11 with flag 2 stays 11. The dial takes the hour
  // modulo 12, so its hand points the same way for 0 and 12.
  if (start.hour == 12 && start.flag == 2) start.hour = 0;
  // Start and end are the same time, so a new appointment begins with an empty span.
  if (c.slider) c.slider->SetTimes(start.hour, 0, start.flag, start.hour, 0, start.flag, 1);
  c.clockHour = start.hour;
  c.clockMinute = 0;
  if (repaintClock) RedrawClock(window);
  RepaintDayList(window);
  SelectSlotItem(-1, true);
}
