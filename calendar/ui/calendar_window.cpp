// The calendar window's procedure, its view switches and the operations other parts of the
// program call on it.
#include "calendar/ui/calendar_window.h"

#include <algorithm>
#include <string>
#include <vector>

#include "calendar/appointment_list_view.h"
#include "calendar/appointment_move.h"
#include "calendar/ui/calendar_button_bar.h"
#include "calendar/ui/calendar_ids.h"
#include "calendar/ui/calendar_state.h"
#include "calendar/ui/cell_views.h"
#include "calendar/ui/day_view.h"
#include "calendar/ui/day_view_picture.h"
#include "calendar/ui/time_slot_panel.h"
#include "calendar/ui/time_span_slider.h"
#include "links/linking_mode.h"
#include "links/ui/link_commands.h"
#include "links/ui/link_dialogs.h"
#include "links/ui/linking_window.h"
#include "shell/common/command_ids.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/event_sounds.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/window_helpers.h"
#include "shell/common/view_dates.h"
#include "shell/frame/opengl_setting.h"
#include "shell/frame/ui/frame_parts.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/preview_pane_hooks.h"
#include "shell/frame/ui/search_entry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/dates.h"
#include "store/engine/section_codes.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/appointment_record.h"

namespace {

constexpr int kPreviewPaneSound = 15;
constexpr int kShowSelection = 2;

// Shown, the controls are left for the caller to invalidate with the window (ShowDayView).
void ShowWindows(bool show) {
  CalendarState& c = Calendar();
  SetChildWindowsShown(
      c.window, {c.hourList, c.sliderWindow, c.textBox, c.saveButton, c.timeButton, c.slotPanel},
      show, false);
  bool scrollBar = show && !(IsOpenGlUsed() && ReadFoldSetting());
  SetChildWindowsShown(c.window, {c.scrollBar.window}, scrollBar, false);
}

void ShowPreviewPane(bool show, bool invalidate) {
  SetChildWindowsShown(Calendar().window, {Calendar().previewPane}, show, invalidate);
}

void ShowDayView(HWND window) {
  CalendarState& c = Calendar();
  c.currentView = kDayView;
  StopWatchingDayViewPicture();
  // Placed while hidden: a window moved beside shown ones that wait for their paint would have
  // their frames and backgrounds drawn at once, and again at the paint.
  LayOutDayViewWindows(window);
  if (!IsIconic(window)) SetDayListViewHeight();
  if (c.slider) c.slider->OnSize(SIZE_RESTORED, 0, 0);
  // The side bar shows the date. The view reloads while its controls are hidden: the pane's
  // reset and a day read again change them without drawing them, and they are drawn once when
  // shown. A day that did not change since the day view showed it last is not read again.
  if (Shell().sideBar) SendMessageA(Shell().sideBar, WM_COMMAND, IDM_CAL_RELOAD, 0);
  SendMessageA(window, WM_COMMAND, IDM_CAL_RELOAD, CAL_RELOAD_IF_CHANGED);
  ShowDayViewControls();
  ShowPreviewPane(true, false);
  // Everything shown above paints with the window, from one walk of its children, unless
  // nothing it shows changed since the day view was left.
  HWND bar = c.buttonBar ? c.buttonBar->window() : nullptr;
  if (!ShowDayViewPicture(window, bar, SlotPanel().column))
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  // The bar paints its new selection at once, and so only once: the views never cover it.
  if (c.buttonBar) c.buttonBar->SelectButtonBarItem(IDM_CAL_DAY_VIEW);
}

void ShowWeekOrMonthView(HWND window, int view) {
  CalendarState& c = Calendar();
  if (c.currentView == kDayView)
    KeepDayViewPicture(window, c.buttonBar ? c.buttonBar->window() : nullptr);
  ShowPreviewPane(false, true);
  c.currentView = view;
  HideDayViewControls();
  // The view takes the focus when the calendar is the section in front (its reload below): the
  // bar taking it first would only move it twice, each move some 1.3 ms of Wine's input context.
  if (c.buttonBar)
    c.buttonBar->SelectButtonBarItem(view == kWeekView ? IDM_CAL_WEEK_VIEW : IDM_CAL_MONTH_VIEW,
                                     GetActiveSection() != kSectionCalendar);
  SendMessageA(window, WM_COMMAND, IDM_CAL_WEEK_RELOAD, 0);
  InvalidateRect(window, nullptr, TRUE);
}

// A link run already waits for its first end, or the Linking window is open.
bool LinkingBusy() {
  return GetLinkingState() == kLinkingFirstEnd || Shell().modeless[kLinkPlayDialog] != nullptr;
}

void RunLinkCommand(int command) {
  if (LinkingBusy()) {
    MessageBeep(0);
  } else if (command == IDM_LINK_TWO_RECORDS) {
    SetLinkingState(kLinkingFirstEnd);
    ShowLinkingWindow();
  } else {
    CreateLinkFromCommand(command);
  }
}

// While its controls wait to be made, the window may be made, placed, sized, activated and
// given the focus; anything else (a paint, a command, the pointer) makes them first.
bool NeedsContent(UINT message) {
  switch (message) {
    case WM_NCCREATE:
    case WM_NCCALCSIZE:
    case WM_CREATE:
    case WM_SIZE:
    case WM_MOVE:
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED:
    case WM_SHOWWINDOW:
    case WM_GETMINMAXINFO:
    case WM_CHILDACTIVATE:
    case WM_MDIACTIVATE:
    case WM_NCACTIVATE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
    case WM_SETTEXT:
    case WM_GETICON:
    case WM_NCPAINT:
    case WM_SETREDRAW:
    case WM_IME_SETCONTEXT:
    case WM_IME_NOTIFY:
    case WM_IME_SELECT:
    case WM_CHANGEUISTATE:
    case WM_UPDATEUISTATE:
    case WM_QUERYUISTATE:
    case WM_DESTROY:
    case WM_NCDESTROY:
      return false;
  }
  return true;
}

}  // namespace

CalendarState& Calendar() {
  static CalendarState state;
  return state;
}

LRESULT CALLBACK CalendarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  CalendarState& c = Calendar();
  c.window = window;
  if (c.contentPending) {
    if (IsCalendarContentTimer(message, wParam)) {
      BuildCalendarContent(window);
      return 0;
    }
    if (NeedsContent(message)) BuildCalendarContent(window);
  }
  if (message == WM_COMMAND) {
    int command = LOWORD(wParam);
    switch (command) {
      case IDM_CAL_DAY_VIEW:
        ShowDayView(window);
        return 0;
      case IDM_CAL_WEEK_VIEW:
        ShowWeekOrMonthView(window, kWeekView);
        return 0;
      case IDM_CAL_MONTH_VIEW:
        ShowWeekOrMonthView(window, kMonthView);
        return 0;
      case IDM_CAL_PREVIEW_PANE:
        c.previewPaneState = c.previewPaneState == 1 ? 0 : 1;
        InstalledHooks<PreviewPaneHooks>().setPreviewEnlarged(c.previewPaneState ==
                                                              kPreviewExpanded);
        LayOutDayViewWindows(window);
        SendMessageA(window, WM_COMMAND, IDM_CAL_RELOAD, 0);
        SetDayListViewHeight();
        PlayEventSound(kPreviewPaneSound);
        return 0;
      case IDM_SEARCH_KEY:
        InstalledHooks<SearchEntryHooks>().showSearchDialog(window, kSectionCalendar);
        return 0;
      default:
        if (command >= IDM_LINK_TWO_RECORDS && command <= IDM_LINK_COMMENT) {
          RunLinkCommand(command);
          return 0;
        }
    }
  }
  if (c.currentView == kWeekView) return WeekViewProc(window, message, wParam, lParam);
  if (c.currentView == kMonthView) return MonthViewProc(window, message, wParam, lParam);
  return DayViewProc(window, message, wParam, lParam);
}

void ShowDayViewControls() {
  ShowWindows(true);
}
void HideDayViewControls() {
  ShowWindows(false);
}

bool IsCalendarDayView() {
  return !Calendar().window || Calendar().currentView == kDayView;
}

void ShowCalendarDate(int day, int month, int year, std::int32_t uniqueId, int mode, int unfold) {
  CalendarState& c = Calendar();
  if (mode == 1 && Shell().frame) SendMessageA(Shell().frame, WM_COMMAND, kSectionCalendar, 0);
  if (!c.window) return;
  SetModuleDate(kSectionCalendar, day, month, year);
  if (c.currentView != kDayView) SendMessageA(c.window, WM_COMMAND, IDM_CAL_DAY_VIEW, 0);
  AppointmentListView& view = CalendarListView();
  if (view.SelectItem(day, month, year, uniqueId) != 1) {
    SendMessageA(c.window, WM_COMMAND, IDM_CAL_RELOAD, 20);
    SendMessageA(c.window, WM_COMMAND, IDC_CAL_RESET, 0);
  } else {
    AppointmentItem item;
    const bool found = view.GetSelectedItem(&item) == 1;
    // An all-day appointment shows only in the item list: a folded list opens for it.
    const bool folded = c.slotPanel && ReadFoldSetting() == 1;
    if (unfold && found && IsAllDay(item.allDayKind) && folded) WriteFoldSetting(0);
    if (!(c.slotPanel && ReadFoldSetting() == 1)) RepaintDayList(c.window);
    InstalledHooks<PreviewPaneHooks>().refreshPreviewLists(-1);
    if (Shell().sideBar) SendMessageA(Shell().sideBar, WM_COMMAND, IDM_CAL_RELOAD, 0);
    if (found && view.GetSelectedItem(&item) == 1) {
      c.selected = item;
      SelectDayViewItem(c.window, nullptr, 0, kRefillPane, 0);
    }
  }
  SyncListScrollBar();
  InstalledHooks<SidebarCalendarHooks>().repaintMiniCalendar();
  // The strip above the list and the date band under it show the new date.
  const ViewRect& band = c.layout.dateBand;
  RECT strip = {0, 4, c.layout.list.right, band.bottom + 1};
  InvalidateRect(c.window, &strip, FALSE);
}

void RefreshCalendarDay(int year, int month, int day, const AppointmentRecord* record) {
  CalendarState& c = Calendar();
  if (!c.window) return;
  if (c.currentView != kDayView) {
    SendMessageA(c.window, WM_COMMAND, IDM_VIEW_UPDATE, 0);
    return;
  }
  bool shownDay = GetDayIndex(year, month, day) ==
                  GetDayIndex(CalendarDate.year, CalendarDate.month, CalendarDate.day);
  if (!shownDay) return;
  SendMessageA(c.window, WM_COMMAND, IDM_CAL_RELOAD, 20);
  SendMessageA(c.window, WM_COMMAND, IDC_CAL_RESET, 0);
  if (record && GetActiveSection() == kSectionCalendar)
    ShowCalendarDate(record->day, record->month, record->year, record->uniqueId, kShowSelection, 1);
}

void ShowCalendarChanges(const StoreChange& change) {
  // The side bar's month marks the days that hold appointments.
  InstalledHooks<SidebarCalendarHooks>().repaintMiniCalendar();
  CalendarState& c = Calendar();
  if (!c.window || c.contentPending) return;
  if (c.currentView != kDayView) {
    ShowCellViewChanges(c.currentView == kMonthView);
    return;
  }
  const int shown = GetDayIndex(CalendarDate.year, CalendarDate.month, CalendarDate.day);
  if (change.firstDay != kNoDay && (shown < change.firstDay || shown > change.lastDay)) return;
  if (c.newItemMode == 0) {
    // The selected appointment is selected again as it is now; gone, the pane is emptied.
    ShowCalendarDate(CalendarDate.day, CalendarDate.month, CalendarDate.year, c.selected.uniqueId,
                     2, 0);
  } else {
    // A new appointment being written in the pane stays; the list shows the day as stored,
    // from the row it showed first.
    AppointmentListView& view = CalendarListView();
    const int firstRow = view.FirstVisibleRow();
    CalendarRecordSet().SetDate(CalendarDate.year, CalendarDate.month, CalendarDate.day);
    view.SetFirstVisibleRow(std::min(firstRow, std::max(CalendarRecordSet().Count() - 1, 0)));
    SyncListScrollBar();
    RepaintDayList(c.window);
  }
  // The time-slot panel's boxes as stored, its selected box still selected.
  const std::int32_t box = SlotPanel().table.SelectedItemId();
  LoadSlotPanelDay(CalendarDate.day, CalendarDate.month, CalendarDate.year);
  if (box != -1) SelectSlotItem(box, true);
}

void UpdateCalendarMenu(int position) {
  CalendarState& c = Calendar();
  if (position != 1) return;
  if (c.currentView == kWeekView) {
    UpdateWeekViewMenu();
    return;
  }
  if (c.currentView == kMonthView) {
    UpdateMonthViewMenu();
    return;
  }
  UpdateMenuStates(kSectionCalendar, c.selected.recordPosition != -1 ? 1 : 0,
                   c.selected.linkField != -1 ? 1 : 0, 0);
}

namespace {

int MoveWithMessages(const DateRecord& from, const DateRecord& to, AppointmentItem* item,
                     const std::string& text, HWND holidayOwner) {
  MoveQuestions questions{
      [holidayOwner] { return AskYesNoById(holidayOwner, IDS_CAL_HOLIDAY_TO_EVENT) == 1; }};
  MoveOutcome outcome = MoveAppointment(CalendarRecordSet(), from, to, item, text.c_str(),
                                        static_cast<std::int32_t>(text.size()) + 1, questions);
  if (outcome == MoveOutcome::kRecurring) ShowInfoById(Shell().frame, IDS_RECURRING_NO_DRAG);
  if (outcome == MoveOutcome::kNotStored || outcome == MoveOutcome::kBadDate) {
    // Nothing changed: the list goes back to the day it showed.
    CalendarRecordSet().SetDate(from.year, from.month, from.day);
  }
  return outcome == MoveOutcome::kMoved ? 1 : 0;
}

}  // namespace

int MoveAppointmentToDate(int day, int month, int year) {
  CalendarState& c = Calendar();
  if (!c.window) return 0;
  std::string text;
  if (c.textBox) {
    text.resize(static_cast<std::size_t>(GetWindowTextLengthA(c.textBox)) + 1);
    GetWindowTextA(c.textBox, text.data(), static_cast<int>(text.size()));
    text.resize(text.size() - 1);
  }
  AppointmentItem item = c.selected;
  if (c.newItemMode == 1 || item.recordPosition < 0) return 0;
  DateRecord from = CalendarDate;
  if (!MoveWithMessages(from, {day, month, year}, &item, text, c.window)) {
    ShowCalendarDate(from.day, from.month, from.year, c.selected.uniqueId, kShowSelection, 1);
    return 0;
  }
  c.selected = item;
  ShowCalendarDate(day, month, year, item.uniqueId, kShowSelection, 1);
  return 1;
}

int MoveAppointmentBetweenDays(int newDay, int newMonth, int newYear, int oldDay, int oldMonth,
                               int oldYear, AppointmentItem item) {
  CalendarDayList& list = CalendarRecordSet();
  if (list.SetDate(oldYear, oldMonth, oldDay) != 1) return 0;
  std::int32_t length = list.GetTextLength(item);
  if (length < 0) return 0;
  std::vector<char> text(static_cast<std::size_t>(length) + 10, '\0');
  if (list.ReadText(item, text.data(), length) != 1) return 0;
  HWND owner = Calendar().window ? Calendar().window : Shell().frame;
  if (!MoveWithMessages({oldDay, oldMonth, oldYear}, {newDay, newMonth, newYear}, &item,
                        text.data(), owner))
    return 0;
  return 1;
}

void ResetCalendarPane() {
  if (Calendar().window) SendMessageA(Calendar().window, WM_COMMAND, IDC_CAL_RESET, 0);
}

void ApplySlotTimes(int startHour, int startMinute, int startAmPm, int endHour, int endMinute,
                    int endAmPm) {
  CalendarState& c = Calendar();
  if (!c.window || !c.slider) return;
  c.slider->SetTimes(startHour, startMinute, startAmPm, endHour, endMinute, endAmPm, 0);
  EnableWindow(c.saveButton, TRUE);
  SendMessageA(c.window, WM_COMMAND, IDC_CAL_SAVE, 0);
}

int DeleteSelectedQuietly() {
  if (!Calendar().window) return 0;
  SendMessageA(Calendar().window, WM_COMMAND, IDC_CAL_DELETE, IDC_CAL_DELETE);
  return 1;
}

int ShowCalendarItemMenu(int) {
  CalendarState& c = Calendar();
  ShowAppointmentMenu(c.window, c.newItemMode == 0 ? kSelectionItem : kSelectionNone,
                      c.selected.linkField != -1 ? 1 : 0);
  return 1;
}

int EditCalendarSelection() {
  CalendarState& c = Calendar();
  if (!c.window) return 0;
  return EditSelectedAppointment(c.window, 0, 0, true);
}

int LinkCalendarSelection() {
  const AppointmentItem& selected = Calendar().selected;
  if (!Shell().linking || selected.recordPosition < 0) return 0;
  LinkItemClicked(kSectionCalendar, selected.uniqueId, selected.recordPosition);
  return 1;
}

void ShowCalendarSelectionLinks() {
  CalendarState& c = Calendar();
  if (!c.window || c.selected.recordPosition < 0 || c.selected.linkField == -1) return;
  ShowItemLinksDialog(c.window, kSectionCalendar, c.selected.uniqueId, c.selected.recordPosition);
}

bool AnswerCalendarSelection(std::int32_t* id, std::int32_t* position) {
  CalendarState& c = Calendar();
  if (!c.window || c.contentPending) return false;
  AppointmentItem item = c.selected;
  if (c.currentView == kWeekView && GetWeekViewSelection(&item) != 1) return false;
  if (c.currentView == kMonthView && GetMonthViewSelection(&item) != 1) return false;
  if (c.currentView == kDayView && c.newItemMode == 1) return false;
  if (item.recordPosition < 0) return false;
  *id = item.uniqueId;
  *position = item.recordPosition;
  return true;
}
